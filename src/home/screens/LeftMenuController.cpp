/*
 * Runs the drawer menu: a header with the user's photo and names, two groups of entries and a
 * logout row. viewDidLoad registers class names by menu type, builds the static rows and starts
 * listening for session and photo changes. A tap goes from didSelectRow through the menu type to a
 * class name, then to a factory and finally to presentScreen. The header is filled by
 * getUserDetail, which each appearance calls but which fetches only while m_needUpdateUserInfo is
 * set; a session change sets that flag again.
 */
#include "home/screens/LeftMenuController.h"

#include "blog/data/HomeNotifications.h"
#include "core/account/UserDetailResInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "downloads/screens/PackDownloadController.h"
#include "exam/screens/UserCreditController.h"
#include "home/screens/CommonSettingController.h"
#include "home/screens/FeedbackController.h"
#include "home/screens/LeftMenuCell.h"
#include "home/screens/PersonalParts.h"
#include "home/screens/UserViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "report/screens/HistoryGradeController.h"
#include "report/screens/LearningPlanController.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "training/screens/OpenCourseCollectionController.h"
#include "training/screens/OpenCourseHistoryController.h"

#include <functional>

namespace {

const QString kMenuPhotoPlaceholder = QStringLiteral("user_default_avatar2");
constexpr double kMenuHeaderHeight = 110;
// The logout section comes last, so leaving it out doesn't renumber the others; its row 0 is a
// spacer, which makes the logout row 1.
constexpr int kLogoutSection = 3;
constexpr int kLogoutRow = 1;

// The screens the menu knows by class name: those with a layout of their own come from it
// (loadFromSB), the others are made plainly.
const QHash<QString, std::function<ViewController *()>> &menuScreenFactories()
{
    // A name registered in viewDidLoad needs an entry here under the same spelling, since
    // loadController quietly returns for one it can't find.
    static const QHash<QString, std::function<ViewController *()>> factories{
        {QStringLiteral("UserViewController"), [] { return static_cast<ViewController *>(UserViewController::loadFromSB()); }},
        {QStringLiteral("PackDownloadController"), [] { return static_cast<ViewController *>(PackDownloadController::loadFromSB()); }},
        {QStringLiteral("OpenCourseHistoryController"), [] { return static_cast<ViewController *>(new OpenCourseHistoryController); }},
        {QStringLiteral("OpenCourseCollectionController"), [] { return static_cast<ViewController *>(new OpenCourseCollectionController); }},
        {QStringLiteral("LearningPlanController"), [] { return static_cast<ViewController *>(LearningPlanController::loadFromSB()); }},
        {QStringLiteral("HistoryGradeController"), [] { return static_cast<ViewController *>(HistoryGradeController::loadFromSB()); }},
        {QStringLiteral("UserCreditController"), [] { return static_cast<ViewController *>(new UserCreditController); }},
        {QStringLiteral("CommonSettingController"), [] { return static_cast<ViewController *>(CommonSettingController::loadFromSB()); }},
        {QStringLiteral("FeedbackController"), [] { return static_cast<ViewController *>(FeedbackController::loadFromSB()); }},
    };
    return factories;
}

} // namespace

LeftMenuController::LeftMenuController(QObject *parent)
    : StaticTableController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("菜单"));
}

LeftMenuController::~LeftMenuController()
{
    // Pairs with registObserver in viewDidLoad, so that no session change is reported to a deleted
    // menu.
    UserStateObserver::shareObserver()->removeObserver(this);
}

ImageView *LeftMenuController::ivUserPhoto() const
{
    return m_ivUserPhoto;
}

Label *LeftMenuController::lblUserName() const
{
    return m_lblUserName;
}

Label *LeftMenuController::lblDept() const
{
    return m_lblDept;
}

void LeftMenuController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    // The position in this list is the menu type, and didSelectRow works it out from the tapped
    // row. The order must therefore match the rows in buildRows: types 0 to 5 are the first group,
    // 6 to 8 the second.
    const QStringList names{QStringLiteral("UserViewController"),          QStringLiteral("PackDownloadController"),
                            QStringLiteral("OpenCourseHistoryController"), QStringLiteral("OpenCourseCollectionController"),
                            QStringLiteral("LearningPlanController"),      QStringLiteral("HistoryGradeController"),
                            QStringLiteral("UserCreditController"),        QStringLiteral("CommonSettingController"),
                            QStringLiteral("FeedbackController")};
    for (int type = 0; type < names.size(); ++type)
        registControllerName(names.at(type), type);
    buildRows();
    // Only when the menu stands on a stack (the development list), never in the drawer.
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // Makes the first viewWillAppear fetch the details.
    m_needUpdateUserInfo = true;
    const UserModel::Ptr user = UserModel::currentUser();
    // Reads the session as it is now; later changes arrive through userStateObserver.
    m_showsLogout = user && user->isLogined();
    UserStateObserver::shareObserver()->registObserver(this);
    observeUserPhotoNotfi();
}

