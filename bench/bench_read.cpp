// Reading icon files: the editor's reader (checks, in-memory rebuild, FreeImage, composition into
// the slots) against FreeImage reading the same files alone, page by page.

#include "IcoFixture.h"

#include "iconfile/IconFileReader.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int iconCount = 1000;

// A picture that differs from icon to icon, with clear, half-clear and opaque pixels.
QImage varied(int side, int seed) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int alpha = (x + y + seed) % 5 == 0 ? 0 : (x * y + seed) % 7 == 0 ? 128 : 255;
            line[x] =
                qRgba((x * 8 + seed) % 256, (y * 8 + seed * 3) % 256, (seed * 7) % 256, alpha);
        }
    }
    return image;
}

// iconCount two-image icons (16 x 16 and 32 x 32 at 32 bits), written once per run.
class IconFolder {
public:
    IconFolder() {
        for (int i = 0; i < iconCount; ++i) {
            fixture::Entry small;
            small.image = varied(16, i);
            fixture::Entry large;
            large.image = varied(32, i);
            const QByteArray bytes = fixture::iconFile({large, small});
            const QString path = folder_.filePath(QStringLiteral("icon%1.ico").arg(i));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(path));
            paths.push_back(path);
            nativePaths.push_back(QFile::encodeName(path).toStdString());
        }
    }
    std::vector<QString> paths;
    std::vector<std::string> nativePaths;

private:
    QTemporaryDir folder_;
};

// The machine is shared: with repetitions, the fastest run is the one least disturbed.
double fastest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

const IconFolder& icons() {
    static const IconFolder folder;
    return folder;
}

void readIconFiles(benchmark::State& state) {
    const IconFolder& folder = icons();
    for (auto _ : state) {
        for (const QString& path : folder.paths) {
            auto contents = readIconFile(path);
            if (!std::holds_alternative<IconFileContents>(contents))
                state.SkipWithError("an icon did not open");
            benchmark::DoNotOptimize(contents);
        }
    }
    state.SetItemsProcessed(state.iterations() * iconCount);
}
BENCHMARK(readIconFiles)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A hostile directory: every record points at one image. 16 x 16 images stay within the read
// budget, their block copied and decoded once however many records name it; 230 x 230 images
// are refused from the directory alone.
void readSharedBlockDirectory(benchmark::State& state) {
    fixture::Entry entry;
    entry.image = varied(int(state.range(1)), 1);
    const QByteArray bytes = fixture::sharedBlockFile(entry, int(state.range(0)));
    const bool refused = state.range(1) > 32;
    for (auto _ : state) {
        auto contents = readIconData(bytes);
        if (std::holds_alternative<AppError>(contents) != refused)
            state.SkipWithError("the budget decided otherwise");
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(readSharedBlockDirectory)
    ->Args({4096, 16})
    ->Args({65535, 16})
    ->Args({65535, 230})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

// FreeImage alone, opened as the editor has always opened icons: no checks, no composition.
void freeImagePages(benchmark::State& state) {
    const IconFolder& folder = icons();
    for (auto _ : state) {
        for (const std::string& path : folder.nativePaths) {
            FIMULTIBITMAP* bitmap =
                FreeImage_OpenMultiBitmap(FIF_ICO, path.c_str(), FALSE, TRUE, TRUE, 3);
            if (!bitmap) {
                state.SkipWithError("FreeImage did not open an icon");
                break;
            }
            const int pages = FreeImage_GetPageCount(bitmap);
            for (int i = 0; i < pages; ++i) {
                FIBITMAP* page = FreeImage_LockPage(bitmap, i);
                benchmark::DoNotOptimize(FreeImage_GetBits(page));
                FreeImage_UnlockPage(bitmap, page, FALSE);
            }
            FreeImage_CloseMultiBitmap(bitmap, 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * iconCount);
}
BENCHMARK(freeImagePages)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

BENCHMARK_MAIN();
