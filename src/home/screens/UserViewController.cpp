/*
 * Builds the profile table once, then fills it from each detail the home page manager delivers.
 * viewDidLoad creates the rows, starts the fetch and listens for signature changes; showDetail
 * writes the labels and switches the page between its own-user and read-only forms. A photo change
 * runs from actionPhotoUpdate through the sheet, the picker and compressImage to
 * updateUserAvatarWithImage, with m_uploading allowing one upload at a time. The signature is kept
 * in m_sign apart from its label, because the label may show a prompt instead.
 */
#include "home/screens/UserViewController.h"

#include "blog/data/HomeNotifications.h"
#include "core/account/AccountValues.h"
#include "core/account/AttachmentModel.h"
#include "core/account/UserDetailResInfo.h"
#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "exam/screens/GoldDetailController.h"
#include "home/screens/HomeScreenHooks.h"
#include "home/screens/PersonalParts.h"
#include "home/screens/PersonalSignEditController.h"
#include "home/screens/UserPhotoPicking.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/data/HomtPageManager.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/image/ImageCompress.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/view/ViewRoundCorner.h"

namespace {

const QString kProfilePhotoPlaceholder = QStringLiteral("Demo_Avatar");
const QString kOwnEmptySign = QStringLiteral("点击编辑签名");
const QString kOthersEmptySign = QStringLiteral("这家伙很懒什么也没留下...");
// Someone else's page has no arrows: what stood before them moves into their room.
constexpr double kOthersPhotoShift = 17;
constexpr double kOthersLabelShift = 15;

// A row's own transparent button over its whole width, named by the row's caption.
Button *profileRowButton(double height, const QString &name)
{
    auto *button = new Button(QRectF(0, 0, 375, height));
    button->setAutoresizingMask(View::FlexibleWidth);
    button->setAccessibilityLabel(name);
    return button;
}

ImageView *profileRowArrow(double height)
{
    // Centres the 16-high arrow in the row: its top is at 32 in a row 80 high and at 14 in one 44
    // high. It ends at 361, 14 short of the 375 width.
    auto *arrow = new ImageView(QRectF(345, (height - 16) / 2, 16, 16));
    arrow->setImage(Image::named(QStringLiteral("personal_arrow_right")));
    arrow->setAutoresizingMask(View::FlexibleLeftMargin);
    return arrow;
}

QString sexText(qint64 sex)
{
    // A sex that was not given leaves the label empty; Female reads "女" and every other value "男".
    if (sex == UserDetailResInfo::NotGiven)
        return QString();
    return sex == UserDetailResInfo::Female ? QStringLiteral("女") : QStringLiteral("男");
}

// "MM-dd" of a "yyyy-MM-dd" birthday; empty for anything else.
QString birthdayText(const QString &birthday)
{
    // For example, "1990-05-17" becomes "05-17". The year is never shown.
    const QDateTime date = DateFormat::dateFromString(birthday, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? DateFormat::stringWithFormat(date, QStringLiteral("MM-dd")) : QString();
}

QRectF movedRight(const QRectF &frame, double by)
{
    return frame.translated(by, 0);
}

} // namespace

UserViewController::UserViewController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
    setTitle(QStringLiteral("详细信息"));
    // Set in the constructor so that it already holds when the page is pushed.
    setHidesBottomBarWhenPushed(true);
}

UserViewController::~UserViewController() = default;

ImageView *UserViewController::ivUserPhoto() const { return m_ivUserPhoto; }
Label *UserViewController::lblLevel() const { return m_lblLevel; }
Label *UserViewController::lblSign() const { return m_lblSign; }
Label *UserViewController::lblGold() const { return m_lblGold; }
Label *UserViewController::lblUserName() const { return m_lblUserName; }
Label *UserViewController::lblBirthday() const { return m_lblBirthday; }
Label *UserViewController::lblSex() const { return m_lblSex; }
Label *UserViewController::lblAccount() const { return m_lblAccount; }
Label *UserViewController::lblDept() const { return m_lblDept; }
Label *UserViewController::lblPost() const { return m_lblPost; }
Label *UserViewController::lblPosition() const { return m_lblPosition; }
Label *UserViewController::lblPostTab() const { return m_lblPostTab; }
Label *UserViewController::lblPositionTab() const { return m_lblPositionTab; }
Button *UserViewController::btnUpload() const { return m_btnUpload; }
Button *UserViewController::btnLevel() const { return m_btnLevel; }
Button *UserViewController::btnSign() const { return m_btnSign; }

