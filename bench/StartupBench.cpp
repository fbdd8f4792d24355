// The app's start against a bare Qt Widgets window, in one run: from starting the program to
// its first window mapped on an X server of the benchmark's own, and the resident memory once
// that window shows (the login screen, from a fresh documents folder) and the program has
// settled. Seven pairs, each from fresh documents folders, the two programs of a pair started
// at the same moment (the one started first changing each time), so that both meet the same
// load: beside a build the load changes by the second as compilers start and end, and a start
// lasts a tenth to half a second, so two starts one after the other met loads apart and a pair
// measured the machine more than the programs. Every pair is held to the goal, not the medians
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
#include <map>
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

    // Waits until a top-level window of each of `pids` is mapped: the milliseconds on `clock`
    // at each one's first map, by the process id the toolkit sets on its windows; none for a
    // program that did not map one in the time.
    std::map<qint64, double> waitForMaps(const std::vector<qint64> &pids, const QElapsedTimer &clock, int timeoutMs)
    {
        std::map<qint64, double> mapped;
        while (mapped.size() < pids.size() && clock.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const double at = double(clock.nsecsElapsed()) / 1e6;
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    const qint64 pid = map->override_redirect ? 0 : windowPid(map->window);
                    if (std::find(pids.begin(), pids.end(), pid) != pids.end() && !mapped.count(pid))
                        mapped[pid] = at;
                }
                free(event);
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&fd, 1, int(std::max<qint64>(1, timeoutMs - clock.elapsed())));
        }
        return mapped;
    }

    // Drops what earlier programs left (their windows going away).
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

private:
    // The _NET_WM_PID the toolkit sets on a window before it maps it; 0 when none.
    qint64 windowPid(xcb_window_t window)
    {
        if (!m_pidAtom) {
            const char name[] = "_NET_WM_PID";
            xcb_intern_atom_reply_t *atom =
                xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 1, sizeof name - 1, name), nullptr);
            m_pidAtom = atom ? atom->atom : XCB_NONE;
            free(atom);
        }
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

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
    xcb_atom_t m_pidAtom = XCB_NONE;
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

// A program started from a fresh documents folder, ended when its object goes.
class Started
{
public:
    Started(VirtualDisplay &display, const QString &program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("LUMORA_HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        environment.remove(QStringLiteral("LUMORA_SCENE"));
        m_process.setProgram(program);
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }

    ~Started()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The milliseconds on `clock` when it was started; none when it could not be.
    std::optional<double> start(const QElapsedTimer &clock)
    {
        const double at = double(clock.nsecsElapsed()) / 1e6;
        m_process.start();
        return m_process.waitForStarted() ? std::optional(at) : std::nullopt;
    }

    qint64 pid() const { return m_process.processId(); }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

// Both programs started together, `first` a moment before the other: each one's time to its
// first window mapped and its resident memory once settled, ours first; none when either did
// not map a window.
std::optional<std::pair<Start, Start>> startPair(VirtualDisplay &display, const QString &app, const QString &bare,
                                                 bool appFirst)
{
    Started ours(display, app);
    Started peer(display, bare);
    display.drain();
    QElapsedTimer clock;
    clock.start();
    Started &first = appFirst ? ours : peer;
    Started &second = appFirst ? peer : ours;
    const std::optional<double> firstAt = first.start(clock);
    const std::optional<double> secondAt = second.start(clock);
    if (!firstAt || !secondAt)
        return std::nullopt;
    const std::map<qint64, double> mapped = display.waitForMaps({ours.pid(), peer.pid()}, clock, kMapTimeoutMs);
    if (mapped.size() < 2)
        return std::nullopt;
    const double oursAt = appFirst ? *firstAt : *secondAt;
    const double peerAt = appFirst ? *secondAt : *firstAt;
    Start oursStart{mapped.at(ours.pid()) - oursAt, settledResidentMiB(ours.pid())};
    Start peerStart{mapped.at(peer.pid()) - peerAt, settledResidentMiB(peer.pid())};
    return std::pair(oursStart, peerStart);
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
        // One pair first, not counted: the libraries come into the page cache.
        if (!startPair(display, app, bare, true)) {
            result.error = "a program did not map its window";
            return result;
        }
        for (int run = 0; run < kRuns; ++run) {
            const std::optional<std::pair<Start, Start>> pair = startPair(display, app, bare, run % 2 == 0);
            if (!pair) {
                result.error = "a program did not map its window";
                return result;
            }
            result.ours.push_back(pair->first);
            result.bare.push_back(pair->second);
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
