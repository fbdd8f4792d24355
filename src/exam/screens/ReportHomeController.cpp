/*
 * Shows the page that lists the reports and opens the one that is clicked. A click arrives over
 * the script bridge, onReportClick checks its code, and reportScreen turns the code into a screen,
 * either built here or supplied by a hook in ExamScreenHooks. An accepted click also clears
 * m_needToRefresh, which changes what viewWillAppear does from then on.
 */
#include "exam/screens/ReportHomeController.h"

#include "exam/screens/ExamScreenHooks.h"
#include "exam/screens/ReportLoginController.h"
#include "exam/screens/ReportOnlineController.h"
#include "exam/screens/ReportScoreController.h"
#include "platform/controllers/NavigationController.h"

namespace {

// Calling an empty std::function throws, so a hook that is not set gives no screen instead.
ViewController *reportFromHook(const std::function<ViewController *()> &hook)
{
    return hook ? hook() : nullptr;
}

} // namespace

ReportHomeController::ReportHomeController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("report/home")));
    setTitle(QStringLiteral("报表查询"));
    setHidesBottomBarWhenPushed(true);
}

ReportHomeController::~ReportHomeController() = default;

void ReportHomeController::viewDidLoad()
{
    if (const auto &finish = ExamScreenHooks::shared().finishReportTodo)
        finish();
    HtmlBaseController::viewDidLoad();
}

void ReportHomeController::viewWillAppear(bool animated)
{
    // With the flag cleared, the call goes past HtmlBaseController straight to ViewController, so
    // the HTML screen's own work on appearing is not repeated.
    if (m_needToRefresh)
        HtmlBaseController::viewWillAppear(animated);
    else
        ViewController::viewWillAppear(animated);
}

void ReportHomeController::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    if (!bridge())
        return;
    QPointer<ReportHomeController> self(this);
    bridge()->registerHandler(QStringLiteral("onReportClick"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->onReportClick(data);
                              });
}

// The caller has to take over a screen it gets: onReportClick either pushes it or deletes it.
ViewController *ReportHomeController::reportScreen(qint64 code)
{
    switch (code) {
    case 1:
        return new ReportScoreController;
    case 2:
        return reportFromHook(ExamScreenHooks::shared().monthlyReport);
    case 3:
        return reportFromHook(ExamScreenHooks::shared().studentSelector);
    case 4:
        return new ReportLoginController;
    case 5:
        return new ReportOnlineController;
    case 6:
        return reportFromHook(ExamScreenHooks::shared().recentLoginTime);
    case 7:
        return reportFromHook(ExamScreenHooks::shared().studentSelector2);
    default:
        return nullptr;
    }
}

void ReportHomeController::onReportClick(const QVariant &code)
{
    // Only a number names a report; anything else is not a click.
    const int type = code.metaType().id();
    if (type != QMetaType::LongLong && type != QMetaType::Double && type != QMetaType::Int)
        return;
    m_needToRefresh = false;
    // Whole numbers only: 3.0 passes, while 2.5 is cut to 2 and no longer matches.
    const double number = code.toDouble();
    if (number != double(qint64(number)))
        return;
    ViewController *screen = reportScreen(qint64(number));
    if (!screen)
        return;
    // Without a navigation controller nothing would take the new screen over, so it is deleted.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}
