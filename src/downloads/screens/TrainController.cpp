/*
 * Lays out a scrolling page with a notice row and two embedded grids, and opens the screen behind
 * each tapped item. The grids report taps by index to this page, which builds the matching screen,
 * directly or through a hook, and gives it to push. Whenever the report grid rebuilds its items,
 * its block runs reloadData, which stacks everything again from the top. The notice count is asked
 * for at each appearance, and a login rebuilds the report grid.
 */
#include "downloads/screens/TrainController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserStateObserver.h"
#include "downloads/data/SystemVersion.h"
#include "downloads/screens/DownloadScreenHooks.h"
#include "downloads/screens/PackDownloadController.h"
#include "exam/screens/RankingController.h"
#include "exam/screens/ReportHomeController.h"
#include "exam/screens/UserCreditController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

namespace {

constexpr double kTrainRowHeight = 44;
constexpr double kTrainSectionGap = 30;

Label *makeTrainLabel(View *parent, const QRectF &frame, const QString &text, double size, const char *colour)
{
    auto *label = new Label(frame);
    label->setText(text);
    label->setAccessibilityLabel(text);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(QString::fromUtf8(colour)));
    parent->addSubview(label);
    return label;
}

// Calling an empty std::function would throw, so an unset hook yields null, which push ignores.
ViewController *fromHook(const std::function<ViewController *()> &hook)
{
    return hook ? hook() : nullptr;
}

} // namespace

TrainController::TrainController(QObject *parent)
    : ViewController(parent)
{
    // What its scene sets when loaded; the hub's bar shows this title.
    setTitle(QStringLiteral("课程相关"));
    setTabBarItem(new TabBarItem(QStringLiteral("课程相关"), Image::named(QStringLiteral("tabIcon_modules")), Image(), this));
}

TrainController::~TrainController()
{
    UserStateObserver::shareObserver()->removeObserver(this);
}

void TrainController::loadView()
{
    m_scrollView = new ScrollView(QRectF(0, 0, 375, 558));
    m_scrollView->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    // The row ends at 10 + 44 = 54, where reloadData starts stacking; move or resize it only
    // together with that sum.
    auto *noticeRow = new View(QRectF(0, 10, 375, kTrainRowHeight));
    noticeRow->setBackgroundColor(Qt::white);
    noticeRow->setAutoresizingMask(View::FlexibleWidth);
    makeTrainLabel(noticeRow, QRectF(15, 0, 120, kTrainRowHeight), QStringLiteral("问答动态"), 15, "#333333");
    m_lblCountOfQANotice = makeTrainLabel(noticeRow, QRectF(140, 0, 220, kTrainRowHeight), QString(), 14, "#289b62");
    m_lblCountOfQANotice->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_scrollView->addSubview(noticeRow);
    // Both headings start at y 0 and get their real place in reloadData.
    m_lblReport = makeTrainLabel(m_scrollView, QRectF(15, 0, 200, kTrainSectionGap), QStringLiteral("学习报表"), 13, "#888888");
    m_lblFunctions = makeTrainLabel(m_scrollView, QRectF(15, 0, 200, kTrainSectionGap), QStringLiteral("常用功能"), 13, "#888888");
    setView(m_scrollView);
}

// The order matters as in UIKit: the grid becomes a child before its view is added, and is told of
// its parent afterwards.
void TrainController::embed(ViewController *grid)
{
    addChildViewController(grid);
    m_scrollView->addSubview(grid->view());
    grid->didMoveToParentViewController(this);
}

void TrainController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The destructor removes this registration.
    UserStateObserver::shareObserver()->registObserver(this);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The two grids the scene embeds, with this page as their delegate.
    m_reportController = new ReportController;
    m_reportController->setDelegate(this);
    // The guarded pointer turns null when the page is destroyed, so a late call from the block
    // does nothing.
    QPointer<TrainController> self(this);
    // Set before the grid is embedded, so that no rebuild from then on is missed. A call that
    // comes before the second grid exists is ignored by reloadData, and the call at the end of
    // this method makes up for it.
    m_reportController->setItemsChangedBlock([self] {
        if (self)
            self->reloadData();
    });
    embed(m_reportController);
    m_otherFuncController = new OtherFuncController;
    m_otherFuncController->setDelegate(this);
    embed(m_otherFuncController);
    reloadData();
}

