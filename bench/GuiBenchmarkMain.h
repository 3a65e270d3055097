#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The main() of a benchmark that draws text: fonts need a GUI application, and the offscreen
// platform needs no display.
inline int runBenchmarksWithGuiApplication(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
