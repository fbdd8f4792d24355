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
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        state.ResumeTiming();
        stage->show();
        benchmark::DoNotOptimize(stage->table()->contentSize());
        state.PauseTiming();
        if (stage->table()->numberOfRows(0) != rowCount)
            state.SkipWithError("the table lost rows");
        stage.reset();
        state.ResumeTiming();
    }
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
    Stage stage;
    stage.show();
    TableView *table = stage.table();
    while (!table->allRowsMeasured())
        QCoreApplication::processEvents();
    const double screenful = table->bounds().height();
    const double end = table->maximumContentOffset().y();
    double offset = 0;
    for (auto _ : state) {
        for (int step = 1; step <= 16; ++step) {
            offset += screenful / 16;
            if (offset > end)
                offset = 0;
            table->setContentOffset(QPointF(0, offset));
            table->layoutIfNeeded();
        }
        benchmark::DoNotOptimize(table->visibleCells().size());
    }
    state.counters["screenfuls"] = benchmark::Counter(double(state.iterations()));
    state.counters["content height"] = table->contentSize().height();
}

} // namespace

BENCHMARK(TimeToFirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeToMeasureEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(TimePerScrolledScreenful)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

