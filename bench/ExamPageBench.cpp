#include "BenchMain.h"
#include "exam/screens/ExamStartController.h"
#include "platform/AppPaths.h"
#include "platform/EventLoopChoice.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/web/WebEngineSetup.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/HtmlBaseController.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

// (1) An exam of 100 questions in the exam page: from the push of its host until the first
// question is drawn, the paper and the attempt answered by the host at once (the back end is
// not what is measured). Beside it the same host showing a static page that holds the same
// 100 questions as written markup, until its first question is drawn: what the page's own work
// (its scripts, the bridge's round trips, building the question) adds to a learner's wait.
// (2) The opening: from the push of the exam page's host until the page has answered its start
// data ("initPage"), beside a bare web view loading the same page file until it has finished:
// what the host, its bridge and its start data add before the page can begin.
namespace {

constexpr int kQuestions = 100;

// The moment the first question of a page is drawn, in milliseconds since the epoch, noted by
// the page itself: put into both pages before their own scripts run. A frame's callbacks run
// before its style, layout and paint, so the moment is taken by a message posted from them,
// which runs once the frame is painted: a page that lays its question out in the frame and
// one that had to lay it out before (to move the focus to it) are both held to the painted
// frame.
const char *const kShownProbe = R"(
(function () {
  function shown() { return document.querySelector('fieldset legend'); }
  var observer = new MutationObserver(function () {
    if (!shown()) return;
    observer.disconnect();
    requestAnimationFrame(function () {
      var painted = new MessageChannel();
      painted.port1.onmessage = function () { window.benchShownAt = performance.timeOrigin + performance.now(); };
      painted.port2.postMessage(0);
    });
  });
  observer.observe(document, {childList: true, subtree: true});
})();
)";

QJsonObject question(int index)
{
    static const QStringList kContents{
        QStringLiteral("发生火灾时，下列哪一种做法是正确的？"), QStringLiteral("接待客户时，合适的称呼是哪一种？"),
        QStringLiteral("下列哪些属于个人防护用品？"), QStringLiteral("安全出口的指示标志通常是绿色的。"),
        QStringLiteral("PDCA 循环的四个阶段是计划、____、检查和____。"), QStringLiteral("简述处理客户投诉的基本步骤。")};
    const int kind = index % 5 + 1;
    QJsonObject record{{QStringLiteral("exercise_id"), QStringLiteral("b%1").arg(index + 1)},
                       {QStringLiteral("exercise_type"), kind},
                       {QStringLiteral("content"), kContents.at(index % kContents.size())},
                       {QStringLiteral("score"), 1}};
    if (kind <= 2) {
        QJsonArray options;
        for (const QString &text : {QStringLiteral("保持冷静，用湿毛巾捂住口鼻"), QStringLiteral("乘坐电梯迅速撤离"),
                                    QStringLiteral("低姿沿安全出口方向撤离"), QStringLiteral("返回座位取回个人物品")})
            options.append(QJsonObject{{QStringLiteral("content"), text}});
        record.insert(QStringLiteral("options"), options);
    }
    if (kind == 4)
        record.insert(QStringLiteral("blank_count"), 2);
    return record;
}

QJsonArray paper()
{
    QJsonArray questions;
    for (int i = 0; i < kQuestions; ++i)
        questions.append(question(i));
    return questions;
}

