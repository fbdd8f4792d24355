// The app's start against a bare Qt Widgets window, in one run: from starting the program to
// its first window mapped on an X server of the benchmark's own, and the resident memory once
// that window shows (the login screen, from a fresh documents folder) and the program has
// settled. The two programs alternate in seven pairs, the first of a pair changing each time,
// each start from a fresh documents folder. Every pair is held to the goal, not the medians
// alone: a user meets one start, not the middle of seven.

#include "BenchMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kMapTimeoutMs = 20000;

struct Start
{
    double firstWindowMs = 0;
    double residentMiB = 0;
};

struct Figures
{
    std::vector<Start> ours;
    std::vector<Start> bare;
    const char *error = nullptr;
};

// An X server of our own: nothing else maps windows on it, and it is there whether or not the
// benchmark runs under a display.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        for (int number = 140; number < 200 && !m_connection; ++number) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
                || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                continue;
            m_name = QStringLiteral(":%1").arg(number);
            m_server.setProgram(xvfb);
            m_server.setArguments({m_name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_server.start();
            if (!m_server.waitForStarted())
                return;
            QElapsedTimer waited;
            waited.start();
            while (!m_connection && waited.elapsed() < 5000 && m_server.state() == QProcess::Running) {
                xcb_connection_t *connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
                if (xcb_connection_has_error(connection)) {
                    xcb_disconnect(connection);
                    m_server.waitForFinished(20);
                    continue;
                }
                m_connection = connection;
            }
            if (!m_connection)
                stopServer();
        }
        if (!m_connection)
            return;
        // Every window mapped on the screen is reported to us.
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    ~VirtualDisplay()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        stopServer();
    }

    bool isUp() const { return m_connection != nullptr; }
    QString name() const { return m_name; }

    // Waits for a top-level window to be mapped; false on time-out.
    bool waitForMap(int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                                    && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
                free(event);
                if (mapped)
                    return true;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&fd, 1, int(std::max<qint64>(1, timeoutMs - waited.elapsed())));
        }
        return false;
    }

    // Drops what earlier programs left (their windows going away).
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

private:
    void stopServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(3000);
    }

    QProcess m_server;
    QString m_name;
    xcb_connection_t *m_connection = nullptr;
};

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The resident memory once it holds still: unchanged by more than a quarter MiB over 300 ms,
// or after three seconds at the most.
double settledResidentMiB(qint64 pid)
{
    QElapsedTimer waited;
    waited.start();
    double last = residentMiB(pid);
    QElapsedTimer steady;
    steady.start();
    while (waited.elapsed() < 3000) {
        QThread::msleep(50);
        const double now = residentMiB(pid);
        if (std::abs(now - last) > 0.25) {
            last = now;
            steady.restart();
        } else if (steady.elapsed() >= 300) {
            break;
        }
    }
    return last;
}

std::optional<Start> startOnce(VirtualDisplay &display, const QString &program)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LUMORA_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.remove(QStringLiteral("LUMORA_SCENE"));
    QProcess process;
    process.setProgram(program);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    display.drain();
    QElapsedTimer timer;
    timer.start();
    process.start();
    if (!process.waitForStarted())
        return std::nullopt;
    const bool mapped = display.waitForMap(kMapTimeoutMs);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    Start start{ms, mapped ? settledResidentMiB(process.processId()) : 0};
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (!mapped)
        return std::nullopt;
    return start;
}

const Figures &figures()
{
    static const Figures measured = [] {
        Figures result;
        const QString folder = QCoreApplication::applicationDirPath();
        const QString app = folder + QStringLiteral("/lumora");
        const QString bare = folder + QStringLiteral("/bare_window");
        if (!QFileInfo(app).isExecutable() || !QFileInfo(bare).isExecutable()) {
            result.error = "lumora or bare_window is not built beside the benchmark";
            return result;
        }
        VirtualDisplay display;
        if (!display.isUp()) {
            result.error = "no virtual X server (Xvfb) could be started";
            return result;
        }
        // One start of each first, not counted: the libraries come into the page cache.
        if (!startOnce(display, app) || !startOnce(display, bare)) {
            result.error = "a program did not map its window";
            return result;
        }
        for (int run = 0; run < kRuns; ++run) {
            std::optional<Start> ours;
            std::optional<Start> peer;
            if (run % 2 == 0) {
                ours = startOnce(display, app);
                peer = startOnce(display, bare);
            } else {
                peer = startOnce(display, bare);
                ours = startOnce(display, app);
            }
            if (!ours || !peer) {
                result.error = "a program did not map its window";
                return result;
            }
            result.ours.push_back(*ours);
            result.bare.push_back(*peer);
        }
        return result;
    }();
    return measured;
}

template<class Field>
std::pair<double, double> medians(Field field)
{
    std::vector<double> ours;
    std::vector<double> bare;
    for (const Start &start : figures().ours)
        ours.push_back(start.*field);
    for (const Start &start : figures().bare)
        bare.push_back(start.*field);
    return {BenchMain::median(ours), BenchMain::median(bare)};
}

void report(benchmark::State &state, double ours, double peer, double goal, const char *unit)
{
    state.counters[std::string("ours_") + unit] = ours;
    state.counters[std::string("peer_") + unit] = peer;
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
    state.counters["goal"] = goal;
}

void BM_StartToFirstWindow(benchmark::State &state)
{
    if (figures().error) {
        state.SkipWithError(figures().error);
        return;
    }
    const auto [ours, bare] = medians(&Start::firstWindowMs);
    for (auto _ : state)
        state.SetIterationTime(ours / 1e3);
    report(state, ours, bare, 1.5, "ms");
    // The pair whose ratio is the worst, for the row that holds every pair to the goal.
    size_t worst = 0;
    for (size_t i = 0; i < figures().ours.size(); ++i) {
        std::printf("pair %zu: ours %.0f ms, bare %.0f ms, %.2fx\n", i + 1, figures().ours[i].firstWindowMs,
                    figures().bare[i].firstWindowMs, figures().ours[i].firstWindowMs / figures().bare[i].firstWindowMs);
        if (figures().ours[i].firstWindowMs / figures().bare[i].firstWindowMs
            > figures().ours[worst].firstWindowMs / figures().bare[worst].firstWindowMs)
            worst = i;
    }
    state.counters["worst_ours_ms"] = figures().ours[worst].firstWindowMs;
    state.counters["worst_peer_ms"] = figures().bare[worst].firstWindowMs;
}
BENCHMARK(BM_StartToFirstWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResidentAtLogin(benchmark::State &state)
{
    if (figures().error) {
        state.SkipWithError(figures().error);
        return;
    }
    const auto [ours, bare] = medians(&Start::residentMiB);
    for (auto _ : state)
        state.SetIterationTime(ours / 1e3);
    report(state, ours, bare, 1.5, "mib");
}
BENCHMARK(BM_ResidentAtLogin)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCH_TURNS_RATIO("start to first window, medians", "BM_StartToFirstWindow", 1.5);
BENCH_RATIO("start to first window, worst pair", BenchMain::counterOf("BM_StartToFirstWindow", "worst_ours_ms"),
            BenchMain::counterOf("BM_StartToFirstWindow", "worst_peer_ms"), 1.5);
BENCH_RATIO("resident at the login screen", BenchMain::counterOf("BM_ResidentAtLogin", "ours_mib"),
            BenchMain::counterOf("BM_ResidentAtLogin", "peer_mib"), 1.5, "MiB");

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
