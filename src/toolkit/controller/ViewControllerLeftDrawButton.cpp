/*
 * Puts a round picture button at the left of a screen's bar and toggles the left drawer when it is
 * tapped. The drawer is looked up at the tap, so the button can be set up before the screen is in
 * a drawer, and without one the tap does nothing.
 */
#include "toolkit/controller/ViewControllerLeftDrawButton.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/DrawerController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <QPointer>

namespace ViewControllerLeftDrawButton {

void setupLeftMenuButton(ViewController *controller)
{
    if (!controller)
        return;
    auto *button = new Button(QRectF(0, 0, 33, 33));
    button->setImage(Image::named(QStringLiteral("user_default_avatar2")));
    // Half of 33 is a radius of 16.5, which together with the clipping turns the square into a
    // circle.
    button->setCornerRadius(button->bounds().height() / 2);
    button->setClipsToBounds(true);
    button->setBorderColor(Qt::white);
    button->setBorderWidth(0.4);
    QPointer<ViewController> guard(controller);
    button->addTarget(controller, Control::TouchUpInside, [guard](Control *sender) {
        if (guard)
            actionLeftDrawer(guard, sender);
    });
    controller->navigationItem()->setLeftBarButtonItem(new BarButtonItem(button));
}

void actionLeftDrawer(ViewController *controller, QObject *)
{
    if (DrawerController *drawer = DrawerController::drawerOf(controller))
        drawer->toggleDrawerSide(DrawerController::Side::Left, true);
}

} // namespace ViewControllerLeftDrawButton