HomtPageManager *UserViewController::homePageManager() const
{
    return HomtPageManager::shareInstance();
}

void UserViewController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    // The rows must exist before the fetch below, since showDetail writes to the labels without
    // checking them and a stored answer may come early.
    buildRows();
    tableView()->setBackgroundColor(PersonalParts::tableBackground());
    tableView()->setAccessibilityLabel(title());
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    loadUserInfoData();
    QPointer<UserViewController> self(this);
    NotificationCenter::defaultCenter()->observe(this, PersonalSignChangedNotification, [self](const Notification &notice) {
        if (!self)
            return;
        // Only a page showing the current user takes the new signature. The page's id is turned
        // into a number and back, so it is compared in plain decimal form; with no current id the
        // notice is ignored.
        const QString current = PersonalParts::currentUserIdText();
        if (current.isEmpty() || current != QString::number(self->m_accountId.toLongLong()))
            return;
        // Stored as well as shown, so that opening the editor again starts from the new text.
        self->m_sign = notice.userInfo.value(QStringLiteral("sign")).toString();
        self->showSign(true);
    });
}

// Sections are fixed by number: 0 holds photo, level and signature, 1 the coins, 2 the plain
// details. numberOfRows and didSelectRow rely on section 1 being the coins, so moving rows between
// sections means changing them too.
void UserViewController::buildRows()
{
    TableViewCell *photoRow = addStaticRow(0, captionRow(QStringLiteral("头像"), 80));
    m_ivUserPhoto = new ImageView(QRectF(275, 10, 60, 60));
    m_ivUserPhoto->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivUserPhoto->setAutoresizingMask(View::FlexibleLeftMargin);
    m_ivUserPhoto->setImage(Image::named(kProfilePhotoPlaceholder));
    ViewRoundCorner::enableRoundCornerWithBorderColor(m_ivUserPhoto, QStringLiteral("#D1D4CE"), 0.5);
    m_btnUpload = profileRowButton(80, QStringLiteral("头像"));
    m_btnUpload->addTarget(this, Control::TouchUpInside, [this](Control *) { actionPhotoUpdate(); });

    TableViewCell *levelRow = addStaticRow(0, captionRow(QStringLiteral("等级"), 44));
    m_lblLevel = PersonalParts::valueLabel(QRectF(120, 0, 215, 44));
    m_btnLevel = profileRowButton(44, QStringLiteral("等级"));
    m_btnLevel->addTarget(this, Control::TouchUpInside, [this](Control *) { actionLevel(); });

    TableViewCell *signRow = addStaticRow(0, captionRow(QStringLiteral("签名"), 44));
    m_lblSign = PersonalParts::valueLabel(QRectF(80, 0, 255, 44));
    m_btnSign = profileRowButton(44, QStringLiteral("签名"));
    m_btnSign->addTarget(this, Control::TouchUpInside, [this](Control *) { actionSign(); });

    // Runs parallel to the buttons list below: entry i of both belongs to the same row, so a new
    // action row needs an entry in each.
    const QList<std::pair<TableViewCell *, View *>> actionRows{
        {photoRow, m_ivUserPhoto}, {levelRow, m_lblLevel}, {signRow, m_lblSign}};
    const QList<Button *> buttons{m_btnUpload, m_btnLevel, m_btnSign};
    for (int i = 0; i < actionRows.size(); ++i) {
        TableViewCell *row = actionRows.at(i).first;
        row->setSelectionStyle(TableViewCell::SelectionStyle::None);
        row->contentView()->addSubview(actionRows.at(i).second);
        ImageView *arrow = profileRowArrow(row->frame().height());
        row->contentView()->addSubview(arrow);
        m_arrows.append(arrow);
        // Added last, so that the transparent button lies over the value and the arrow and the
        // whole row takes the tap.
        row->contentView()->addSubview(buttons.at(i));
    }
    // Taken once the views have their first frames and before any showDetail, which works out
    // every later position from these three.
    m_photoFrame = m_ivUserPhoto->frame();
    m_levelFrame = m_lblLevel->frame();
    m_signFrame = m_lblSign->frame();

    TableViewCell *goldRow = addStaticRow(1, captionRow(QStringLiteral("金币"), 44));
    m_lblGold = PersonalParts::valueLabel(QRectF(120, 0, 215, 44));
    goldRow->contentView()->addSubview(m_lblGold);
    // This arrow stays out of m_arrows: the whole row is left out by numberOfRows when it does not
    // apply, so showDetail need not hide it. The row has no button either; its tap arrives through
    // didSelectRow.
    goldRow->contentView()->addSubview(profileRowArrow(44));
    goldRow->setAccessibilityLabel(QStringLiteral("金币"));

    // The post and position captions are the tenant's own, filled below.
    const QStringList captions{QStringLiteral("姓名"), QStringLiteral("性别"), QStringLiteral("生日"),
                               QStringLiteral("账号"), QStringLiteral("部门"), QString(), QString()};
    // The three lists are parallel. Each value entry points to a member, so the loop can store the
    // new label in it; entries 5 and 6 also have a member for the caption label, as those captions
    // are written later.
    const QList<QPointer<Label> *> values{&m_lblUserName, &m_lblSex, &m_lblBirthday, &m_lblAccount, &m_lblDept,
                                          &m_lblPost, &m_lblPosition};
    const QList<QPointer<Label> *> captionLabels{nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 &m_lblPostTab, &m_lblPositionTab};
    for (int i = 0; i < values.size(); ++i) {
        Label *caption = nullptr;
        TableViewCell *row = addStaticRow(2, captionRow(captions.at(i), 44, &caption));
        row->setSelectionStyle(TableViewCell::SelectionStyle::None);
        *values.at(i) = PersonalParts::valueLabel(QRectF(120, 0, 240, 44));
        row->contentView()->addSubview(*values.at(i));
        if (captionLabels.at(i))
            *captionLabels.at(i) = caption;
    }
    // Has to follow the loop, which creates the two caption labels this call writes to without a
    // check.
    showCaptions();
}

