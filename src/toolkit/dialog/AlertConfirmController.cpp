/*
 * Shows a small confirm panel that slides up from below the screen and back down before its answer
 * is reported. loadView builds the panel out of sight, viewDidAppear moves it to the middle, and
 * both buttons end in slideBackAndClose, which closes the dialog and then calls the delegate. The
 * resting position recorded on appearing is where the closing slide returns to.
 */
#include "toolkit/dialog/AlertConfirmController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "toolkit/dialog/DialogParts.h"

namespace {

constexpr double panelWidth = 270;
// The rows in loadView add up to this height: the rule ends at 96 and the buttons take the
// remaining 44.
constexpr double panelHeight = 140;

} // namespace

AlertConfirmController::AlertConfirmController(QObject *parent)
    : MaskController(parent)
{
    setTapBackgroundToDismiss(true);
}

AlertConfirmController::~AlertConfirmController() = default;

Button *AlertConfirmController::btnConfirm() const
{
    return m_btnConfirm;
}

Button *AlertConfirmController::btnCancel() const
{
    return m_btnCancel;
}

// Lays the panel out by hand. On a screen 375 wide its left edge is (375 - 270) / 2 = 52.5, and
// the two buttons share the width at 135 each.
void AlertConfirmController::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    // The panel rests below the bottom edge and slides up when the dialog comes into view.
    View *panel = DialogParts::panel(QRectF((screen.width() - panelWidth) / 2, screen.height(), panelWidth, panelHeight));
    panel->addSubview(DialogParts::label(QRectF(15, 20, panelWidth - 30, 24), QStringLiteral("提示"), 17, true));
    panel->addSubview(DialogParts::label(QRectF(15, 50, panelWidth - 30, 40), QStringLiteral("确定要这样做吗？"), 15));
    panel->addSubview(DialogParts::rule(QRectF(0, 95.5, panelWidth, 0.5)));
    panel->addSubview(DialogParts::rule(QRectF(panelWidth / 2, 96, 0.5, 44)));
    m_btnCancel = DialogParts::button(QRectF(0, 96, panelWidth / 2, 44), QStringLiteral("取消"), false);
    m_btnConfirm = DialogParts::button(QRectF(panelWidth / 2, 96, panelWidth / 2, 44), QStringLiteral("确定"), true);
    m_btnCancel->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionCancel(sender); });
    m_btnConfirm->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionConfirm(sender); });
    panel->addSubview(m_btnCancel);
    panel->addSubview(m_btnConfirm);
    root->addSubview(panel);
    setView(root);
    setDialogView(panel);
}

void AlertConfirmController::viewDidLoad()
{
    MaskController::viewDidLoad();
    background();
}

void AlertConfirmController::viewDidAppear(bool animated)
{
    MaskController::viewDidAppear(animated);
    View *panel = dialogView();
    if (!panel)
        return;
    // Has to be read before the animation moves the panel. On a screen 667 high the centre rests
    // at 667 + 70 = 737 and then goes to 333.5.
    m_restingCenter = panel->center();
    const double middle = view()->bounds().center().y();
    // The horizontal centre is kept, so the panel moves straight up.
    Animator::animate(fadeDuration, [panel, middle] { panel->setCenter(QPointF(panel->center().x(), middle)); });
}

void AlertConfirmController::actionCancel(Control *)
{
    slideBackAndClose(false);
}

// Presses the cancel button instead of closing directly, so Escape takes the same path as a tap.
// It returns true even when the button is missing, hidden or already closing the dialog.
bool AlertConfirmController::escapePressed()
{
    if (m_btnCancel && m_btnCancel->isVisible() && !isClosing())
        m_btnCancel->activate();
    return true;
}

void AlertConfirmController::actionConfirm(Control *)
{
    slideBackAndClose(true);
}

void AlertConfirmController::slideBackAndClose(bool confirmed)
{
    // The first close wins: a second tap during the slide is refused here, so the delegate does
    // not hear two answers.
    if (!startClosing())
        return;
    View *panel = dialogView();
    View *dim = background();
    const double resting = m_restingCenter.y();
    QPointer<AlertConfirmController> self(this);
    Animator::animate(
        fadeDuration,
        [panel, dim, resting] {
            if (panel)
                panel->setCenter(QPointF(panel->center().x(), resting));
            dim->setAlpha(0);
        },
        [self, confirmed](bool) {
            // The slide takes time, so the dialog may be destroyed or no longer closing when it
            // ends; then no answer is given.
            if (!self || !self->isClosing())
                return;
            self->closeMask();
            // The delegate is fetched after the slide and the closing, so one that was replaced or
            // went away meanwhile is not called.
            AlertConfirmControllerDelegate *delegate = self->delegate();
            if (!delegate)
                return;
            if (confirmed)
                delegate->confirmInAlertConfirmController(self);
            else
                delegate->cancelInAlertConfirmController(self);
        });
}
