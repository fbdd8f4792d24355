#include "BenchMain.h"
#include "platform/controllers/ViewController.h"
#include "platform/EventLoopChoice.h"
#include "platform/ui/Window.h"
#include "platform/web/WebEngineSetup.h"
#include "toolkit/html5/HtmlBaseController.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Opening a page host on the bundle's sample page until the page has answered "initPage",
// beside a bare web view loading the same file until it has finished: what the bridge adds
// to the time a user waits for a page.
namespace {

const QString kModule = QStringLiteral("sample");

double g_hostMs = 0;
double g_bareMs = 0;

// The sample host that notes when the page has answered its start data.
class TimedHost final : public HtmlBaseController
{
    Q_OBJECT

public:
    TimedHost() { setHtmlPath(modulePagePath(kModule)); }
    bool answered = false;

    std::optional<QVariantMap> h5Param() override { return QVariantMap{{QStringLiteral("module"), kModule}}; }
    void h5InitMessage(const QVariantMap &data) override
    {
        bridge()->callHandler(QStringLiteral("initPage"), data, [this](const QVariant &) { answered = true; });
    }
};

bool spinUntil(const bool &done)
{
    QDeadlineTimer deadline(30000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done;
}

void openBare(benchmark::State *state)
{
    auto *view = new QWebEngineView;
    view->setPage(new QWebEnginePage(WebEngineSetup::profile(WebPageHost::Kind::BundlePage), view));
    view->resize(375, 667);
    bool done = false;
    QObject::connect(view, &QWebEngineView::loadFinished, view, [&done] { done = true; });
    view->load(QUrl::fromLocalFile(HtmlBaseController::modulePagePath(kModule)));
    view->show();
    if (!spinUntil(done) && state)
        state->SkipWithError("the bare view never finished");
    delete view;
}

void openHost(benchmark::State *state)
{
    auto *window = new Window;
    auto *host = new TimedHost;
    ViewController::setRootViewController(window, host);
    window->makeKeyAndVisible();
    if (!spinUntil(host->answered) && state)
        state->SkipWithError("the page never answered");
    delete window;
}

// The two openings take turns, so that a busy machine weighs on both alike; the medians
// and their ratio are reported beside the time of a pair.
void HostBesideBareView(benchmark::State &state)
{
    std::vector<double> bare;
    std::vector<double> host;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        openBare(&state);
        bare.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        openHost(&state);
        host.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    g_bareMs = BenchMain::median(bare);
    g_hostMs = BenchMain::median(host);
    state.counters["bare_ms"] = g_bareMs;
    state.counters["host_ms"] = g_hostMs;
    state.counters["ratio"] = g_bareMs > 0 ? g_hostMs / g_bareMs : 0;
}

} // namespace

BENCHMARK(HostBesideBareView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(8);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("opening against a bare view", BenchMain::counterOf("HostBesideBareView", "host_ms"),
            BenchMain::counterOf("HostBesideBareView", "bare_ms"), 1.3);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    // The engine's own start is the same for both; it is not what is measured.
    openBare(nullptr);
    openHost(nullptr);
    return BenchMain::runBenchmarks(argc, argv);
}

#include "H5HostBench.moc"