// Runs when the rows are built and again with each detail, so captions the session learns in
// between still reach the page. With no current user the default captions are used.
void UserViewController::showCaptions()
{
    const UserModel::Ptr user = UserModel::currentUser();
    m_lblPostTab->setText(user ? user->post_name_tab : UserModel::kDefaultPostCaption);
    m_lblPositionTab->setText(user ? user->position_name_tab : UserModel::kDefaultPositionCaption);
}

// Compares the id the page was opened with as plain text, so it has an answer before any detail
// arrives. With no current user id no page counts as the user's own, not even one opened with an
// empty id.
bool UserViewController::isOwnAccount() const
{
    const QString current = PersonalParts::currentUserIdText();
    return !current.isEmpty() && m_accountId == current;
}

// Hides the coins by reporting no rows for their section. The row itself is still built, so
// showDetail can set the coin label on any page.
int UserViewController::numberOfRows(TableView *tableView, int section)
{
    if (section == 1 && !isOwnAccount())
        return 0;
    return StaticTableController::numberOfRows(tableView, section);
}

// The gap follows the row count: 10 above a section with rows, 0 above an empty one. On someone
// else's page section 1 therefore leaves no double gap between sections 0 and 2.
std::optional<double> UserViewController::heightForHeader(TableView *tableView, int section)
{
    return numberOfRows(tableView, section) > 0 ? 10.0 : 0.0;
}

