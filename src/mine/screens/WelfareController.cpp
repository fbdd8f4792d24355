/*
 * Shows the user's level, coins and experience above a list of daily tasks, and carries out the
 * task that is tapped. Each appearance starts two independent requests: updateUserInfo stores the
 * new details in the current user and fillUserInfo draws them, while loadData replaces m_taskArray
 * and showTaskList draws it. Signing in and taking a reward go through m_tasksInFlight, which
 * blocks a second tap until the reply, and then refresh the figures. Replies hold the controller
 * weakly, because it may be closed before they arrive.
 */
#include "mine/screens/WelfareController.h"

#include "core/account/UserDetailResInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "mine/data/EverydaTaskManager.h"
#include "mine/data/WelfareResInfo.h"
#include "mine/screens/BirthdayWishesController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/RewardController.h"
#include "mine/screens/Rule21Controller.h"
#include "mine/screens/WelfareIndexCell.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/StoryboardSegue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/view/ViewMetrics.h"

#include <cmath>

namespace {

constexpr double kWelfareHeaderHeight = 150;
constexpr double kWelfareExpTrackWidth = 200;
const QString kBirthdaySegue = QStringLiteral("BirthdaySegue");
const QString kTakeRewardSegue = QStringLiteral("TakeRewradSegue");

// Used for what the user tapped, signing in and taking a reward; the refreshes that run by
// themselves use the throttled one below.
void showWelfareErrorNow(RequestOperation *, const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
}

void showWelfareErrorThrottled(RequestOperation *, const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
}

Button *welfareHeaderButton(const QRectF &frame, const QString &title)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(Font::systemFont(13));
    button->setBackgroundColor(QColor(255, 255, 255, 50));
    // Half the height makes the ends full half circles: 16 for the 32 point buttons of this page.
    button->setCornerRadius(frame.height() / 2);
    button->setAccessibilityLabel(title);
    return button;
}

} // namespace

WelfareController::WelfareController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("每日任务"));
    setHidesBottomBarWhenPushed(true);
}

WelfareController::~WelfareController() = default;

TableView *WelfareController::myTableView() const { return m_myTableView; }
ImageView *WelfareController::ivHead() const { return m_ivHead; }
Label *WelfareController::lblName() const { return m_lblName; }
ImageView *WelfareController::ivGoldCoin() const { return m_ivGoldCoin; }
Label *WelfareController::lblLevel() const { return m_lblLevel; }
Label *WelfareController::lblGold() const { return m_lblGold; }
View *WelfareController::vCurrentExpProgress() const { return m_vCurrentExpProgress; }
Label *WelfareController::lblCurrentExp() const { return m_lblCurrentExp; }
View *WelfareController::vNoTask() const { return m_vNoTask; }
Button *WelfareController::btnBirthday() const { return m_btnBirthday; }
Button *WelfareController::btnReward() const { return m_btnReward; }

