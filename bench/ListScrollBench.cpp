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

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}