std::optional<double> UserViewController::heightForFooter(TableView *, int)
{
    return 0.0;
}

// Only the coins row acts here. The action rows in section 0 work through their own buttons, and
// the rows in section 2 do nothing.
void UserViewController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    if (indexPath.section == 1)
        actionGold();
}

// The answer is dropped when the page has gone or the detail is null, which leaves the labels as
// they were. The error callback does not touch the page, so its message appears even after the
// page has closed.
void UserViewController::loadUserInfoData()
{
    QPointer<UserViewController> self(this);
    homePageManager()->fetchHomePageDetail(
        m_accountId,
        [self](RequestOperation *, const UserDetailResInfo::Ptr &detail) {
            if (self && detail)
                self->showDetail(*detail);
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void UserViewController::showDetail(const UserDetailResInfo &detail)
{
    const QVariant id = AccountValues::idNumber(detail.user_id);
    const QString current = PersonalParts::currentUserIdText();
    // Decided by the id in the answer, not by m_accountId. If the page was opened with an empty id
    // and the answer carries the current user's, the photo, level and signature rows become
    // active, while isOwnAccount still keeps the coins row away.
    const bool ownPage = id.isValid() && !current.isEmpty() && QString::number(id.toLongLong()) == current;
    showPhoto(detail.header_url);
    m_lblLevel->setText(detail.level_name);
    m_sign = detail.personal_signature;
    showSign(ownPage);
    m_lblGold->setText(QString::number(detail.gold));
    m_lblUserName->setText(detail.person_name);
    m_lblSex->setText(sexText(detail.sex));
    m_lblAccount->setText(detail.account_code);
    m_lblDept->setText(detail.dept_name);
    m_lblPost->setText(detail.post_name);
    m_lblPosition->setText(detail.position_name);
    m_lblBirthday->setText(birthdayText(detail.birthday));
    showCaptions();

    // A stored answer and the network's may both arrive: the frames always come from the
    // layout, so the page moves once however often it is told.
    for (Button *button : {m_btnUpload.data(), m_btnLevel.data(), m_btnSign.data()})
        button->setEnabled(ownPage);
    // Arrows and buttons switch together, so a row shows an arrow only while it can be tapped.
    for (const QPointer<ImageView> &arrow : std::as_const(m_arrows))
        arrow->setHidden(!ownPage);
    // On someone else's page the photo moves from 275 to 292 and ends at 352 instead of 335; the
    // two labels end at 350 instead of 335. This takes up the room of the hidden arrows, which
    // start at 345.
    m_ivUserPhoto->setFrame(ownPage ? m_photoFrame : movedRight(m_photoFrame, kOthersPhotoShift));
    m_lblLevel->setFrame(ownPage ? m_levelFrame : movedRight(m_levelFrame, kOthersLabelShift));
    m_lblSign->setFrame(ownPage ? m_signFrame : movedRight(m_signFrame, kOthersLabelShift));
}

// Writes only the label and leaves m_sign alone, so the prompt for an empty signature is never
// taken for a real one.
void UserViewController::showSign(bool ownPage)
{
    if (!m_sign.isEmpty())
        m_lblSign->setText(m_sign);
    else
        m_lblSign->setText(ownPage ? kOwnEmptySign : kOthersEmptySign);
}

// Serves both a fresh detail and the way back after a failed upload. An empty address gives the
// placeholder; otherwise the thumbnail is loaded over it.
void UserViewController::showPhoto(const QUrl &address)
{
    if (address.isEmpty()) {
        ImageViewLoading::clear(m_ivUserPhoto);
        m_ivUserPhoto->setImage(Image::named(kProfilePhotoPlaceholder));
        return;
    }
    ImageViewLoading::setImageWithURL(m_ivUserPhoto, PhotoBrowserInputs::thumb154(address), kProfilePhotoPlaceholder);
}

// While an upload runs the tap is ignored, so the sheet does not even open.
// updateUserAvatarWithImage tests the same flag again, as it can also be called directly.
void UserViewController::actionPhotoUpdate()
{
    if (m_uploading)
        return;
    QPointer<UserViewController> self(this);
    UserPhotoPicking::chooseSource(view(), this, [self](ImagePicker::SourceType source) {
        if (self)
            self->showImagePickerViewControllerWithSoucrType(source);
    });
}

void UserViewController::showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType type)
{
    // Tested only after the choice, so the sheet offers both sources on every device and an
    // unavailable one is answered with a message before any picker is made.
    if (!ImagePicker::isSourceTypeAvailable(type)) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("您的手机暂不支持此功能"));
        return;
    }
    QPointer<UserViewController> self(this);
    // The picture is reduced here, before the upload method, which sends whatever image it is
    // given at the size it has.
    UserPhotoPicking::present(this, type, [self](const Image &picked) {
        if (self)
            self->updateUserAvatarWithImage(compressImage(picked));
    });
}