void WelfareController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(MineParts::tableBackground());

    auto *header = new View(QRectF(0, 0, 375, kWelfareHeaderHeight));
    header->setBackgroundColor(QColor(40, 155, 98));
    header->setAutoresizingMask(View::FlexibleWidth);
    m_ivHead = new ImageView(QRectF(15, 15, 60, 60));
    m_ivHead->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivHead->setClipsToBounds(true);
    m_ivHead->setCornerRadius(30);
    m_lblName = MineParts::label(QRectF(88, 16, 200, 22), 17, Qt::white, true);
    m_lblLevel = MineParts::label(QRectF(88, 44, 150, 18), 13, Qt::white);
    m_lblGold = MineParts::label(QRectF(290, 44, 70, 18), 13, Qt::white);
    m_lblGold->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ivGoldCoin = new ImageView(Image::named(QStringLiteral("qa_space_coin")));
    m_ivGoldCoin->setFrame(QRectF(271, 45, 16, 16));
    m_vExpTrack = new View(QRectF(88, 70, kWelfareExpTrackWidth, 8));
    m_vExpTrack->setBackgroundColor(QColor(255, 255, 255, 70));
    m_vExpTrack->setCornerRadius(4);
    // Same frame as the track and added to the header after it, so it covers the track at full
    // width and uncovers its right part as it shrinks. Its width here is also what viewDidLoad
    // records as the full length.
    m_vCurrentExpProgress = new View(QRectF(88, 70, kWelfareExpTrackWidth, 8));
    m_vCurrentExpProgress->setBackgroundColor(QColor(255, 214, 0));
    m_vCurrentExpProgress->setCornerRadius(4);
    m_lblCurrentExp = MineParts::label(QRectF(294, 65, 70, 18), 12, Qt::white);
    m_btnBirthday = welfareHeaderButton(QRectF(15, 104, 165, 32), QStringLiteral("生日祝福"));
    m_btnReward = welfareHeaderButton(QRectF(195, 104, 165, 32), QStringLiteral("领取奖励"));
    for (View *view : {static_cast<View *>(m_ivHead), static_cast<View *>(m_lblName), static_cast<View *>(m_lblLevel),
                       static_cast<View *>(m_lblGold), static_cast<View *>(m_ivGoldCoin), m_vExpTrack.data(),
                       m_vCurrentExpProgress.data(), static_cast<View *>(m_lblCurrentExp),
                       static_cast<View *>(m_btnBirthday), static_cast<View *>(m_btnReward)})
        header->addSubview(view);
    root->addSubview(header);

    m_myTableView = new TableView(QRectF(0, kWelfareHeaderHeight, 375, 603 - kWelfareHeaderHeight));
    m_myTableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_myTableView->setBackgroundColor(MineParts::tableBackground());
    m_myTableView->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    m_myTableView->setAccessibilityLabel(QStringLiteral("任务列表"));
    m_myTableView->registerNib(TableView::nibOfClass<WelfareIndexCell>(), WelfareIndexCell::kIdentifier);
    root->addSubview(m_myTableView);

    setView(root);
}

void WelfareController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_taskArray.clear();
    // Must be read before fillUserInfo first changes the bar. Scaling from the current width
    // instead would shrink it again at each refresh: at a quarter full, 200 would become 50 and
    // then 12.5.
    m_originalExpProgressWidth = m_vCurrentExpProgress->bounds().width();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    QPointer<WelfareController> self(this);
    // The callback is kept by the table's refresh header, so it checks that the controller still
    // exists.
    TableViewZBRefreshExtend::addHeaderOnCallback(m_myTableView, [self] {
        if (!self)
            return;
        self->loadData();
        // Closed as soon as the request has been started; it does not wait for the reply, so a
        // failed request cannot leave it open.
        ScrollViewRefresh::headerEndRefreshing(self->m_myTableView);
    });
    // Attaches handlers to the two header buttons, so it has to come after loadView has created
    // them.
    registerSegues();
    // Shows the details already stored with the user, so the header is not blank while
    // viewWillAppear fetches newer ones.
    fillUserInfo();
}

// Sets up both header buttons: a tap performs a segue by identifier, the registered factory makes
// the page, and the prepare step below hands it this controller as delegate.
void WelfareController::registerSegues()
{
    StoryboardSegue::registerSegue(this, kBirthdaySegue, [] { return BirthdayWishesController::loadFromSB(); });
    StoryboardSegue::registerSegue(this, kTakeRewardSegue, [] { return RewardController::loadFromSB(); });
    QPointer<WelfareController> self(this);
    StoryboardSegue::setPrepareForSegue(this, [self](StoryboardSegue &segue, QObject *) {
        // Runs when a segue is performed; the type of the destination decides what it is given.
        if (!self)
            return;
        if (auto *wishes = qobject_cast<BirthdayWishesController *>(segue.destinationViewController())) {
            // The index is declared but not loaded: without it there are no new wishes to show.
            wishes->hasNewBless = self->m_welfareIndexResInfo && self->m_welfareIndexResInfo->hasNewBless;
            wishes->setDelegate(self);
        } else if (auto *rewards = qobject_cast<RewardController *>(segue.destinationViewController())) {
            rewards->setDelegate(self);
        }
    });
    m_btnBirthday->addTarget(this, Control::TouchUpInside, [this](Control *sender) {
        StoryboardSegue::performSegueWithIdentifier(this, kBirthdaySegue, sender);
    });
    m_btnReward->addTarget(this, Control::TouchUpInside, [this](Control *sender) {
        StoryboardSegue::performSegueWithIdentifier(this, kTakeRewardSegue, sender);
    });
}

