#pragma once

// The main function most benchmarks share: an application object for the event loop and
// Qt's services, then the benchmarks registered with BENCHMARK, as the command line selects.
//
// Every benchmark also states where it stands, as rows: one row per measure, with ours, the
// peer it is held against and the goal. The rows are printed after the runs, and `bench/run`
// gathers the rows of every benchmark into one table. How to state them:
//
//   - Ours against a peer, met when ours ÷ peer is at most the goal. The two sides are
//     benchmarks of the same program (their time per iteration, in ms), or counters of them:
//
//       BENCH_RATIO("save to disk", BenchMain::timeOf("SaveToDisk"),
//                   BenchMain::timeOf("BareSaveFile"), 2.0);
//       BENCH_RATIO("per picture", BenchMain::counterOf("BM_Grid", "per_picture_ms"),
//                   BenchMain::counterOf("BM_Plain", "per_picture_ms"), 2.0);
//
//   - Ours against a peer that took turns with it in one benchmark (BenchMain::takeTurns): its
//     counters "ours_ms" and "peer_ms".
//
//       BENCH_TURNS_RATIO("new page", "BM_NewPageTakingTurns", 1.2);
//
//   - Ours against a fixed budget in its own unit, met when ours is at most the goal (a
//     frame's 16 ms, say):
//
//       BENCH_LIMIT("slowest frame", BenchMain::counterOf("BM_Swipe", "slowest_frame_ms"), 16.0, "ms");
//
//   - A program that measures without Google Benchmark (a start-up timed across processes,
//     say) adds rows with the figures it measured, then prints them:
//
//       BenchMain::addRow(BenchMain::Row::ratio("first window", oursMs, bareMs, 1.5));
//       BenchMain::addRow(BenchMain::Row::limit("resident at login", oursMiB, 100, "MiB"));
//       return BenchMain::finishRows();
//
//   - A program that works out a row from figures of its own after the runs adds it from
//     BenchMain::beforeRows([] { BenchMain::addRow(...); }), called before it runs them.
//
// The rows go to standard output as a small table; when LUMORA_BENCH_ROWS names a file, each
// row is also appended to it as one line of JSON: {"row", "ours", "peer", "ratio", "goal",
// "unit", "kind", "met"} ("peer" and "ratio" are null for a limit row; "ours" is null when the
// measure did not run). With repetitions, a side is the median of its runs.
//
// `Application` is QCoreApplication for benchmarks without screens, QApplication for those
// with widgets. A program with its own main() builds its application object and calls
// BenchMain::runBenchmarks(argc, argv) in place of Initialize/RunSpecifiedBenchmarks/Shutdown.

#include "platform/EventLoopChoice.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimer>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace BenchMain {

// One side of a row: the real time per iteration of a benchmark (in ms), or one of its
// counters. `benchmark` is the name given to BENCHMARK, with "/<arg>" when it takes one.
struct Measure
{
    std::string benchmark;
    std::string counter; // empty: the time per iteration
};

inline Measure timeOf(const char *benchmark)
{
    return {benchmark, {}};
}

inline Measure counterOf(const char *benchmark, const char *counter)
{
    return {benchmark, counter};
}

struct Row
{
    enum Kind { Ratio, Limit };
    std::string name;
    Kind kind = Ratio;
    std::optional<double> ours;
    std::optional<double> peer;
    double goal = 0;
    std::string unit = "ms";
    // For a row of how a cost grows with the rows of a list: the measure at each count of rows,
    // shown by bench/run in a table of its own (ours and peer are two of them).
    std::map<int, double> figures;

    static Row ratio(std::string name, double ours, double peer, double goal, std::string unit = "ms")
    {
        return {std::move(name), Ratio, ours, peer, goal, std::move(unit), {}};
    }
    static Row limit(std::string name, double ours, double goal, std::string unit = "ms")
    {
        return {std::move(name), Limit, ours, std::nullopt, goal, std::move(unit), {}};
    }

    std::optional<double> ratioValue() const
    {
        if (kind != Ratio || !ours || !peer || *peer <= 0)
            return std::nullopt;
        return *ours / *peer;
    }
    bool met() const
    {
        if (kind == Limit)
            return ours && *ours <= goal;
        const auto r = ratioValue();
        return r && *r <= goal;
    }
};

// The middle of a side's figures (0 when it has none).
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace detail {

struct DeclaredRow
{
    std::string name;
    Row::Kind kind;
    Measure ours;
    Measure peer;
    double goal;
    std::string unit;
};

inline std::vector<DeclaredRow> &declaredRows()
{
    static std::vector<DeclaredRow> rows;
    return rows;
}

inline std::vector<std::function<void()>> &beforeRowsWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}

inline std::vector<Row> &rows()
{
    static std::vector<Row> list;
    return list;
}

// What each benchmark measured, by its name ("Fn" and "Fn/arg"): one entry per run.
struct Observed
{
    std::vector<double> timesMs;
    std::map<std::string, std::vector<double>> counters;
};

