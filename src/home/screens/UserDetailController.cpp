/*
 * Shows a grouped table with avatar, name and post rows in section 0 and a logout row in section
 * 1, all built once in viewDidLoad. Taps reach the action methods through button closures. Editing
 * the avatar runs from the sheet opened by actionEditAvatar, through one of the two delegate
 * calls, to pickFrom; the picked picture then goes through compressImage into the image view. The
 * views are held by QPointer, so the callback that arrives after the picker can tell whether they
 * still exist.
 */
#include "home/screens/UserDetailController.h"

#include "core/session/UserModel.h"
#include "home/screens/PersonalParts.h"
#include "home/screens/UserPhotoPicking.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerBackground.h"
#include "toolkit/controller/ViewControllerLeftDrawButton.h"
#include "toolkit/dialog/AvatarChooseView.h"
#include "toolkit/image/ImageCompress.h"
#include "toolkit/view/ViewRoundCorner.h"

UserDetailController::UserDetailController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
    setTitle(QStringLiteral("个人信息"));
}

UserDetailController::~UserDetailController() = default;

ImageView *UserDetailController::vUserAvatar() const
{
    return m_vUserAvatar;
}

Label *UserDetailController::lblUserName() const
{
    return m_lblUserName;
}

Label *UserDetailController::lblpost() const
{
    return m_lblpost;
}

void UserDetailController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    ViewControllerLeftDrawButton::setupLeftMenuButton(this);
    ViewControllerBackground::setupNavBackground(this);
    ViewControllerBackground::setNavTranslucent(this);
    TableView *table = tableView();
    table->setAccessibilityLabel(title());
    table->setBackgroundView(ViewControllerBackground::backgroundImageView(this));

    TableViewCell *avatarRow = addStaticRow(0, captionRow(QStringLiteral("头像"), 80));
    avatarRow->setSelectionStyle(TableViewCell::SelectionStyle::None);
    // On a 375-wide row the avatar spans 210 to 270 and the button below 285 to 360, which leaves
    // 15 between them and 15 at the edge. The flexible left margin on both keeps these distances
    // from the right side when the row is wider.
    m_vUserAvatar = new ImageView(QRectF(210, 10, 60, 60));
    m_vUserAvatar->setContentMode(View::ContentMode::ScaleAspectFill);
    m_vUserAvatar->setImage(Image::named(QStringLiteral("user_default_avatar2")));
    m_vUserAvatar->setAutoresizingMask(View::FlexibleLeftMargin);
    avatarRow->contentView()->addSubview(m_vUserAvatar);
    auto *edit = new Button(QRectF(285, 25, 75, 30));
    edit->setAutoresizingMask(View::FlexibleLeftMargin);
    edit->setTitle(QStringLiteral("编辑头像"));
    edit->setTitleColor(QColor(0x28, 0x9b, 0x62));
    edit->addTarget(this, Control::TouchUpInside, [this](Control *) { actionEditAvatar(); });
    avatarRow->contentView()->addSubview(edit);
    ViewRoundCorner::enableRoundCorner(m_vUserAvatar);

    // The name and post rows keep their layout's text: nothing fills them.
    for (auto [caption, value] : {std::pair{QStringLiteral("姓名"), &m_lblUserName},
                                  std::pair{QStringLiteral("岗位"), &m_lblpost}}) {
        TableViewCell *row = addStaticRow(0, captionRow(caption, 44));
        row->setSelectionStyle(TableViewCell::SelectionStyle::None);
        *value = PersonalParts::valueLabel(QRectF(120, 0, 240, 44));
        row->contentView()->addSubview(*value);
    }

    // Built by hand instead of by captionRow, since the row has no caption: the button fills it
    // and takes the tap, and its flexible width follows the row.
    auto *logoutRow = new TableViewCell;
    logoutRow->setFrame(QRectF(0, 0, 375, 44));
    logoutRow->setSelectionStyle(TableViewCell::SelectionStyle::None);
    auto *logout = new Button(QRectF(0, 0, 375, 44));
    logout->setAutoresizingMask(View::FlexibleWidth);
    logout->setTitle(QStringLiteral("退出登录"));
    logout->setTitleColor(QColor(0xe8, 0x4e, 0x4c));
    logout->addTarget(this, Control::TouchUpInside, [this](Control *) { actionLogout(); });
    logoutRow->contentView()->addSubview(logout);
    addStaticRow(1, logoutRow);
}

std::optional<double> UserDetailController::heightForHeader(TableView *, int)
{
    return 20.0;
}

// The view is transparent so that the background image set in viewDidLoad shows through the gaps
// between the sections.
View *UserDetailController::viewForHeader(TableView *, int)
{
    auto *header = new View(QRectF(0, 0, 320, 20));
    header->setBackgroundColor(Qt::transparent);
    return header;
}

void UserDetailController::actionEditAvatar()
{
    if (AvatarChooseView *sheet = AvatarChooseView::showInView(view()))
        sheet->setDelegate(this);
}

void UserDetailController::avatarTakePicture(AvatarChooseView *)
{
    pickFrom(ImagePicker::SourceType::Camera);
}

void UserDetailController::avatarChooseAlbum(AvatarChooseView *)
{
    pickFrom(ImagePicker::SourceType::PhotoLibrary);
}

void UserDetailController::pickFrom(ImagePicker::SourceType source)
{
    if (!ImagePicker::isSourceTypeAvailable(source))
        return;
    // The picture comes back long after this call returns, so both the page and its image view are
    // checked before use.
    QPointer<UserDetailController> self(this);
    UserPhotoPicking::present(this, source, [self](const Image &picked) {
        if (self && self->m_vUserAvatar)
            self->m_vUserAvatar->setImage(self->compressImage(picked));
    });
}

Image UserDetailController::compressImage(const Image &image) const
{
    // The target size is read from the view's frame, 60 × 60 as laid out. Without the view an
    // invalid QSizeF is passed; pickFrom rules that case out before calling.
    return ImageCompress::imageWithScaledToSize(image, m_vUserAvatar ? m_vUserAvatar->frame().size() : QSizeF());
}

void UserDetailController::actionLogout()
{
    // Does nothing when no user is signed in. Both callbacks are empty, so this page itself reacts
    // neither to success nor to failure.
    if (const UserModel::Ptr user = UserModel::currentUser())
        user->logoutOnSucc({}, {});
}
