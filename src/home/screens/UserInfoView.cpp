/*
 * Lays out the badge in code and registers a factory for it, so that it can be made by layout
 * name. The constructor only places the subviews; awakeFromNib adds the colours, the round border
 * and the tap, so a badge made with plain new lacks these until it runs. configUserInfo may be
 * called again for another user, as each call sets the photo and both texts anew.
 */
#include "home/screens/UserInfoView.h"

#include "core/account/UserDetailResInfo.h"
#include "core/session/UserModel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "toolkit/view/ViewTap.h"

namespace {

// The constant exists for its initialiser, which registers the factory during static
// initialisation.
const bool kUserInfoViewRegistered = [] {
    Xib::registerFactory(QStringLiteral("UserInfoView"), [] { return new UserInfoView; });
    return true;
}();

const QString kAvatarPlaceholder = QStringLiteral("user_default_avatar2");

} // namespace

UserInfoView::UserInfoView()
    : View(QRectF(0, 0, width, height))
{
    m_vUserAvatar = new ImageView(QRectF(0, 2, 32, 32));
    m_vUserAvatar->setContentMode(View::ContentMode::ScaleAspectFill);
    // Both texts start at 40, 8 to the right of the 32-wide photo, and are 140 wide. They span 1
    // to 19 and 20 to 35, inside the height of 36.
    m_lblUsername = new Label(QRectF(40, 1, width - 40, 18));
    m_lblUsername->setFont(Font::boldSystemFont(14));
    m_lblLevelInfo = new Label(QRectF(40, 20, width - 40, 15));
    m_lblLevelInfo->setFont(Font::systemFont(11));
    addSubview(m_vUserAvatar);
    addSubview(m_lblUsername);
    addSubview(m_lblLevelInfo);
}

UserInfoView::~UserInfoView() = default;

void UserInfoView::awakeFromNib()
{
    View::awakeFromNib();
    setupUI();
    ViewTap::addTapGesWithTarget(this, this, [this](GestureRecognizer *) { handleTapGes(); });
}

void UserInfoView::setupUI()
{
    ViewRoundCorner::enableRoundCornerBorderColor(m_vUserAvatar, QColor(93, 200, 148), 0.4);
    setBackgroundColor(Qt::transparent);
    m_lblUsername->setTextColor(Qt::white);
    m_lblLevelInfo->setTextColor(Qt::white);
}

void UserInfoView::handleTapGes()
{
    if (tapBlock) {
        // Runs a copy, so that a block which replaces or clears tapBlock does not destroy itself
        // while running.
        const auto block = tapBlock;
        block();
    }
}

void UserInfoView::configUserInfo(const std::shared_ptr<UserModel> &user)
{
    // A missing user and a user without detail both end as a null detail, so the lines below test
    // only that.
    const UserDetailResInfo::Ptr detail = user ? user->userDetail : nullptr;
    const QUrl photo = detail ? detail->header_url : QUrl();
    if (photo.isEmpty()) {
        ImageViewLoading::clear(m_vUserAvatar);
        m_vUserAvatar->setImage(Image::named(kAvatarPlaceholder));
    } else {
        ImageViewLoading::setImageWithURL(m_vUserAvatar, PhotoBrowserInputs::thumb154(photo), kAvatarPlaceholder);
    }
    m_lblUsername->setText(detail ? detail->person_name : QString());
    m_lblLevelInfo->setText(detail && !detail->level_name.isNull() ? detail->level_name : QString(""));
}
