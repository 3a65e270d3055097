// Saving icons: the writer (encode in memory, then replace the file through a temporary file)
// against plain writes of the same bytes to the same files. Each benchmark writes 1,000
// MultiImage icons. The goal is the writer within 1.5x of the plain writes.

#include "iconfile/IcoWriter.h"
#include "model/IconDocument.h"
#include "model/Raster.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int iconsPerRun = 1000;
constexpr Colour background = Colour::fromRgb(0xF0, 0xF0, 0xF0);

// Half of each image transparent, the rest in varied colours, so neither branch is free.
QImage sample(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            raster::set(image, x, y,
                        (x + y) % 2 ? background : Colour::fromRgb(x * 8, y * 8, x ^ y));
    return image;
}

const IconImages& images() {
    static const IconImages icon =
        IconImages::ofSlots(raster::keyedToAlpha(sample(16), background),
                            raster::keyedToAlpha(sample(32), background), QImage());
    return icon;
}

// One folder and one list of file names shared by every benchmark, so all of them write the
// same files.
const QStringList& paths() {
    static QTemporaryDir dir;
    static const QStringList list = [] {
        QStringList names;
        for (int i = 0; i < iconsPerRun; ++i)
            names << dir.filePath(QStringLiteral("icon%1.ico").arg(i));
        return names;
    }();
    return list;
}

void BM_WriteIconFiles(benchmark::State& state) {
    for (auto _ : state) {
        for (const QString& path : paths()) {
            const std::optional<AppError> error =
                icowriter::writeIconFile(path, images(), IconMode::Multi, 24);
            if (error)
                state.SkipWithError(qPrintable(error->message()));
        }
    }
    state.SetItemsProcessed(state.iterations() * iconsPerRun);
}
BENCHMARK(BM_WriteIconFiles)->Unit(benchmark::kMillisecond);

void BM_PlainWriteSameBytes(benchmark::State& state) {
    const QByteArray bytes = icowriter::encodeIcon(images(), IconMode::Multi, 24);
    for (auto _ : state) {
        for (const QString& path : paths()) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                state.SkipWithError("plain write failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * iconsPerRun);
}
BENCHMARK(BM_PlainWriteSameBytes)->Unit(benchmark::kMillisecond);

// The floor for an atomic replacement: the same bytes through QSaveFile, which writes a
// temporary file, syncs it to disk and renames it over the target.
void BM_AtomicReplaceSameBytes(benchmark::State& state) {
    const QByteArray bytes = icowriter::encodeIcon(images(), IconMode::Multi, 24);
    for (auto _ : state) {
        for (const QString& path : paths()) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
                file.write(bytes) != bytes.size() || !file.commit())
                state.SkipWithError("atomic replacement failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * iconsPerRun);
}
BENCHMARK(BM_AtomicReplaceSameBytes)->Unit(benchmark::kMillisecond);

// The share of the writer's time that is not file system work.
void BM_EncodeOnly(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < iconsPerRun; ++i)
            benchmark::DoNotOptimize(icowriter::encodeIcon(images(), IconMode::Multi, 24));
    }
    state.SetItemsProcessed(state.iterations() * iconsPerRun);
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);

// "All sizes" with the largest Custom image: one file of three images should cost no more than
// the two files ("MultiImage" and "Any size!") that held the same images before.
const IconImages& allSizes() {
    static const IconImages icon = IconImages::ofSlots(
        raster::keyedToAlpha(sample(16), background), raster::keyedToAlpha(sample(32), background),
        raster::keyedToAlpha(sample(maxCustomSide), background));
    return icon;
}

void BM_EncodeAllSizes(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < iconsPerRun; ++i)
            benchmark::DoNotOptimize(icowriter::encodeIcon(allSizes(), IconMode::AllSizes, 32));
    }
    state.SetItemsProcessed(state.iterations() * iconsPerRun);
}
BENCHMARK(BM_EncodeAllSizes)->Unit(benchmark::kMillisecond);

void BM_EncodeMultiThenAny(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < iconsPerRun; ++i) {
            benchmark::DoNotOptimize(icowriter::encodeIcon(allSizes(), IconMode::Multi, 24));
            benchmark::DoNotOptimize(icowriter::encodeIcon(allSizes(), IconMode::AnySize, 32));
        }
    }
    state.SetItemsProcessed(state.iterations() * iconsPerRun);
}
BENCHMARK(BM_EncodeMultiThenAny)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
