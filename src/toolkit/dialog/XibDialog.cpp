/*
 * Shows the panel through a new DialogController each time and takes it off again through that
 * same controller. Dismissing and cancelling share the m_closing flag, so whichever comes first
 * wins and the other does nothing until the panel is shown over a host again. The controller is
 * held by a QPointer, so once it is gone closing skips the fade but still runs the callback.
 */
#include "toolkit/dialog/XibDialog.h"

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "toolkit/dialog/DialogController.h"

XibDialog::XibDialog(const QRectF &frame)
    : View(frame)
{
}

XibDialog::~XibDialog() = default;

DialogController *XibDialog::dialogController() const
{
    return m_dialogController;
}

void XibDialog::setDialogController(DialogController *controller)
{
    m_dialogController = controller;
}

void XibDialog::showDialog()
{
    Window *window = Application::shared()->keyWindow();
    showDialogOnViewController(window ? ViewController::rootViewController(window) : nullptr);
}

void XibDialog::showDialogOnViewController(ViewController *host)
{
    if (!host)
        return;
    m_closing = false;
    auto *controller = new DialogController;
    controller->setXibDialog(this);
    m_dialogController = controller;
    controller->showDialogOnViewController(host);
}

bool XibDialog::startClosing()
{
    if (m_closing)
        return false;
    // Set before the fade and the callbacks run, so a callback that closes the panel again returns
    // at once.
    m_closing = true;
    return true;
}

void XibDialog::dismissDialog(qint64 buttonIndex)
{
    if (!startClosing())
        return;
    if (DialogController *controller = m_dialogController)
        controller->dismissDialogAnimate(true);
    if (m_dismissBlock)
        m_dismissBlock(this, buttonIndex);
}

void XibDialog::cancelDialog()
{
    if (!startClosing())
        return;
    if (DialogController *controller = m_dialogController)
        controller->dismissDialogAnimate(true);
    if (m_cancelBlock)
        m_cancelBlock(this);
}

void XibDialog::awakeFromNib()
{
    View::awakeFromNib();
    // A panel 320 wide gets a radius of 4.
    setCornerRadius(frame().width() / 80);
    setClipsToBounds(true);
}