// Makes the rows of all four sections once, whether or not a user is signed in; numberOfSections
// decides if the logout section shows.
void LeftMenuController::buildRows()
{
    TableView *table = tableView();
    table->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#12232c")));
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(title());

    auto *header = new LeftMenuCell;
    header->setFrame(QRectF(0, 0, 280, kMenuHeaderHeight));
    // With the background hidden, a tap on the header shows no dark blue mark behind the photo and
    // names.
    header->backView()->setHidden(true);
    header->bottomLine()->setHidden(true);
    m_ivUserPhoto = new ImageView(QRectF(20, 25, 60, 60));
    m_ivUserPhoto->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivUserPhoto->setImage(Image::named(kMenuPhotoPlaceholder));
    m_lblUserName = PersonalParts::label(QRectF(95, 32, 170, 22), 17, Qt::white);
    m_lblDept = PersonalParts::label(QRectF(95, 58, 170, 18), 13, QColor(0xb4, 0xb4, 0xb4));
    for (View *part : {static_cast<View *>(m_ivUserPhoto), static_cast<View *>(m_lblUserName),
                       static_cast<View *>(m_lblDept)})
        header->contentView()->addSubview(part);
    header->setAccessibilityLabel(QStringLiteral("个人资料"));
    addStaticRow(0, header);

    // Adding, removing or moving an entry here means doing the same in viewDidLoad's name list,
    // and a changed count also alters the offset 6 in didSelectRow.
    const QList<std::pair<QString, QString>> first{
        {QStringLiteral("leftmenu_profile"), QStringLiteral("个人资料")},
        {QStringLiteral("leftmenu_download"), QStringLiteral("下载管理")},
        {QStringLiteral("leftmenu_history"), QStringLiteral("看课历史")},
        {QStringLiteral("leftmenu_favourite"), QStringLiteral("个人收藏")},
        {QStringLiteral("leftmenu_plan"), QStringLiteral("学习计划")},
        {QStringLiteral("leftmenu_grade"), QStringLiteral("历史成绩")},
    };
    const QList<std::pair<QString, QString>> second{
        {QStringLiteral("leftmenu_credit"), QStringLiteral("我的学分")},
        {QStringLiteral("leftmenu_setting"), QStringLiteral("设置")},
        {QStringLiteral("leftmenu_feedback"), QStringLiteral("意见反馈")},
    };
    for (const auto &[icon, caption] : first)
        addStaticRow(1, LeftMenuCell::row(icon, caption));
    for (const auto &[icon, caption] : second)
        addStaticRow(2, LeftMenuCell::row(icon, caption));
    // An empty row that sets the logout entry apart from the group above; taps on it are ignored.
    auto *spacer = new LeftMenuCell;
    spacer->setFrame(QRectF(0, 0, 280, 20));
    spacer->backView()->setHidden(true);
    spacer->bottomLine()->setHidden(true);
    addStaticRow(kLogoutSection, spacer);
    addStaticRow(kLogoutSection, LeftMenuCell::row(QStringLiteral("leftmenu_logout"), QStringLiteral("退出登录")));

    auto backOf = [this](int section, int row) {
        return qobject_cast<LeftMenuCell *>(staticCell(IndexPath::forRow(row, section)));
    };
    // Remembers the ends of both groups for the corner rounding in viewWillAppear. With six and
    // three entries these are rows 0 and 5 of section 1 and rows 0 and 2 of section 2.
    m_vSectionFirstRowFirst = backOf(1, 0);
    m_vSectionFirstRowLast = backOf(1, staticRowCount(1) - 1);
    m_vSectionSecondRowFirst = backOf(2, 0);
    m_vSectionSecondRowLast = backOf(2, staticRowCount(2) - 1);
}

void LeftMenuController::viewWillAppear(bool animated)
{
    StaticTableController::viewWillAppear(animated);
    // Asked on each appearance, so a fetch that failed is tried again the next time the menu
    // opens.
    getUserDetail();
    // The groups' ends keep their corners at whatever width the rows get.
    using namespace ViewRoundCorner;
    for (const QPointer<LeftMenuCell> &first : {m_vSectionFirstRowFirst, m_vSectionSecondRowFirst})
        first->setBackCorners(TopLeft | TopRight);
    for (const QPointer<LeftMenuCell> &last : {m_vSectionFirstRowLast, m_vSectionSecondRowLast})
        last->setBackCorners(BottomLeft | BottomRight);
    enableRoundCornerWithBorderColor(m_ivUserPhoto, QStringLiteral("#3f4140"), 2.5);
}

void LeftMenuController::registControllerName(const QString &className, qint64 menuType)
{
    // Registering a type a second time replaces its earlier class name.
    m_menuMapping.insert(menuType, className);
}

void LeftMenuController::loadControllerWithMenuType(qint64 menuType)
{
    // An unregistered type yields an empty name and opens nothing.
    const QString name = m_menuMapping.value(menuType);
    if (!name.isEmpty())
        loadController(name);
}