inline std::map<std::string, Observed> &observed()
{
    static std::map<std::string, Observed> map;
    return map;
}

inline std::optional<double> valueOf(const Measure &measure)
{
    const auto found = observed().find(measure.benchmark);
    if (found == observed().end())
        return std::nullopt;
    if (measure.counter.empty())
        return found->second.timesMs.empty() ? std::nullopt : std::optional(median(found->second.timesMs));
    const auto counter = found->second.counters.find(measure.counter);
    if (counter == found->second.counters.end() || counter->second.empty())
        return std::nullopt;
    return median(counter->second);
}

// Shows the runs as the command line asks (console by default) and keeps their figures.
class RowsReporter : public benchmark::BenchmarkReporter
{
public:
    explicit RowsReporter(std::unique_ptr<benchmark::BenchmarkReporter> shown)
        : m_shown(std::move(shown))
    {
    }
    bool ReportContext(const Context &context) override { return m_shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            std::vector<std::string> names{run.run_name.function_name};
            if (!run.run_name.args.empty())
                names.push_back(run.run_name.function_name + "/" + run.run_name.args);
            for (const std::string &name : names) {
                Observed &entry = observed()[name];
                entry.timesMs.push_back(ms);
                for (const auto &[key, counter] : run.counters)
                    entry.counters[key].push_back(counter.value);
            }
        }
        m_shown->ReportRuns(runs);
    }
    void Finalize() override { m_shown->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_shown;
};

inline bool jsonFormatAsked(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--benchmark_format=json") == 0)
            return true;
    }
    return false;
}

inline QJsonValue jsonNumber(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue();
}

inline std::string figure(const std::optional<double> &value, const std::string &unit)
{
    if (!value)
        return "-";
    const double magnitude = std::fabs(*value);
    const char *format = magnitude >= 100 ? "%.0f %s" : magnitude >= 10 ? "%.1f %s" : magnitude >= 1 ? "%.2f %s" : "%.3g %s";
    char text[64];
    std::snprintf(text, sizeof text, format, *value, unit.c_str());
    return text;
}

} // namespace detail

// Declares a row whose sides are measured by this program's benchmarks; used through
// BENCH_RATIO and BENCH_LIMIT at namespace scope.
inline bool declareRatio(const char *name, Measure ours, Measure peer, double goal, const char *unit = "ms")
{
    detail::declaredRows().push_back({name, Row::Ratio, std::move(ours), std::move(peer), goal, unit});
    return true;
}

inline bool declareTurnsRatio(const char *name, const char *benchmark, double goal)
{
    return declareRatio(name, counterOf(benchmark, "ours_ms"), counterOf(benchmark, "peer_ms"), goal);
}

inline bool declareLimit(const char *name, Measure ours, double goal, const char *unit = "ms")
{
    detail::declaredRows().push_back({name, Row::Limit, std::move(ours), {}, goal, unit});
    return true;
}

// Adds a row measured by the program itself.
inline void addRow(Row row)
{
    detail::rows().push_back(std::move(row));
}

// Runs `work` after the benchmarks, before the rows are printed: for rows a program works
// out from figures of its own (medians of alternated runs, say).
inline void beforeRows(std::function<void()> work)
{
    detail::beforeRowsWork().push_back(std::move(work));
}

// Prints the declared rows, then those added; returns the program's exit code (0: the rows
// are not the program's success, bench/run judges them).
inline int finishRows(FILE *out = stdout)
{
    for (const std::function<void()> &work : detail::beforeRowsWork())
        work();
    std::vector<Row> all;
    for (const detail::DeclaredRow &declared : detail::declaredRows()) {
        Row row{declared.name, declared.kind, detail::valueOf(declared.ours), std::nullopt, declared.goal, declared.unit, {}};
        if (declared.kind == Row::Ratio)
            row.peer = detail::valueOf(declared.peer);
        all.push_back(row);
    }
    for (const Row &row : detail::rows())
        all.push_back(row);
    if (all.empty())
        return 0;

    std::fprintf(out, "\n%-34s %12s %12s %8s %10s  %s\n", "row", "ours", "peer", "ratio", "goal", "met");
    for (const Row &row : all) {
        const auto ratio = row.ratioValue();
        char ratioText[32] = "-";
        if (ratio)
            std::snprintf(ratioText, sizeof ratioText, "%.2fx", *ratio);
        char goalText[64];
        if (row.kind == Row::Ratio)
            std::snprintf(goalText, sizeof goalText, "<= %gx", row.goal);
        else
            std::snprintf(goalText, sizeof goalText, "<= %g %s", row.goal, row.unit.c_str());
        std::fprintf(out, "%-34s %12s %12s %8s %10s  %s\n", row.name.c_str(), detail::figure(row.ours, row.unit).c_str(),
                     detail::figure(row.peer, row.unit).c_str(), ratioText, goalText, row.met() ? "yes" : "NO");
    }
    std::fflush(out);

    const QByteArray path = qgetenv("LUMORA_BENCH_ROWS");
    if (!path.isEmpty()) {
        QFile file(QString::fromLocal8Bit(path));
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            for (const Row &row : all) {
                QJsonObject line{{QStringLiteral("row"), QString::fromStdString(row.name)},
                                       {QStringLiteral("kind"), row.kind == Row::Ratio ? QStringLiteral("ratio") : QStringLiteral("limit")},
                                       {QStringLiteral("ours"), detail::jsonNumber(row.ours)},
                                       {QStringLiteral("peer"), detail::jsonNumber(row.peer)},
                                       {QStringLiteral("ratio"), detail::jsonNumber(row.ratioValue())},
                                       {QStringLiteral("goal"), row.goal},
                                       {QStringLiteral("unit"), QString::fromStdString(row.unit)},
                                       {QStringLiteral("met"), row.met()}};
                if (!row.figures.empty()) {
                    QJsonObject figures;
                    for (const auto &[count, value] : row.figures)
                        figures.insert(QString::number(count), value);
                    line.insert(QStringLiteral("figures"), figures);
                }
                file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
            }
        }
    }
    return 0;
}

