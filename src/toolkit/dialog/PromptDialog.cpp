/*
 * Lays out a one-button notice in code and registers it by name with Xib. setText() refits the
 * button row and the height around the text. The button answers through actionClose(), which calls
 * dismissDialog(0). Until setText() is called, the label is empty and the starting frames stand.
 */
#include "toolkit/dialog/PromptDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogFitting.h"
#include "toolkit/dialog/DialogParts.h"

namespace {

const bool kPromptDialogRegistered = [] {
    Xib::registerFactory(QStringLiteral("PromptDialog"), [] { return new PromptDialog; });
    return true;
}();

} // namespace

PromptDialog::PromptDialog(const QRectF &frame)
    : XibDialog(frame)
{
    setBackgroundColor(Qt::white);
    m_lblTitle = DialogParts::label(QRectF(15, 20, width - 30, 25), QString(), 15);
    m_buttonsPanel = new View(QRectF(0, 50, width, 45));
    m_buttonsPanel->addSubview(DialogParts::rule(QRectF(0, 0, width, 0.5)));
    // Takes the full width and starts 0.5 down, just below the rule.
    m_btnConfirm = DialogParts::button(QRectF(0, 0.5, width, 44.5), QStringLiteral("我知道了"), true);
    m_btnConfirm->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionClose(sender); });
    m_buttonsPanel->addSubview(m_btnConfirm);
    addSubview(m_lblTitle);
    addSubview(m_buttonsPanel);
}

PromptDialog::~PromptDialog() = default;

Label *PromptDialog::lblTitle() const
{
    return m_lblTitle;
}

View *PromptDialog::buttonsPanel() const
{
    return m_buttonsPanel;
}

Button *PromptDialog::btnConfirm() const
{
    return m_btnConfirm;
}

void PromptDialog::setText(const QString &text)
{
    DialogFitting::fitBelow(this, m_lblTitle, text, m_buttonsPanel);
}

void PromptDialog::setCloseBtn(const QString &title)
{
    m_btnConfirm->setTitle(title);
    // Set together with the title, since DialogParts::button() copied the first title here only
    // once.
    m_btnConfirm->setAccessibilityLabel(title);
}

void PromptDialog::actionClose(Control *)
{
    dismissDialog(0);
}
