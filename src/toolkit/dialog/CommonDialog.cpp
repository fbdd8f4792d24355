/*
 * Lays out a text above a strip with two buttons and turns their presses into the dialog's two
 * answers. The strip is one subview holding the rules and both buttons, so fitting the panel to a
 * text can treat it as a unit. The layout is built in code and registered as a factory under the
 * class name.
 */
#include "toolkit/dialog/CommonDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogFitting.h"
#include "toolkit/dialog/DialogParts.h"

namespace {

// The constant exists for its initialiser, which registers the factory as a side effect of static
// initialisation.
const bool kCommonDialogRegistered = [] {
    Xib::registerFactory(QStringLiteral("CommonDialog"), [] { return new CommonDialog; });
    return true;
}();

} // namespace

CommonDialog::CommonDialog(const QRectF &frame)
    : XibDialog(frame)
{
    setBackgroundColor(Qt::white);
    m_lblTitle = DialogParts::label(QRectF(15, 20, width - 30, 25), QString(), 15);
    m_buttonsPanel = new View(QRectF(0, 50, width, 45));
    m_buttonsPanel->addSubview(DialogParts::rule(QRectF(0, 0, width, 0.5)));
    // With a width of 270 the cancel button covers 0 to 135, the rule 135 to 135.5, and the
    // confirm button the rest up to 270.
    m_buttonsRule = DialogParts::rule(QRectF(width / 2, 0, 0.5, 45));
    m_buttonsPanel->addSubview(m_buttonsRule);
    m_btnCancel = DialogParts::button(QRectF(0, 0.5, width / 2, 44.5), QStringLiteral("取消"), false);
    m_btnConfirm = DialogParts::button(QRectF(width / 2 + 0.5, 0.5, width / 2 - 0.5, 44.5), QStringLiteral("确定"), true);
    m_btnCancel->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionCancel(sender); });
    m_btnConfirm->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionConfirm(sender); });
    m_buttonsPanel->addSubview(m_btnCancel);
    m_buttonsPanel->addSubview(m_btnConfirm);
    addSubview(m_lblTitle);
    addSubview(m_buttonsPanel);
}

CommonDialog::~CommonDialog() = default;

CommonDialog *CommonDialog::dialogWithText(const QString &text)
{
    CommonDialog *panel = dialog<CommonDialog>();
    panel->setText(text);
    return panel;
}

Label *CommonDialog::lblTitle() const
{
    return m_lblTitle;
}

void CommonDialog::showConfirmOnly()
{
    // Hidden rather than removed, so btnCancel() still returns the button and setCancelBtn can
    // still set its title. DialogController tests its visibility before letting Escape press it.
    m_btnCancel->setHidden(true);
    m_buttonsRule->setHidden(true);
    const QRectF confirm = m_btnConfirm->frame();
    m_btnConfirm->setFrame(QRectF(0, confirm.y(), m_buttonsPanel->frame().width(), confirm.height()));
}

View *CommonDialog::buttonsPanel() const
{
    return m_buttonsPanel;
}

Button *CommonDialog::btnCancel() const
{
    return m_btnCancel;
}

Button *CommonDialog::btnConfirm() const
{
    return m_btnConfirm;
}

void CommonDialog::setText(const QString &text)
{
    DialogFitting::fitBelow(this, m_lblTitle, text, m_buttonsPanel);
}

void CommonDialog::setCancelBtn(const QString &cancelTitle, const QString &confirmTitle)
{
    // Only a null title is skipped; an empty one is applied and blanks the button. The
    // accessibility label follows the title so that both name the same action.
    if (!cancelTitle.isNull()) {
        m_btnCancel->setTitle(cancelTitle);
        m_btnCancel->setAccessibilityLabel(cancelTitle);
    }
    if (!confirmTitle.isNull()) {
        m_btnConfirm->setTitle(confirmTitle);
        m_btnConfirm->setAccessibilityLabel(confirmTitle);
    }
}

void CommonDialog::actionCancel(Control *)
{
    cancelDialog();
}

void CommonDialog::actionConfirm(Control *)
{
    dismissDialog(0);
}