Image UserViewController::compressImage(const Image &image)
{
    return ImageCompress::imageWithScaledToSize(image, QSizeF(160, 160));
}

// Uploads the image and shows it once the upload has succeeded. Without a current user, with a
// null image or during another upload it returns silently; without a network it shows a message.
// All these checks come before the box and the flag are set, so an early return leaves nothing to
// undo.
void UserViewController::updateUserAvatarWithImage(const Image &image)
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user || image.isNull() || m_uploading)
        return;
    // Read before the upload starts, so that the failure callback can go back to the address known
    // at this point.
    const QUrl previous = user->userDetail ? user->userDetail->header_url : QUrl();
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        return;
    }
    // A clear mask keeps the page still until the photo is up; other boxes keep theirs.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show();
    VXProgressHUD::setMaskType(previousMask);
    // Both callbacks below clear the flag again if the page still exists. A further way to end the
    // upload would have to do so too, or the photo row would stay dead.
    m_uploading = true;
    QPointer<UserViewController> self(this);
    user->uploadPhotoWithImage(
        image.toImage(),
        [self, image](const std::shared_ptr<AttachmentModel> &) {
            if (self) {
                self->m_uploading = false;
                // The loader is cleared before the new image is set. That image is shown straight
                // from memory, with no download of the new address.
                ImageViewLoading::clear(self->m_ivUserPhoto);
                self->m_ivUserPhoto->setImage(image);
            }
            // The photo is the user's now, whether or not this page is still there to show it.
            NotificationCenter::defaultCenter()->post(QZNotiUserPhotoChanged, nullptr,
                                                      {{QStringLiteral("photo"), image.toImage()}});
            // Outside the check for the page, because the box with its mask was shown through the
            // shared progress display and must go even when the page has already gone.
            VXProgressHUD::dismiss();
        },
        [self, previous](RequestOperation *, const ErrorInfoPtr &error) {
            if (self) {
                self->m_uploading = false;
                // Goes through showPhoto, so a user who had no photo gets the placeholder back.
                self->showPhoto(previous);
            }
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void UserViewController::actionLevel()
{
    NavigationController *navigation = navigationController();
    const auto &open = HomeScreenHooks::shared().levelList;
    // The hook runs only when it is set and there is a navigation controller to take its page, so
    // no controller is made that nobody would own. The hook may also return null; then nothing
    // opens.
    if (ViewController *levels = navigation && open ? open() : nullptr)
        navigation->pushViewController(levels, true);
}

void UserViewController::actionGold()
{
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(new GoldDetailController, true);
}

// The edited text does not come back through this call: the page picks it up from the notification
// observed in viewDidLoad.
void UserViewController::actionSign()
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *editor = PersonalSignEditController::loadFromSB();
    // Hands over m_sign rather than the label's text, which may be the prompt "点击编辑签名". It is set
    // before the push, so the editor has it when its view appears.
    editor->setSign(m_sign);
    navigation->pushViewController(editor, true);
}