void TrainController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    getQANoticeCount();
}

void TrainController::reloadData()
{
    // Both grids are needed, since the second one's place depends on the height of the first.
    if (!isViewLoaded() || !m_reportController || !m_otherFuncController)
        return;
    const double width = m_scrollView->bounds().width();
    // Worked example: with a report grid 100 high and a function grid 200 high, the headings land
    // at 54 and 184, the grids at 84 and 214, and the content is 424 high. With no report item its
    // heading is hidden and takes no room, so the function heading moves up to 54 and the content
    // shrinks to 294.
    double y = 10 + kTrainRowHeight;
    const double reportHeight = m_reportController->contentHeight();
    m_lblReport->setHidden(reportHeight <= 0);
    if (reportHeight > 0) {
        m_lblReport->setFrame(QRectF(15, y, 200, kTrainSectionGap));
        y += kTrainSectionGap;
    }
    // Kept shown at no height: a hidden grid would miss the appearances that rebuild it.
    m_reportController->view()->setFrame(QRectF(0, y, width, reportHeight));
    y += reportHeight;
    m_lblFunctions->setFrame(QRectF(15, y, 200, kTrainSectionGap));
    y += kTrainSectionGap;
    const double functionsHeight = m_otherFuncController->contentHeight();
    m_otherFuncController->view()->setFrame(QRectF(0, y, width, functionsHeight));
    y += functionsHeight + 10;
    m_scrollView->setContentSize(QSizeF(width, y));
}

void TrainController::getQANoticeCount()
{
    // Only a loaded page has the row that shows the count.
    const auto &ask = DownloadScreenHooks::shared().qaNoticeCount;
    if (!ask || !isViewLoaded())
        return;
    // The answer may arrive after the page has gone, so the block holds a guarded pointer instead
    // of a bare this.
    QPointer<TrainController> self(this);
    ask(
        [self](qint64 count) {
            if (!self || !self->m_lblCountOfQANotice)
                return;
            // A count of 3 gives "3条最新动态"; zero has its own wording.
            const QString text = count != 0 ? QStringLiteral("%1条最新动态").arg(count) : QStringLiteral("无最新动态");
            self->m_lblCountOfQANotice->setText(text);
            // The spoken label is a separate copy of the text, set by makeTrainLabel, and has to
            // be renewed along with it.
            self->m_lblCountOfQANotice->setAccessibilityLabel(text);
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

// Takes over the screen it is given: with no navigation controller to receive it, the screen is
// deleted here, so callers must not use it afterwards.
void TrainController::push(ViewController *screen)
{
    if (!screen)
        return;
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

void TrainController::otherFuncController(OtherFuncController *, qint64 index)
{
    // The numbers are row positions in the function grid, so a change in the order of its items
    // must be matched here. Other indexes do nothing.
    switch (index) {
    case 0: push(fromHook(DownloadScreenHooks::shared().learningPlan)); return;
    case 1:
        // Below system version 7.0 the user gets an alert and the download page is never created.
        if (!SystemVersion::isAtLeast(QStringLiteral("7.0"))) {
            AlertViewTovak::alert(QStringLiteral("此功能只支持iOS7及以上系统"));
            return;
        }
        push(PackDownloadController::loadFromSB());
        return;
    case 2: push(new RankingController); return;
    case 3: push(new UserCreditController); return;
    case 4: push(fromHook(DownloadScreenHooks::shared().historyGrade)); return;
    case 5: push(fromHook(DownloadScreenHooks::shared().myExpList)); return;
    default: return;
    }
}

void TrainController::reportController(ReportController *, qint64 index)
{
    // The report grid has at most one item, so 0 is the only index it sends.
    if (index == 0)
        push(new ReportHomeController);
}

void TrainController::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    // A login can change the report right while the page is already showing, when no new
    // appearance would refresh it. The rebuild also reaches reloadData through the grid's block.
    // The null check covers a notice that comes between registering and creating the grid.
    if (state == Login && m_reportController)
        m_reportController->loadDemoData();
}