// The exam-centre host of the exam page, its back end answering at the next turn of the
// event loop: the paper's facts with an attempt running, then the attempt's 100 questions.
class PaperHost final : public ExamStartController
{
    Q_OBJECT

public:
    PaperHost() { setExamId(9001); }

    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override
    {
        QJsonObject answer;
        if (message.value(QStringLiteral("path")).toString() == QLatin1String("examtask/paper/get")) {
            answer = QJsonObject{{QStringLiteral("examtask_id"), 9001},
                                 {QStringLiteral("exam_name"), QStringLiteral("百题考试")},
                                 {QStringLiteral("duration"), 3600},
                                 {QStringLiteral("total_score"), kQuestions},
                                 {QStringLiteral("pass_score"), 60},
                                 {QStringLiteral("exercise_count"), kQuestions},
                                 {QStringLiteral("can_start"), true},
                                 {QStringLiteral("attempt"), QJsonObject{{QStringLiteral("attempt_id"), QStringLiteral("b-1")},
                                                                        {QStringLiteral("time_left"), 3600}}}};
        } else {
            answer = QJsonObject{{QStringLiteral("attempt_id"), QStringLiteral("b-1")},
                                 {QStringLiteral("time_left"), 3600},
                                 {QStringLiteral("duration"), 3600},
                                 {QStringLiteral("questions"), paper()}};
        }
        QTimer::singleShot(0, this, [callback, answer] { callback(answer.toVariantMap()); });
    }

protected:
    void viewDidLoad() override
    {
        ExamStartController::viewDidLoad();
        probe(webView());
    }

public:
    static void probe(WebView *webView)
    {
        auto *view = qobject_cast<QWebEngineView *>(webView ? webView->pageWidget() : nullptr);
        if (!view)
            return;
        QWebEngineScript script;
        script.setName(QStringLiteral("bench-shown"));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setSourceCode(QString::fromLatin1(kShownProbe));
        view->page()->scripts().insert(script);
    }
};

// The exam page's host noting when the page has answered its start data.
class InitTimedHost final : public ExamStartController
{
    Q_OBJECT

public:
    InitTimedHost() { setExamId(9001); }
    bool answered = false;

    void h5InitMessage(const QVariantMap &data) override
    {
        bridge()->callHandler(QStringLiteral("initPage"), data, [this](const QVariant &) { answered = true; });
    }
};

