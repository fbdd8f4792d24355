/*
 * Builds the settings page as fixed rows plus a header with two switches, and carries out what
 * they ask for. The switches read their first state from the shared update manager and the course
 * hooks, and write changes back there. Rows are told apart by number in didSelectRow, which opens
 * a screen, checks for an update, shares or logs out. The update check runs in two ways, quietly
 * when the page loads and with progress and alerts when the row is tapped, and both write their
 * result through showNewVersion.
 */
#include "home/screens/CommonSettingController.h"

#include "core/config/AppConfig.h"
#include "core/config/AppInfo.h"
#include "core/config/QZCustomConfig.h"
#include "core/hooks/CourseHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "core/update/CheckUpdateManager.h"
#include "home/screens/EditPwdController.h"
#include "home/screens/FeedbackController.h"
#include "home/screens/PersonalParts.h"
#include "home/screens/ProductIntroductionController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/photo/PhotoShareChooser.h"

#include <QPointer>

namespace {

constexpr double kSettingRowHeight = 44;

// Adds the value label to the row's content view, which holds it from then on; the caller just
// keeps the pointer to set its text.
Label *settingValue(TableViewCell *row, double left, double width)
{
    Label *value = PersonalParts::valueLabel(QRectF(left, 0, width, kSettingRowHeight));
    row->contentView()->addSubview(value);
    return value;
}

} // namespace

CommonSettingController::CommonSettingController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
    setTitle(QStringLiteral("设置"));
    setHidesBottomBarWhenPushed(true);
}

CommonSettingController::~CommonSettingController() = default;

Switch *CommonSettingController::updateCheckSwitch() const
{
    return m_updateCheckSwitch;
}

Switch *CommonSettingController::swhWifiAutoDownload() const
{
    return m_swhWifiAutoDownload;
}

Label *CommonSettingController::versionLabel() const
{
    return m_versionLabel;
}

Label *CommonSettingController::lblName() const
{
    return m_lblName;
}

Label *CommonSettingController::lblNewVersion() const
{
    return m_lblNewVersion;
}

// The order matters: the header creates the switches, the rows must exist before labels are put in
// them, and the calls at the end fill those labels.
void CommonSettingController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(PersonalParts::tableBackground());
    table->setAccessibilityLabel(title());
    ViewControllerAutoBackBarItem::enableAutoBack(this);

    // The actions go by row number alone, so every actionable row is a row of one section;
    // the switches, which a tap on their row does not work, stand above it.
    table->setTableHeaderView(buildSwitches());
    // The position in this list is the row number, so it has to agree with the row constants used
    // here and in didSelectRow. The two empty captions belong to the name and logout rows, which
    // get labels of their own below.
    const QStringList captions{QStringLiteral("产品介绍"), QStringLiteral("修改密码"), QString(),
                               QStringLiteral("检查更新"), QStringLiteral("意见反馈"), QStringLiteral("分享给同事"),
                               QString()};
    for (int row = 0; row < captions.size(); ++row) {
        TableViewCell *cell = addStaticRow(0, captionRow(captions.at(row), kSettingRowHeight));
        // The arrow marks rows that lead somewhere; the name row does nothing and logging out
        // opens no screen.
        if (row != NameRow && row != LogoutRow)
            cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        cell->setAccessibilityLabel(captions.at(row));
    }
    TableViewCell *nameRow = staticCell(IndexPath::forRow(NameRow, 0));
    // didSelectRow has no case for this row, so it should not light up under a tap either.
    nameRow->setSelectionStyle(TableViewCell::SelectionStyle::None);
    m_lblName = PersonalParts::label(QRectF(15, 0, 200, kSettingRowHeight), 16, PersonalParts::darkText());
    nameRow->contentView()->addSubview(m_lblName);
    // Starts where the name label ends, at 15 + 200, and stops at 360, which leaves a margin of 15
    // in a 375 wide row.
    m_versionLabel = settingValue(nameRow, 215, 145);
    // Ends at 335 rather than 360, leaving room for the arrow of this row.
    m_lblNewVersion = settingValue(staticCell(IndexPath::forRow(CheckUpdateRow, 0)), 120, 215);
    TableViewCell *logoutRow = staticCell(IndexPath::forRow(LogoutRow, 0));
    Label *logout = PersonalParts::label(QRectF(0, 0, 375, kSettingRowHeight), 16, QColor(0xe8, 0x4e, 0x4c));
    logout->setAutoresizingMask(View::FlexibleWidth);
    logout->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    logout->setText(QStringLiteral("退出登录"));
    logoutRow->contentView()->addSubview(logout);
    // The loop gave this row an empty accessibility label, so it is set again from the visible
    // text.
    logoutRow->setAccessibilityLabel(logout->text());

    // The stored value is set before the handler is attached, so that filling in the switch is not
    // taken for a change by the user. The same holds for the Wi-Fi switch.
    m_updateCheckSwitch->setOn(CheckUpdateManager::shareManager()->shouldCheckUpdateOnLaunch());
    m_updateCheckSwitch->addTarget(this, Control::ValueChanged, [this](Control *) {
        swithUpdatCheckOnLaunck(m_updateCheckSwitch->isOn());
    });
    m_swhWifiAutoDownload->setOn(CourseHooks::shared().callWifiAutoDownload());
    m_swhWifiAutoDownload->addTarget(this, Control::ValueChanged, [this](Control *) {
        switchWifiAutoDownload(m_swhWifiAutoDownload->isOn());
    });
    setupVersionInfo();
    setupNameInfo();
    // Comes last because its answer is written into the version label created above.
    checkUpdateAuto();
}

