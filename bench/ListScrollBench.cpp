#include "BenchMain.h"
#include "BenchNotes.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace BenchNotes;

// From a filled model to a table laid out: the rows near the screen measured, the first
// screenful of cells made.
void TimeToFirstLayout(benchmark::State &state)
{
    timeFirstLayout<Stage>(state, false);
}

// Until every row's height is known: the first layout and the measuring that follows it on
// the next turns of the event loop, a few rows a turn.
void TimeToMeasureEveryRow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        state.ResumeTiming();
        stage->show();
        while (!stage->table()->allRowsMeasured())
            QCoreApplication::processEvents();
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
}

// Scrolling one screenful in sixteen steps, as a finger moves it frame by frame, top to bottom
// and round again.
void TimePerScrolledScreenful(benchmark::State &state)
{
    timeScrolledScreenful<Stage>(state, false);
    state.counters["screenfuls"] = benchmark::Counter(double(state.iterations()));
}

} // namespace

BENCHMARK(TimeToFirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeToMeasureEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(TimePerScrolledScreenful)->Unit(benchmark::kMillisecond);

// Where this benchmark stands. The generic rows are the peer of the other lists, so they are
// held to the frame itself: the first screen laid out within a frame, and a whole screenful of
// sixteen scroll steps within one frame too.
BENCH_LIMIT("first layout", BenchMain::timeOf("TimeToFirstLayout"), 16.0);
BENCH_LIMIT("screenful of 16 steps", BenchMain::timeOf("TimePerScrolledScreenful"), 16.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}