// Runs the benchmarks the command line selects, then prints the rows.
inline int runBenchmarks(int argc, char **argv)
{
    const bool json = detail::jsonFormatAsked(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::unique_ptr<benchmark::BenchmarkReporter> shown;
    if (json)
        shown = std::make_unique<benchmark::JSONReporter>();
    else
        shown = std::make_unique<benchmark::ConsoleReporter>(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                                                    : benchmark::ConsoleReporter::OO_None);
    detail::RowsReporter reporter(std::move(shown));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Beside JSON on standard output, the table would spoil it.
    return finishRows(json ? stderr : stdout);
}

// Runs the event loop until `done` holds, sleeping between events as the app's own loop does.
// QCoreApplication::processEvents given a time never sleeps (it drops WaitForMoreEvents), so a
// loop of it spins, and the spinning main thread takes the core from the worker it waits for.
// A turn that waits sleeps again after the events it handles, so `done` is also asked just
// before each sleep and, once it holds, the sleep is called off. False when `done` has not
// come within `timeoutMs`.
inline bool runUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QTimer deadline; // its firing wakes the loop once the time is up
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    const QMetaObject::Connection beforeSleep = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
        if (done())
            dispatcher->interrupt();
    });
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(beforeSleep);
    return done();
}

template<class Application>
int run(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    Application app(argc, argv);
    return runBenchmarks(argc, argv);
}

// A side that cannot fail: the milliseconds `work` takes.
template<class Work>
std::optional<double> msOf(Work &&work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Ours and the peer take turns, once each an iteration, the first of each pair changing every
// time, so that whatever else the machine does meanwhile weighs on both alike. Each side times
// itself and returns its milliseconds, or nothing when it failed, which ends the run with
// `failure`. The medians go to the counters "ours_ms" and "peer_ms", for a row's two sides.
using TimedSide = std::function<std::optional<double>()>;

inline void takeTurns(benchmark::State &state, const TimedSide &ours, const TimedSide &peer, const char *failure)
{
    std::vector<double> oursMs, peerMs;
    bool oursFirst = true;
    for (auto _ : state) {
        for (const bool isOurs : {oursFirst, !oursFirst}) {
            const std::optional<double> ms = isOurs ? ours() : peer();
            if (!ms) {
                state.SkipWithError(failure);
                return;
            }
            (isOurs ? oursMs : peerMs).push_back(*ms);
        }
        oursFirst = !oursFirst;
    }
    state.counters["ours_ms"] = median(oursMs);
    state.counters["peer_ms"] = median(peerMs);
}

// Keeps every thread of the program, those made later included, to the core it runs on now.
// For benchmarks whose sides hand work between threads (a render thread, the painter's helper
// threads): the virtual cores of a machine can differ in speed from one minute to the next, and
// a thread of one side that lands on a slower core than the other side's would weigh on that
// side alone. On one core both sides run on the same one.
inline void keepToOneCore()
{
    const int core = sched_getcpu();
    if (core < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    sched_setaffinity(0, sizeof one, &one);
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

#define BENCH_ROW_CONCAT2(a, b) a##b
#define BENCH_ROW_CONCAT(a, b) BENCH_ROW_CONCAT2(a, b)
// A row of ours ÷ peer against a goal (see above).
#define BENCH_RATIO(...)                                                                                              \
    [[maybe_unused]] static const bool BENCH_ROW_CONCAT(benchRow_, __LINE__) = BenchMain::declareRatio(__VA_ARGS__)
// A row of ours ÷ peer of a benchmark that took turns (see above).
#define BENCH_TURNS_RATIO(...)                                                                                        \
    [[maybe_unused]] static const bool BENCH_ROW_CONCAT(benchRow_, __LINE__) = BenchMain::declareTurnsRatio(__VA_ARGS__)
// A row of ours against a budget in its own unit (see above).
#define BENCH_LIMIT(...)                                                                                              \
    [[maybe_unused]] static const bool BENCH_ROW_CONCAT(benchRow_, __LINE__) = BenchMain::declareLimit(__VA_ARGS__)