// Creates both switches as well as the view, so it must run before their state is set. The height
// is 2 × 44 + 30 = 118: a white group of 88 with 15 above and below.
View *CommonSettingController::buildSwitches()
{
    auto *header = new View(QRectF(0, 0, 375, 2 * kSettingRowHeight + 30));
    header->setAutoresizingMask(View::FlexibleWidth);
    auto *group = new View(QRectF(0, 15, 375, 2 * kSettingRowHeight));
    group->setBackgroundColor(Qt::white);
    group->setAutoresizingMask(View::FlexibleWidth);
    header->addSubview(group);
    m_updateCheckSwitch = switchRow(group, 0, QStringLiteral("启动时检查更新"));
    // A half point line on the lower edge of the first row, at 43.5, indented like the captions.
    group->addSubview(PersonalParts::line(QRectF(15, kSettingRowHeight - 0.5, 360, 0.5)));
    m_swhWifiAutoDownload = switchRow(group, kSettingRowHeight, QStringLiteral("Wi-Fi下自动下载"));
    return header;
}

Switch *CommonSettingController::switchRow(View *group, double top, const QString &caption)
{
    Label *title = PersonalParts::label(QRectF(15, top, 250, kSettingRowHeight), 16, PersonalParts::darkText());
    title->setText(caption);
    group->addSubview(title);
    // Half of the height left over goes above the switch, which centres it in its row.
    auto *toggle = new Switch(QRectF(309, top + (kSettingRowHeight - Switch::defaultHeight) / 2, Switch::defaultWidth,
                                     Switch::defaultHeight));
    toggle->setAutoresizingMask(View::FlexibleLeftMargin);
    toggle->setAccessibilityLabel(caption);
    group->addSubview(toggle);
    return toggle;
}

void CommonSettingController::setupVersionInfo()
{
    m_versionLabel->setText(QStringLiteral("V%1").arg(AppInfo::shortVersion()));
}

void CommonSettingController::setupNameInfo()
{
    m_lblName->setText(AppInfo::displayName());
}

void CommonSettingController::swithUpdatCheckOnLaunck(bool on)
{
    CheckUpdateManager::shareManager()->setShouldCheckUpdateOnLaunch(on);
}

