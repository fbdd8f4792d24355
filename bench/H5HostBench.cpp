#include "platform/controllers/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/web/WebEngineSetup.h"
#include "toolkit/html5/HtmlBaseController.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <cstdio>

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
    view->setPage(new QWebEnginePage(WebEngineSetup::profile(), view));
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

void BareWebViewUntilLoaded(benchmark::State &state)
{
    for (auto _ : state)
        openBare(&state);
}

void HostUntilInitPageAnswered(benchmark::State &state)
{
    for (auto _ : state)
        openHost(&state);
}

// Keeps the mean wall time of each run for the ratio.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const double ms = run.GetAdjustedRealTime();
            if (run.benchmark_name().find("HostUntilInitPageAnswered") != std::string::npos)
                g_hostMs = ms;
            else if (run.benchmark_name().find("BareWebViewUntilLoaded") != std::string::npos)
                g_bareMs = ms;
        }
    }
};

} // namespace

BENCHMARK(BareWebViewUntilLoaded)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(HostUntilInitPageAnswered)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    // The engine's own start is the same for both; it is not what is measured.
    openBare(nullptr);
    openHost(nullptr);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_bareMs > 0 && g_hostMs > 0)
        std::printf("host / bare view: %.2f (goal <= 1.30)\n", g_hostMs / g_bareMs);
    return 0;
}

#include "H5HostBench.moc"