void LeftMenuController::loadController(const QString &className)
{
    const auto factory = menuScreenFactories().constFind(className);
    if (factory == menuScreenFactories().constEnd())
        return;
    presentScreen(factory.value()());
}

void LeftMenuController::presentScreen(ViewController *screen)
{
    if (!screen)
        return;
    // The menu opens the user's own profile, as the "my" tab does.
    if (auto *profile = qobject_cast<UserViewController *>(screen))
        profile->setAccountId(PersonalParts::currentUserIdText());
    presentViewController(embedInNavi(screen), true);
}

// Fetches the signed-in user's details if they are due and puts them in the header. Without a
// current user it returns and leaves the flag set, so the details are still due once there is one.
void LeftMenuController::getUserDetail()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!m_needUpdateUserInfo || !user)
        return;
    // The answer may come after the menu is gone, hence the guarded pointer.
    QPointer<LeftMenuController> self(this);
    user->fetchLoginUserDetailOnSucc(
        [self](RequestOperation *, const UserDetailResInfo::Ptr &detail) {
            if (!self)
                return;
            // Cleared only on success; after an error the next appearance asks again.
            self->m_needUpdateUserInfo = false;
            self->m_userDetail = detail;
            self->setUserSectionInfo();
            self->tableView()->reloadData();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // Captures nothing of the menu, so the error can be shown even when the menu no longer
            // exists.
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void LeftMenuController::setUserSectionInfo()
{
    // Missing details are treated like a user without a photo: the placeholder shows and both
    // labels are emptied.
    const QUrl photo = m_userDetail ? m_userDetail->header_url : QUrl();
    if (photo.isEmpty()) {
        ImageViewLoading::clear(m_ivUserPhoto);
        m_ivUserPhoto->setImage(Image::named(kMenuPhotoPlaceholder));
    } else {
        // Loads a thumbnail address derived from the photo's, with the placeholder passed along.
        ImageViewLoading::setImageWithURL(m_ivUserPhoto, PhotoBrowserInputs::thumb154(photo), kMenuPhotoPlaceholder);
    }
    m_lblUserName->setText(m_userDetail ? m_userDetail->nick_name : QString());
    m_lblDept->setText(m_userDetail ? m_userDetail->dept_name : QString());
}

void LeftMenuController::actionLogout()
{
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("退出登录?"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [](int) {
            // The user is looked up when the alert is confirmed, not when it opens, as the session
            // may have changed in between. No callbacks are passed; the menu learns of session
            // changes through userStateObserver.
            if (const UserModel::Ptr user = UserModel::currentUser())
                user->logoutOnSucc({}, {});
        },
        {});
}

// Shows a newly chosen photo straight from the notification, without another fetch of the user
// details.
void LeftMenuController::observeUserPhotoNotfi()
{
    QPointer<LeftMenuController> self(this);
    NotificationCenter::defaultCenter()->observe(this, QZNotiUserPhotoChanged, [self](const Notification &notice) {
        if (!self || !self->m_ivUserPhoto)
            return;
        const QVariant photo = notice.userInfo.value(QStringLiteral("photo"));
        ImageViewLoading::clear(self->m_ivUserPhoto);
        // Takes an Image as it is and otherwise reads a QImage; if the entry is neither, the
        // result is built from a null QImage.
        self->m_ivUserPhoto->setImage(photo.canConvert<Image>() ? photo.value<Image>() : Image(photo.value<QImage>()));
    });
}

void LeftMenuController::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    // The details shown may belong to another session, so the next appearance has to fetch them
    // again.
    m_needUpdateUserInfo = true;
    // Told before the session has ended: the state says which it is.
    m_showsLogout = state == Login;
    // The logout row comes and goes with the session.
    if (isViewLoaded())
        tableView()->reloadData();
}

int LeftMenuController::numberOfSections(TableView *)
{
    // Without a session the section is merely not counted; its cells stay built and return with
    // the next login.
    return m_showsLogout ? 4 : 3;
}

std::optional<double> LeftMenuController::heightForHeader(TableView *, int section)
{
    // The header row sits flush at the top, and the sections below it each get a gap of 15.
    return section == 0 ? 0.0 : 15.0;
}

std::optional<double> LeftMenuController::heightForFooter(TableView *, int)
{
    return 0.0;
}

void LeftMenuController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // A selected row stays dark blue, so the selection is dropped at once and the mark is gone
    // when the user returns.
    tableView->deselectRow(indexPath, true);
    switch (indexPath.section) {
    case 0:
        // Opens the same profile screen as the first entry of section 1, without going through the
        // menu types.
        presentScreen(UserViewController::loadFromSB());
        break;
    case 1:
        loadControllerWithMenuType(indexPath.row);
        break;
    case 2:
        // The second group's types follow the six of the first: row 1, the settings, becomes type
        // 7, which is registered as CommonSettingController.
        loadControllerWithMenuType(indexPath.row + 6);
        break;
    case kLogoutSection:
        if (indexPath.row == kLogoutRow)
            actionLogout();
        break;
    default:
        break;
    }
}