// Stores the choice, and when it is turned on while Wi-Fi is in use also asks for the courses to
// be resumed. Turned on over a mobile network it is just stored. Each hook may be empty and is
// tested before the call.
void CommonSettingController::switchWifiAutoDownload(bool on)
{
    const CourseHooks &hooks = CourseHooks::shared();
    if (hooks.setWifiAutoDownload)
        hooks.setWifiAutoDownload(on);
    // Turning it off leaves running downloads as they are.
    if (on && AppConfig::sharedConfig()->isWifi() && hooks.resumeAllCourse)
        hooks.resumeAllCourse();
}

// The version text is used just when there is a newer one, so callers may pass an empty string
// otherwise.
void CommonSettingController::showNewVersion(bool hasNewVersion, const QString &version)
{
    if (hasNewVersion) {
        m_lblNewVersion->setText(QStringLiteral("最新版本 V%1").arg(version));
        m_lblNewVersion->setTextColor(AppColor::colorWithHexString(QStringLiteral("#f4692c")));
    } else {
        m_lblNewVersion->setText(QStringLiteral("已是最新"));
        m_lblNewVersion->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8d")));
    }
}

// Shows no progress and no alert; the label in the update row is all that changes.
void CommonSettingController::checkUpdateAuto()
{
    // The answer can arrive after the page has been closed, so the handlers test this pointer
    // before touching the label.
    QPointer<CommonSettingController> self(this);
    CheckUpdateManager::shareManager()->checkUpdateManual(
        [self](const CheckUpdateResInfo::Ptr &answer) {
            // An answer may be null, which counts as no new version.
            if (self)
                self->showNewVersion(answer && answer->hasNewVersion, answer ? answer->versionString : QString());
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            if (self)
                self->showNewVersion(false, QString());
        });
}

// Started by a tap, so the user is told about each outcome. Without a network it stops before any
// progress is shown.
void CommonSettingController::checkUpdateManual()
{
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        return;
    }
    VXProgressHUD::show(QStringLiteral("正在检查更新"));
    QPointer<CommonSettingController> self(this);
    CheckUpdateManager::shareManager()->checkUpdateManual(
        [self](const CheckUpdateResInfo::Ptr &answer) {
            // Dismissed before the page is tested, or the progress display would stay up if the
            // user had left the page meanwhile.
            VXProgressHUD::dismiss();
            if (!self)
                return;
            const bool hasNewVersion = answer && answer->hasNewVersion;
            // The alerts come from the shared manager, but are shown just while this page still
            // exists.
            if (hasNewVersion)
                CheckUpdateManager::shareManager()->showNewVersionAlert();
            else
                CheckUpdateManager::shareManager()->showNotNewVersionAlert();
            self->showNewVersion(hasNewVersion, answer ? answer->versionString : QString());
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // The message takes the place of the progress display, and the label keeps the text it
            // had.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void CommonSettingController::showShareActivity()
{
    PhotoShareChooser::presentText(QZCustomConfig::ShareWords(), view(), this, {});
}

// Asks first. The handler holds no pointer to this page and looks up the user when it runs; with
// nobody signed in it does nothing.
void CommonSettingController::actionLogout()
{
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("退出登录?"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [](int) {
            if (const UserModel::Ptr user = UserModel::currentUser())
                user->logoutOnSucc({}, {});
        },
        {});
}

// Takes over the screen it is given. With no navigation controller to receive it, the screen is
// deleted here, since the callers keep no pointer to it.
void CommonSettingController::push(ViewController *screen)
{
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

// Deselects first, so the row is not still highlighted when the user comes back from a pushed
// screen. The section is not looked at, which works because the rows are all added to section 0.
void CommonSettingController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    switch (indexPath.row) {
    case ProductIntroductionRow:
        push(ProductIntroductionController::loadFromSB());
        break;
    case PasswordRow:
        push(EditPwdController::loadFromSB());
        break;
    case CheckUpdateRow:
        checkUpdateManual();
        break;
    case FeedbackRow:
        push(FeedbackController::loadFromSB());
        break;
    case ShareRow:
        showShareActivity();
        break;
    case LogoutRow:
        actionLogout();
        break;
    default:
        break;
    }
}