void WelfareController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    updateUserInfo();
    loadData();
}

// Length of the filled part of the experience bar: with a track of 200, 50 of 200 experience gives
// 50 points. A maximum of 0 or less has no meaningful share, so the bar is shown full and the
// division by zero is avoided.
double WelfareController::expProgressWidth(double trackWidth, qint64 exp, qint64 maxExp)
{
    if (maxExp <= 0)
        return trackWidth;
    return trackWidth * double(exp) / double(maxExp);
}

void WelfareController::fillUserInfo()
{
    const UserModel::Ptr user = UserModel::currentUser();
    const UserDetailResInfo::Ptr detail = user ? user->userDetail : nullptr;
    // m_lblName is null until loadView has run, so this also covers a call that comes before the
    // view exists.
    if (!detail || !m_lblName)
        return;
    ImageViewLoading::setImageWithURL(m_ivHead, detail->header_url, QStringLiteral("user_default_avatar2"));
    m_lblName->setText(detail->person_name);

    // The coins keep their right edge; the coin icon and the level make room for them.
    const double goldRight = ViewMetrics::right(m_lblGold);
    // Example for the steps below: the label's right edge is at 360. If the text needs 48 points
    // it starts at 312, the 16 point icon spans 293 to 309, and the level, starting at 88, gets
    // 293 - 5 - 88 = 200 points.
    m_lblGold->setText(QStringLiteral("%1金币").arg(detail->gold));
    // The huge width limit lets the text report its natural length on one line instead of being
    // fitted to the label's present width.
    const QSizeF fitted = m_lblGold->sizeThatFits(QSizeF(1e6, m_lblGold->bounds().height()));
    ViewMetrics::setWidth(m_lblGold, fitted.width());
    // The right edge was saved before the width changed, because setting the width moves it. The
    // icon is placed from the label and the level from the icon, so this order matters.
    ViewMetrics::setRight(m_lblGold, goldRight);
    ViewMetrics::setRight(m_ivGoldCoin, ViewMetrics::left(m_lblGold) - 3);
    // A very long coin text could push the icon past the start of the level; the width then stops
    // at 0 instead of turning negative.
    ViewMetrics::setWidth(m_lblLevel, std::max(0.0, ViewMetrics::left(m_ivGoldCoin) - 5 - ViewMetrics::left(m_lblLevel)));
    m_lblLevel->setText(detail->level_name);

    ViewMetrics::setWidth(m_vCurrentExpProgress,
                          expProgressWidth(m_originalExpProgressWidth, detail->exp, detail->max_exp));
    m_lblCurrentExp->setText(QStringLiteral("%1/%2").arg(detail->exp).arg(detail->max_exp));
}

void WelfareController::updateUserInfo()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return;
    QPointer<WelfareController> self(this);
    // The reply holds the user strongly and the page weakly: the details are stored and saved even
    // when the page has been closed, and just the drawing is skipped.
    user->fetchLoginUserDetailOnSucc(
        [self, user](RequestOperation *, const UserDetailResInfo::Ptr &detail) {
            // Stored before fillUserInfo runs, since that method takes no argument and reads the
            // details from the current user.
            user->userDetail = detail;
            user->save();
            if (self)
                self->fillUserInfo();
        },
        showWelfareErrorThrottled);
}

