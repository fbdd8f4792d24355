/*
 * Builds a fixed-size notice in the middle of the screen, with a message over one full-width
 * button that closes it directly. The accessors load the view on demand, so a caller can change
 * the texts before the notice is shown.
 */
#include "toolkit/dialog/ConfirmController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "toolkit/dialog/DialogParts.h"

namespace {

constexpr double noticePanelWidth = 270;
constexpr double noticePanelHeight = 130;

} // namespace

ConfirmController::ConfirmController(QObject *parent)
    : MaskController(parent)
{
    setTapBackgroundToDismiss(true);
}

ConfirmController::~ConfirmController() = default;

Label *ConfirmController::lblMessage()
{
    // Called for its side effect: loadView creates the label, and before that the pointer is null.
    view();
    return m_lblMessage;
}

Button *ConfirmController::btnConfirm()
{
    view();
    return m_btnConfirm;
}

void ConfirmController::confirm(Control *)
{
    closeMask();
}

void ConfirmController::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    // Centred once, from the screen size at load time: on a 320 by 480 screen the panel starts at
    // 25, 175.
    View *panel = DialogParts::panel(QRectF((screen.width() - noticePanelWidth) / 2,
                                            (screen.height() - noticePanelHeight) / 2, noticePanelWidth,
                                            noticePanelHeight));
    m_lblMessage = DialogParts::label(QRectF(15, 20, noticePanelWidth - 30, 50), QStringLiteral("操作成功"), 15);
    // The button fills the panel from 86 to its lower edge at 130, with the half-point rule
    // directly above it.
    m_btnConfirm = DialogParts::button(QRectF(0, 86, noticePanelWidth, 44), QStringLiteral("确定"), true);
    m_btnConfirm->addTarget(this, Control::TouchUpInside, [this](Control *sender) { confirm(sender); });
    panel->addSubview(m_lblMessage);
    panel->addSubview(DialogParts::rule(QRectF(0, 85.5, noticePanelWidth, 0.5)));
    panel->addSubview(m_btnConfirm);
    root->addSubview(panel);
    setView(root);
    setDialogView(panel);
}

void ConfirmController::viewDidLoad()
{
    MaskController::viewDidLoad();
    background();
}