// The same kind of host on a page that is nothing but its questions, written out.
class StaticHost final : public HtmlBaseController
{
    Q_OBJECT

public:
    explicit StaticHost(const QString &path) { setHtmlPath(path); }

protected:
    void viewDidLoad() override
    {
        HtmlBaseController::viewDidLoad();
        PaperHost::probe(webView());
    }
};

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator entries(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The questions as the exam page lays them out, one after another, with the kit's look.
QByteArray staticPage()
{
    const QString kit = QUrl::fromLocalFile(QFileInfo(HtmlBaseController::modulePagePath(QStringLiteral("train/exam")))
                                                .dir()
                                                .absoluteFilePath(QStringLiteral("../../../kit/kit.css")))
                            .toString();
    QString html = QStringLiteral("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                                  "<title>考试</title><link rel=\"stylesheet\" href=\"%1\"></head><body>"
                                  "<main class=\"kit-page\"><header class=\"kit-card\"><span>剩余时间 59:59</span>"
                                  "<h2>第1题/共%2题</h2></header>")
                       .arg(kit)
                       .arg(kQuestions);
    const QJsonArray questions = paper();
    for (int i = 0; i < questions.size(); ++i) {
        const QJsonObject q = questions.at(i).toObject();
        html += QStringLiteral("<fieldset class=\"kit-question\"><legend>第%1题（1分）</legend><p class=\"kit-text\">%2</p>")
                    .arg(i + 1)
                    .arg(escaped(q.value(QStringLiteral("content")).toString()));
        const QJsonArray options = q.value(QStringLiteral("options")).toArray();
        for (int k = 0; k < options.size(); ++k)
            html += QStringLiteral("<label class=\"kit-option\"><input type=\"radio\" name=\"q%1\"> %2. %3</label>")
                        .arg(i + 1)
                        .arg(QChar(u'A' + k))
                        .arg(escaped(options.at(k).toObject().value(QStringLiteral("content")).toString()));
        if (options.isEmpty())
            html += QStringLiteral("<label>作答<textarea></textarea></label>");
        html += QStringLiteral("</fieldset>");
    }
    html += QStringLiteral("<div class=\"kit-actions\"><button type=\"button\">上一题</button><button type=\"button\">答题卡</button>"
                           "<button type=\"button\">下一题</button><button type=\"button\">交卷</button></div></main></body></html>");
    return html.toUtf8();
}

double epochMs()
{
    return double(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                      .count())
           / 1000.0;
}

// Pushes the host on a new window and waits until its page has drawn its first question:
// the milliseconds from the push to that moment.
std::optional<double> open(HtmlBaseController *host)
{
    auto *window = new Window;
    auto *navigation = new NavigationController(new ViewController);
    ViewController::setRootViewController(window, navigation);
    window->makeKeyAndVisible();
    QCoreApplication::processEvents();
    QPointer<HtmlBaseController> guard(host);
    const double pushedAt = epochMs();
    navigation->pushViewController(host, false);
    double shownAt = 0;
    QDeadlineTimer deadline(30000);
    while (shownAt <= 0 && !deadline.hasExpired() && guard) {
        bool answered = false;
        guard->webView()->runJavaScript(QStringLiteral("window.benchShownAt || 0"), [&](const QVariant &value) {
            shownAt = value.toDouble();
            answered = true;
        });
        while (!answered && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    delete window;
    if (shownAt <= 0)
        return std::nullopt;
    return shownAt - pushedAt;
}

QString g_staticPath;

bool waitFor(const bool &done)
{
    QDeadlineTimer deadline(30000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done;
}

// A bare web view of the engine's profile loading the exam page's file until it has finished.
std::optional<double> openBare()
{
    auto *view = new QWebEngineView;
    view->setPage(new QWebEnginePage(WebEngineSetup::profile(WebPageHost::Kind::BundlePage), view));
    view->resize(375, 667);
    bool done = false;
    QObject::connect(view, &QWebEngineView::loadFinished, view, [&done] { done = true; });
    QElapsedTimer clock;
    clock.start();
    view->load(QUrl::fromLocalFile(HtmlBaseController::modulePagePath(QStringLiteral("train/exam"))));
    view->show();
    const bool finished = waitFor(done);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    delete view;
    return finished ? std::optional(ms) : std::nullopt;
}

// The exam page's host pushed until the page has answered its start data.
std::optional<double> openUntilStarted()
{
    auto *window = new Window;
    auto *navigation = new NavigationController(new ViewController);
    ViewController::setRootViewController(window, navigation);
    window->makeKeyAndVisible();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    auto *host = new InitTimedHost;
    navigation->pushViewController(host, false);
    const bool answered = waitFor(host->answered);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    delete window;
    return answered ? std::optional(ms) : std::nullopt;
}

void ExamPageBesideBareView(benchmark::State &state)
{
    BenchMain::takeTurns(state, openUntilStarted, openBare, "a page never started");
}

void ExamPageBesideStaticPage(benchmark::State &state)
{
    BenchMain::takeTurns(
        state, [] { return open(new PaperHost); }, [] { return open(new StaticHost(g_staticPath)); },
        "a page never drew its first question");
}

} // namespace

BENCHMARK(ExamPageBesideStaticPage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(8);
BENCHMARK(ExamPageBesideBareView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(8);

BENCH_TURNS_RATIO("100 questions to the first shown", "ExamPageBesideStaticPage", 1.5);
BENCH_TURNS_RATIO("opening against a bare view", "ExamPageBesideBareView", 1.3);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    // A view of the bundle's pages shows nothing else: the static page goes into a copy of the
    // bundle, beside the exam page.
    const QString bundle = home.filePath(QStringLiteral("bundle"));
    if (!copyFolder(AppPaths::bundleDir(), bundle))
        return 1;
    qputenv("LUMORA_BUNDLE", bundle.toUtf8());
    g_staticPath = QFileInfo(HtmlBaseController::modulePagePath(QStringLiteral("train/exam")))
                       .dir()
                       .filePath(QStringLiteral("static-exam.html"));
    QFile file(g_staticPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(staticPage()) < 0)
        return 1;
    file.close();
    // The engine's own start is the same for both; it is not what is measured.
    open(new StaticHost(g_staticPath));
    open(new PaperHost);
    openBare();
    openUntilStarted();
    return BenchMain::runBenchmarks(argc, argv);
}

#include "ExamPageBench.moc"
