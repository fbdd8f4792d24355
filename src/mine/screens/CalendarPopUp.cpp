/*
 * Lays a blurred still of the host's stack and a calendar over the host, and takes both down
 * again. A set m_calendarVC marks the pop-up as open: show does nothing while it is set, and
 * dismissal clears it.
 */
#include "mine/screens/CalendarPopUp.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Image.h"
#include "toolkit/image/ImageBlur.h"
#include "toolkit/view/ViewScreenShot.h"

CalendarPopUp::~CalendarPopUp()
{
    if (m_blurlImageView)
        m_blurlImageView->removeFromSuperviewAndRelease();
    // Asking isViewLoaded first avoids loading a view only to remove it.
    if (m_calendarVC && m_calendarVC->isViewLoaded())
        m_calendarVC->view()->removeFromSuperview();
}

void CalendarPopUp::show(ViewController *host)
{
    if (!host || m_calendarVC)
        return;
    ViewController *stack = host->navigationController() ? static_cast<ViewController *>(host->navigationController()) : host;
    ViewController *container = host->tabBarController() ? static_cast<ViewController *>(host->tabBarController()) : stack;
    View *stackView = stack->view();
    // The shot is taken before the picture is added, so it shows the stack alone.
    const Image blurred = ImageBlur::boxblurImageWithBlur(Image(ViewScreenShot::screenshot(stackView)), kBackdropBlur);
    m_blurlImageView = new ImageView(blurred);
    m_blurlImageView->setFrame(stackView->bounds());
    stackView->addSubview(m_blurlImageView);

    m_calendarVC = std::make_unique<CalendarViewController>();
    m_calendarVC->setDelegate(this);
    QRectF frame = container->view()->bounds();
    frame.moveTop(0);
    m_calendarVC->view()->setFrame(frame);
    container->view()->addSubview(m_calendarVC->view());
}

void CalendarPopUp::calendarViewControllerWillDismiss()
{
    if (m_blurlImageView)
        m_blurlImageView->removeFromSuperviewAndRelease();
    m_blurlImageView = nullptr;
    // The calendar is still on the stack of its own close button's call.
    if (m_calendarVC)
        m_calendarVC.release()->deleteLater();
}
