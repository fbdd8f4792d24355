#pragma once

// The main function most benchmarks share: an application object for the event loop and
// Qt's services, then the benchmarks registered with BENCHMARK, as the command line selects.

#include "platform/EventLoopChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace BenchMain {

// `Application` is QCoreApplication for benchmarks without screens, QApplication for those
// with widgets.
template<class Application>
int run(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Screens are drawn off screen, so that the benchmark runs without a display and does not
// measure one.
template<class Application>
int runOffscreen(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return run<Application>(argc, argv);
}

} // namespace BenchMain
