/*
 * Shows the user's avatar, name and gender, and lets the user replace the avatar. The header is
 * filled from the login notices of UserStateObserver, which the page joins in viewDidLoad. A tap
 * on the avatar leads through the choice of source and the picker to updateUserAvatarWithImage,
 * which shows the picture at once and then uploads it. m_avatarLoad holds the one running avatar
 * download, with 0 for none, and is cancelled before another picture takes its place.
 */
#include "home/screens/UserController.h"

#include "core/account/AttachmentModel.h"
#include "core/account/UserDetailResInfo.h"
#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "home/screens/PersonalParts.h"
#include "home/screens/UserPhotoPicking.h"
#include "home/screens/UserViewController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/DrawerController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/ViewRoundCorner.h"

#include <QUrl>

namespace {

// Stands in until a picture has loaded, and stays when the address is empty or the load gives a
// null image.
const QString kOlderAvatarPlaceholder = QStringLiteral("user_default_avatar2");

} // namespace

UserController::UserController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("用户"));
}

UserController::~UserController()
{
    // Pairs with the registration in viewDidLoad, so the observer does not keep an entry for a
    // destroyed page.
    UserStateObserver::shareObserver()->removeObserver(this);
}

Button *UserController::vUserIcon() const
{
    return m_vUserIcon;
}

Label *UserController::lblName() const
{
    return m_lblName;
}

ImageView *UserController::ivGender() const
{
    return m_ivGender;
}

ImageView *UserController::ivCamera() const
{
    return m_ivCamera;
}

void UserController::viewDidLoad()
{
    ViewController::viewDidLoad();
    UserStateObserver::shareObserver()->registObserver(this);
    view()->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#12232c")));
    m_vUserIcon = new Button(QRectF(20, 30, 70, 70));
    m_vUserIcon->setImage(Image::named(kOlderAvatarPlaceholder));
    m_vUserIcon->imageView()->setContentMode(View::ContentMode::ScaleAspectFill);
    m_vUserIcon->setAccessibilityLabel(QStringLiteral("更换头像"));
    m_vUserIcon->addTarget(this, Control::TouchUpInside, [this](Control *) { updateUserIcon(); });
    // Sits over the lower right corner of the avatar: the avatar ends at (90, 100), and this badge
    // spans (68, 78) to (92, 102). It must be added after the avatar to be drawn on top, and its
    // background repeats the page colour.
    m_ivCamera = new ImageView(QRectF(68, 78, 24, 24));
    m_ivCamera->setImage(Image::named(QStringLiteral("leftIcon_camera")));
    m_ivCamera->setBackgroundColor(QColor(0x12, 0x23, 0x2c));
    m_lblName = PersonalParts::label(QRectF(105, 50, 200, 24), 18, Qt::white);
    m_ivGender = new ImageView(QRectF(310, 53, 18, 18));
    for (View *part : {static_cast<View *>(m_vUserIcon), static_cast<View *>(m_ivCamera),
                       static_cast<View *>(m_lblName), static_cast<View *>(m_ivGender)})
        view()->addSubview(part);
    ViewRoundCorner::enableRoundCornerWithBorderColor(m_vUserIcon, QStringLiteral("#3f4140"), 2.5);
    ViewRoundCorner::enableRoundCornerWithBorderColor(m_ivCamera, QStringLiteral("#3f4140"), 2.5);
}

void UserController::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &user, qint64 state)
{
    // A logout leaves the header as it is.
    if (state == Login && user)
        updateUserInfoDetail(user->userDetail);
}

void UserController::updateUserInfoDetail(const std::shared_ptr<UserDetailResInfo> &detail)
{
    // The labels and images exist only once the view has loaded, so a notice without details or
    // before that point is ignored.
    if (!detail || !isViewLoaded())
        return;
    showAvatar(detail->header_url);
    m_lblName->setText(detail->person_name);
    // Any other value leaves the gender image as it was.
    if (detail->sex == UserDetailResInfo::Male)
        m_ivGender->setImage(Image::named(QStringLiteral("leftIcon_gender_man")));
    else if (detail->sex == UserDetailResInfo::Female)
        m_ivGender->setImage(Image::named(QStringLiteral("leftIcon_gender_woman")));
}

void UserController::showAvatar(const QUrl &address)
{
    // Stops the earlier download, which could otherwise finish late and cover the newer avatar.
    if (m_avatarLoad)
        ImageLoader::shared()->cancel(m_avatarLoad);
    m_avatarLoad = 0;
    m_vUserIcon->setImage(Image::named(kOlderAvatarPlaceholder));
    if (address.isEmpty())
        return;
    QPointer<Button> icon(m_vUserIcon);
    m_avatarLoad = ImageLoader::shared()->load(address, this, nullptr, [this, icon](const QImage &image) {
        // Cleared first, so that a finished load is not cancelled later, even when its image turns
        // out to be null.
        m_avatarLoad = 0;
        if (icon && !image.isNull())
            icon->setImage(Image(image));
    });
}

void UserController::updateUserIcon()
{
    // The sheet covers the whole drawer when the page sits in one.
    DrawerController *drawer = DrawerController::drawerOf(this);
    View *origin = drawer ? drawer->view() : view();
    // The user's choice comes later, when the page may already be gone; the QPointer then reads as
    // null and the choice is dropped.
    QPointer<UserController> self(this);
    UserPhotoPicking::chooseSource(origin, this, [self](ImagePicker::SourceType source) {
        if (self)
            self->showImagePickerViewControllerWithSoucrType(source);
    });
}

void UserController::showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType type)
{
    // Checked before the picker is presented, since a device may lack a source, such as a camera.
    if (!ImagePicker::isSourceTypeAvailable(type)) {
        VXProgressHUD::showErrorWithStatus(QStringLiteral("您的手机暂不支持此功能"));
        return;
    }
    QPointer<UserController> self(this);
    UserPhotoPicking::present(this, type, [self](const Image &picked) {
        // The picture is compressed before it is handed on, so the avatar on screen and the upload
        // use the same reduced image.
        if (self)
            self->updateUserAvatarWithImage(UserViewController::compressImage(picked));
    });
}

void UserController::updateUserAvatarWithImage(const Image &image)
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user || image.isNull())
        return;
    // Tested before the avatar changes, so being offline leaves nothing to undo.
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        return;
    }
    // A download still running would replace the picked picture when it finished.
    if (m_avatarLoad)
        ImageLoader::shared()->cancel(m_avatarLoad);
    m_avatarLoad = 0;
    m_vUserIcon->setImage(image);
    QPointer<UserController> self(this);
    // Success only closes the progress box, as the picked picture is already on screen. The
    // failure handler holds the user by shared pointer, so it restores the avatar of the account
    // that started the upload.
    user->uploadPhotoWithImage(
        image.toImage(), [](const std::shared_ptr<AttachmentModel> &) { VXProgressHUD::dismiss(); },
        [self, user](RequestOperation *, const ErrorInfoPtr &error) {
            // Goes back to the address in the user's details. Without details the empty address
            // makes showAvatar leave the placeholder.
            if (self)
                self->showAvatar(user->userDetail ? user->userDetail->header_url : QUrl());
            // Outside the check, so the user learns of the failure even after leaving the page.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}
