/*
 * Lays out a two-button alert in code and registers it by name with Xib. Cancel leads to the
 * inherited cancelDialog() and confirm to dismissDialog(0). The frames set in the constructor are
 * only a start: setTitle() refits the title, message, buttons and height, from top to bottom.
 */
#include "toolkit/dialog/KvAlertView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogFitting.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

// Initialising this constant is what runs the registration; its value is not read.
const bool kKvAlertViewRegistered = [] {
    Xib::registerFactory(QStringLiteral("KvAlertView"), [] { return new KvAlertView; });
    return true;
}();

} // namespace

KvAlertView::KvAlertView(const QRectF &frame)
    : XibDialog(frame)
{
    setBackgroundColor(Qt::white);
    m_lblTitle = DialogParts::label(QRectF(15, 18, width - 30, 25), QString(), 17, true);
    m_lblContent = DialogParts::label(QRectF(15, 50, width - 30, 25), QString(), 15);
    m_buttonsPanel = new View(QRectF(0, 80, width, 45));
    m_buttonsPanel->addSubview(DialogParts::rule(QRectF(0, 0, width, 0.5)));
    m_buttonsPanel->addSubview(DialogParts::rule(QRectF(width / 2, 0, 0.5, 45)));
    m_btnCancel = DialogParts::button(QRectF(0, 0.5, width / 2, 44.5), QStringLiteral("取消"), false);
    // Starts 0.5 past the middle to leave the divider uncovered: at a width of 270, cancel spans 0
    // to 135 and confirm 135.5 to 270.
    m_btnConfirm = DialogParts::button(QRectF(width / 2 + 0.5, 0.5, width / 2 - 0.5, 44.5), QStringLiteral("确定"), true);
    m_btnCancel->addTarget(this, Control::TouchUpInside, [this](Control *) { cancelDialog(); });
    m_btnConfirm->addTarget(this, Control::TouchUpInside, [this](Control *) { dismissDialog(0); });
    m_buttonsPanel->addSubview(m_btnCancel);
    m_buttonsPanel->addSubview(m_btnConfirm);
    addSubview(m_lblTitle);
    addSubview(m_lblContent);
    addSubview(m_buttonsPanel);
}

KvAlertView::~KvAlertView() = default;

KvAlertView *KvAlertView::ALertView()
{
    return dialog<KvAlertView>();
}

Label *KvAlertView::lblTitle() const
{
    return m_lblTitle;
}

Label *KvAlertView::lblContent() const
{
    return m_lblContent;
}

View *KvAlertView::buttonsPanel() const
{
    return m_buttonsPanel;
}

Button *KvAlertView::btnCancel() const
{
    return m_btnCancel;
}

Button *KvAlertView::btnConfirm() const
{
    return m_btnConfirm;
}

void KvAlertView::setTitle(const QString &title, const QString &message)
{
    // The title is sized first, because the message hangs from its bottom edge and fitBelow() then
    // measures from the message.
    LabelSize::setSmartText(m_lblTitle, title);
    ViewMetrics::setTop(m_lblContent, ViewMetrics::bottom(m_lblTitle));
    DialogFitting::fitBelow(this, m_lblContent, message, m_buttonsPanel);
}