void WelfareController::loadData()
{
    QPointer<WelfareController> self(this);
    EverydaTaskManager::fetchEverydayTaskListOnSuccess(
        [self](const QList<EverydayTaskModel::Ptr> &tasks) {
            if (!self)
                return;
            // The new list replaces the old one as a whole. When the request fails, the rows
            // already shown stay.
            self->m_taskArray = tasks;
            // Null entries are dropped here because cellForRow and didSelectRow dereference the
            // tasks without checking them.
            self->m_taskArray.removeAll(EverydayTaskModel::Ptr());
            self->showTaskList();
        },
        showWelfareErrorThrottled);
}

// Redraws the table from m_taskArray and switches between the rows and the empty hint. Call it
// after a change to the array, as loadData and takeRewardWithEverydayTask do; otherwise the table
// and the array disagree on the number of rows.
void WelfareController::showTaskList()
{
    m_myTableView->reloadData();
    if (m_taskArray.isEmpty()) {
        // Under an empty list, below the picture and the words of the empty hint; the table
        // lets go of it when the list fills again.
        m_vNoTask = new View(QRectF(0, 0, 375, 20));
        m_myTableView->setTableFooterView(m_vNoTask);
        TableViewHelper::showIfNoDataWithImage(m_myTableView, Image::named(QStringLiteral("icon_no_task")),
                                               QStringLiteral("任务都完成咯\n明天再来看看吧"));
    } else {
        // Undoes both things the empty branch set up, the hint and the footer, so neither stays
        // visible beside the tasks.
        TableViewHelper::resetNoDataHint(m_myTableView);
        m_myTableView->setTableFooterView(nullptr);
        // The QPointer is null if no empty list was shown yet or the footer has already been
        // destroyed.
        if (m_vNoTask)
            m_vNoTask->setHidden(true);
    }
}

int WelfareController::numberOfSections(TableView *)
{
    // No section at all for an empty list, so the "任务列表" header disappears too and leaves the room
    // to the empty hint.
    return m_taskArray.isEmpty() ? 0 : 1;
}

int WelfareController::numberOfRows(TableView *, int)
{
    return int(m_taskArray.size());
}

TableViewCell *WelfareController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<WelfareIndexCell *>(tableView->dequeueReusableCell(WelfareIndexCell::kIdentifier, indexPath));
    if (indexPath.row < 0 || indexPath.row >= m_taskArray.size())
        return cell;
    const EverydayTaskModel::Ptr &task = m_taskArray.at(indexPath.row);
    cell->setupCellWithEveryTaskModel(*task);
    // Compares shared pointers, so it tests for the same object and not for equal content. Of
    // three tasks the first gets (true, false), the middle (false, false) and the last (false,
    // true); a single task gets (true, true).
    cell->configBorderCorner(task == m_taskArray.first(), task == m_taskArray.last());
    return cell;
}

std::optional<double> WelfareController::heightForRow(TableView *, const IndexPath &)
{
    return WelfareIndexCell::rowHeight;
}

std::optional<double> WelfareController::heightForHeader(TableView *, int)
{
    return kTaskSectionHeaderHeight;
}

View *WelfareController::viewForHeader(TableView *, int)
{
    auto *header = new View(QRectF(0, 0, 320, kTaskSectionHeaderHeight));
    header->setBackgroundColor(QColor(235, 235, 241));
    auto *label = new Label(QRectF(3, 0, 100, kTaskSectionHeaderHeight));
    label->setText(QStringLiteral("任务列表"));
    label->setTextColor(QColor::fromRgbF(0.1f, 0.1f, 0.1f));
    label->setBackgroundColor(Qt::transparent);
    header->addSubview(label);
    return header;
}

// Chooses by the task's action: sign in, open a page, or collect the reward. The two page actions
// need a navigation controller and do nothing without one; other actions are ignored.
void WelfareController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_taskArray.size())
        return;
    // A copy of the pointer, not a reference into m_taskArray, so the task stays alive if the list
    // is replaced while its action runs.
    const EverydayTaskModel::Ptr task = m_taskArray.at(indexPath.row);
    switch (task->action) {
    case EverydayTaskModel::SignIn:
        siginWithTask(task);
        break;
    case EverydayTaskModel::BirthdayWishes:
        if (NavigationController *navigation = navigationController())
            navigation->pushViewController(BirthdayWishesController::loadFromSB(), true);
        break;
    case EverydayTaskModel::Rule21:
        if (NavigationController *navigation = navigationController())
            navigation->pushViewController(Rule21Controller::loadFromSB(), true);
        break;
    case EverydayTaskModel::TakeReward:
        takeRewardWithEverydayTask(task);
        break;
    default:
        break;
    }
}

