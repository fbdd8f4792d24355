/*
 * Builds a form of three secure fields and a confirm button, and runs the password change behind
 * it. The button starts a chain of local checks that stops at the first failure with a message.
 * After them the texts go to the current user's model, and the answer arrives in one of two
 * callbacks. Success schedules the static logout, which needs no member of the page and so can run
 * after the page is gone. A flag set just before the request and cleared in both callbacks keeps a
 * second request from starting meanwhile.
 */
#include "home/screens/EditPwdController.h"

#include "core/hooks/ScreenHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "home/screens/PersonalParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/DrawerController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Timer.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/ViewResignResponder.h"

EditPwdController::EditPwdController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
    setTitle(QStringLiteral("修改密码"));
    setHidesBottomBarWhenPushed(true);
}

EditPwdController::~EditPwdController() = default;

TextField *EditPwdController::txtOldPassword() const
{
    return m_txtOldPassword;
}

TextField *EditPwdController::txtNewPassword() const
{
    return m_txtNewPassword;
}

TextField *EditPwdController::txtNewPwdAgain() const
{
    return m_txtNewPwdAgain;
}

Button *EditPwdController::btnConfirm() const
{
    return m_btnConfirm;
}

void EditPwdController::viewDidLoad()
{
    StaticTableController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(PersonalParts::tableBackground());
    table->setAccessibilityLabel(title());
    // Each call adds a row to section 0, so the order of the calls is the order on the screen.
    m_txtOldPassword = passwordRow(QStringLiteral("旧密码"), QStringLiteral("请输入旧密码"));
    m_txtNewPassword = passwordRow(QStringLiteral("新密码"), QStringLiteral("请输入新密码"));
    m_txtNewPwdAgain = passwordRow(QStringLiteral("确认新密码"), QStringLiteral("请再次输入新密码"));

    auto *confirmRow = new TableViewCell;
    confirmRow->setFrame(QRectF(0, 0, 375, 64));
    confirmRow->setSelectionStyle(TableViewCell::SelectionStyle::None);
    confirmRow->setBackgroundColor(Qt::transparent);
    confirmRow->contentView()->setBackgroundColor(Qt::transparent);
    // The button leaves 15 points at each side (15 + 345 + 15 = 375) and 10 above and below (10 +
    // 44 + 10 = 64). Flexible width keeps the side margins when the row is resized.
    m_btnConfirm = new Button(QRectF(15, 10, 345, 44));
    m_btnConfirm->setAutoresizingMask(View::FlexibleWidth);
    m_btnConfirm->setTitle(QStringLiteral("确定"));
    m_btnConfirm->setTitleColor(Qt::white);
    m_btnConfirm->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnConfirm->setCornerRadius(4);
    m_btnConfirm->addTarget(this, Control::TouchUpInside, [this](Control *) { actionChangePwd(); });
    confirmRow->contentView()->addSubview(m_btnConfirm);
    addStaticRow(1, confirmRow);

    // A tap anywhere puts the keyboard away; the rows still get it.
    auto *tap = new TapGestureRecognizer(this, [this](GestureRecognizer *) { handleSingleTapFrom(); });
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

TextField *EditPwdController::passwordRow(const QString &caption, const QString &placeholder)
{
    // Filled by captionRow through its last argument, so that the caption can be narrowed below to
    // make room for the field.
    Label *captionLabel = nullptr;
    TableViewCell *row = addStaticRow(0, captionRow(caption, 44, &captionLabel));
    row->setSelectionStyle(TableViewCell::SelectionStyle::None);
    // The caption ends at 15 + 90 = 105, where the field begins; the field ends at 360 and leaves
    // 15 points at the right.
    captionLabel->setFrame(QRectF(15, 0, 90, 44));
    auto *field = new TextField(QRectF(105, 7, 255, 30));
    field->setAutoresizingMask(View::FlexibleWidth);
    field->setFont(Font::systemFont(15));
    field->setPlaceholder(placeholder);
    field->setSecureTextEntry(true);
    field->setAccessibilityLabel(caption);
    row->contentView()->addSubview(field);
    return field;
}

std::optional<double> EditPwdController::heightForHeader(TableView *, int section)
{
    return section == 0 ? 15.0 : 10.0;
}

void EditPwdController::handleSingleTapFrom()
{
    ViewResignResponder::hideKeyBoard(view());
}

void EditPwdController::actionChangePwd()
{
    // A further tap while a request is under way is dropped without a message.
    if (m_changing)
        return;
    const QString oldPassword = m_txtOldPassword->text();
    const QString newPassword = m_txtNewPassword->text();
    const QString again = m_txtNewPwdAgain->text();
    // Blanks count as empty; otherwise the texts are compared and sent exactly as typed.
    if (StringUtil::trim(oldPassword).isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请输入旧密码"));
        return;
    }
    if (StringUtil::trim(newPassword).isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请输入新密码"));
        return;
    }
    if (StringUtil::trim(again).isEmpty()) {
        VXProgressHUD::showErrorWithStatus(QStringLiteral("请再次输入新密码"));
        return;
    }
    // Compared untrimmed: "abc" and "abc " count as different here.
    if (newPassword != again) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("两次输入的新密码不相同"));
        return;
    }
    // At this point both entries of the new password are known to be equal, so comparing one of
    // them with the old password is enough.
    if (oldPassword == newPassword) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("新旧密码不能相同"));
        return;
    }
    // With nobody logged in the tap ends silently. This comes before the progress display and the
    // flag, so neither is left on.
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return;
    // A clear mask keeps the user on the page until the answer comes.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    // The mask type is a static setting of the progress display. It is changed for this one call
    // and put back at once, so that later messages keep the mask they had.
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show();
    VXProgressHUD::setMaskType(previousMask);
    m_changing = true;
    // The page may be destroyed before the answer comes. The callbacks hold this guarded pointer,
    // which turns null in that case, instead of a bare this.
    QPointer<EditPwdController> self(this);
    user->changeOldPwd(
        oldPassword, newPassword,
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            self->m_changing = false;
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("修改密码成功"));
            // The session ends even when the page has gone meanwhile.
            Timer::scheduled(logoutDelay, false, nullptr, [](Timer *) { logout(); });
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_changing = false;
            // Shown even when the page has gone, and with an empty text when no error details
            // came.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void EditPwdController::logout()
{
    // Taken before the session ends: the main scene lets go of them at logout.
    const ScreenHooks &hooks = ScreenHooks::shared();
    // A hook that is not set gives null here, and the drawer is then left alone at the end.
    const QPointer<DrawerController> drawer = hooks.drawerController ? hooks.drawerController() : nullptr;
    const QPointer<ViewController> tabs = hooks.centerTabVC ? hooks.centerTabVC() : nullptr;
    // Both callbacks are empty: nothing here waits for the result, and the drawer is reset right
    // away.
    if (const UserModel::Ptr user = UserModel::currentUser())
        user->logoutOnSucc({}, {});
    // Checked after the logout because that may have destroyed either object, which sets its
    // QPointer to null.
    if (!drawer || !tabs)
        return;
    drawer->setCenterViewController(tabs, true);
    drawer->closeDrawerAnimated(true);
}
