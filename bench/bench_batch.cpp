// A folder of pictures to icons: the program's --batch (one process, --jobs 1 and 2) against
// icotool started once per file, on the same 1,000 32x32 PNGs and one broken PNG, each run
// writing every icon into a fresh folder. The goal is the batch no slower than icotool's total;
// the ratio and the scaling from one job to two are printed after the table.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int pictureCount = 1000;

// A picture per index, each a little different, with a transparent band as icons have.
QImage picture(int index) {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 32; ++x)
            line[x] = y < 6 ? qRgba(0, 0, 0, 0) : qRgb((x * 8 + index) & 0xFF, y * 8, index & 0xFF);
    }
    return image;
}

struct Inputs {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    Inputs() {
        for (int i = 0; i < pictureCount; ++i) {
            const QString path = dir.filePath(QStringLiteral("picture%1.png").arg(i));
            picture(i).save(path);
            paths.push_back(path.toStdString());
        }
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        FILE* file = std::fopen(broken.toLocal8Bit().constData(), "wb");
        std::fputs("\x89PNG\r\n\x1a\n cut short", file);
        std::fclose(file);
        paths.push_back(broken.toStdString());
    }
};

const Inputs& inputs() {
    static const Inputs shared;
    return shared;
}

// Runs the program with its output thrown away; its exit status, or -1 when it did not start.
int runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string outputFor(const QTemporaryDir& out, const std::string& input) {
    return out
        .filePath(QFileInfo(QString::fromStdString(input)).completeBaseName() +
                  QStringLiteral(".ico"))
        .toStdString();
}

// Making and removing the output folder is left out of the time: removing a thousand files
// just flushed costs seconds on a busy disk, and says nothing about the converter.
class OutputFolder {
public:
    explicit OutputFolder(benchmark::State& state) : state_(state) {
        state_.PauseTiming();
        dir_ = std::make_unique<QTemporaryDir>();
        state_.ResumeTiming();
    }
    ~OutputFolder() {
        state_.PauseTiming();
        dir_.reset();
        state_.ResumeTiming();
    }
    const QTemporaryDir& dir() const { return *dir_; }

private:
    benchmark::State& state_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void BM_IcotoolOncePerFile(benchmark::State& state) {
    for (auto _ : state) {
        const OutputFolder out(state);
        int failed = 0;
        for (const std::string& input : inputs().paths)
            if (runProgram({"icotool", "-c", "-o", outputFor(out.dir(), input), input}) != 0)
                ++failed;
        if (failed != 1)
            state.SkipWithError("icotool should fail on the broken picture alone");
    }
    state.SetItemsProcessed(state.iterations() * qint64(inputs().paths.size()));
}
BENCHMARK(BM_IcotoolOncePerFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Batch(benchmark::State& state) {
    for (auto _ : state) {
        const OutputFolder out(state);
        std::vector<std::string> arguments = {GLYPHSMITH_PROGRAM, "--batch",
                                              out.dir().path().toStdString(), "--jobs",
                                              std::to_string(state.range(0))};
        arguments.insert(arguments.end(), inputs().paths.begin(), inputs().paths.end());
        if (runProgram(arguments) != 1 ||
            QDir(out.dir().path()).entryList(QDir::Files).size() != pictureCount)
            state.SkipWithError("the batch should write every icon but the broken one's");
    }
    state.SetItemsProcessed(state.iterations() * qint64(inputs().paths.size()));
}
BENCHMARK(BM_Batch)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The table as usual, keeping each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.run_name.function_name +
                        (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
                    run.real_accumulated_time / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto time = [&](const char* name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? 0.0 : found->second;
    };
    const double icotool = time("BM_IcotoolOncePerFile");
    const double one = time("BM_Batch/jobs:1");
    const double two = time("BM_Batch/jobs:2");
    if (icotool > 0 && one > 0 && two > 0)
        std::printf("icotool once per file takes %.1fx the time of --batch --jobs 1 and %.1fx "
                    "that of --jobs 2; --jobs 2 is %.2fx as fast as --jobs 1\n",
                    icotool / one, icotool / two, one / two);
    benchmark::Shutdown();
    return 0;
}