void WelfareController::siginWithTask(const EverydayTaskModel::Ptr &task)
{
    const UserModel::Ptr user = UserModel::currentUser();
    // A task still in flight is ignored, so repeated taps send one sign-in until the reply has
    // come.
    if (!user || !task || m_tasksInFlight.contains(task.get()))
        return;
    // Stored as a bare address for comparison. Both callbacks capture the shared pointer, so the
    // task outlives its entry and the address cannot pass to another task meanwhile.
    m_tasksInFlight.append(task.get());
    QPointer<WelfareController> self(this);
    user->signInOnSucc(
        [self, task](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            self->m_tasksInFlight.removeAll(task.get());
            // Takes the figures from the captured task, because m_taskArray may have been reloaded
            // since the tap.
            self->showSuccessTakeReward(*task);
            self->updateUserInfo();
            // The row is not removed here; the fresh list from the server decides whether the
            // sign-in task is still shown.
            self->loadData();
        },
        [self, task](RequestOperation *operation, const ErrorInfoPtr &error) {
            // Released on failure too, or the task could not be tapped again. The error is shown
            // even when the page is gone.
            if (self)
                self->m_tasksInFlight.removeAll(task.get());
            showWelfareErrorNow(operation, error);
        });
}

// Collects a task's reward with the same in-flight guard as siginWithTask. On success it removes
// the row itself and asks for new user figures, without fetching the list again.
void WelfareController::takeRewardWithEverydayTask(const EverydayTaskModel::Ptr &task)
{
    if (!task || m_tasksInFlight.contains(task.get()))
        return;
    m_tasksInFlight.append(task.get());
    QPointer<WelfareController> self(this);
    EverydaTaskManager::takeWelfareWithParam(
        task->param,
        [self, task] {
            if (!self)
                return;
            self->m_tasksInFlight.removeAll(task.get());
            self->showSuccessTakeReward(*task);
            // The row goes at once, before the user's new figures arrive.
            self->m_taskArray.removeAll(task);
            self->showTaskList();
            self->updateUserInfo();
        },
        [self, task](RequestOperation *operation, const ErrorInfoPtr &error) {
            if (self)
                self->m_tasksInFlight.removeAll(task.get());
            showWelfareErrorNow(operation, error);
        });
}

// Leaves out figures that are 0 or less: exp 10 and gold 5 give "奖励经验 10金币 5", gold 5 alone gives
// "奖励金币 5", and with neither just "奖励" remains.
QString WelfareController::rewardMessage(const EverydayTaskModel &task)
{
    QString message = QStringLiteral("奖励");
    if (task.exp > 0)
        message += QStringLiteral("经验 %1").arg(task.exp);
    if (task.gold > 0)
        message += QStringLiteral("金币 %1").arg(task.gold);
    return message;
}

void WelfareController::showSuccessTakeReward(const EverydayTaskModel &task)
{
    auto *alert = new AlertView(QStringLiteral("完成任务"), rewardMessage(task), QStringLiteral("确定"));
    alert->show();
}

void WelfareController::didReadNewBlessInBirthdayWishesController(BirthdayWishesController *)
{
    // Clears the local flag, so the next segue to the wishes passes hasNewBless as false. Without
    // an index there is nothing to clear, and the segue passes false anyway.
    if (m_welfareIndexResInfo)
        m_welfareIndexResInfo->hasNewBless = false;
}

void WelfareController::didTakeAllRewardInReawrdController(RewardController *)
{
    // The reward page's counterpart: it clears hasNewWelfare and leaves hasNewBless alone.
    if (m_welfareIndexResInfo)
        m_welfareIndexResInfo->hasNewWelfare = false;
}
