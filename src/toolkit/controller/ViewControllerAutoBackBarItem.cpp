/*
 * Installs a back button as a screen's left bar item and carries out the way back. A tap reaches
 * the free actionAutoBack, which calls the screen's own version when it derives from
 * AutoBackScreen and goBack otherwise; the default version ends in goBack too. goBack posts the
 * notice, dismisses or pops, and then runs the hook. The notice or the removal may delete the
 * screen, so a QPointer is checked after each of them.
 */
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include "platform/NotificationCenter.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Button.h"
#include "toolkit/controller/BarButtonItemCommonBack.h"

#include <QPointer>

#include <limits>

AutoBackScreen::~AutoBackScreen() = default;

void AutoBackScreen::actionAutoBack(QObject *sender)
{
    // AutoBackScreen is unrelated to ViewController, so the cast goes across to the other base of
    // the full object. It gives null when the class is no ViewController, and goBack then does
    // nothing.
    ViewControllerAutoBackBarItem::goBack(dynamic_cast<ViewController *>(this), sender);
}

void AutoBackScreen::autoBackBarItem_actionBack(QObject *)
{
}

namespace ViewControllerAutoBackBarItem {

void enableAutoBack(ViewController *controller)
{
    if (!controller)
        return;
    // A stack is a ViewController too, so it has to be recognised first; an empty one gets no
    // button.
    if (auto *navigation = qobject_cast<NavigationController *>(controller)) {
        if (ViewController *top = navigation->topViewController())
            enableViewControllerAutoBack(top);
        return;
    }
    if (controller->navigationController())
        enableViewControllerAutoBack(controller);
}

void enableViewControllerAutoBack(ViewController *controller)
{
    if (!controller)
        return;
    auto *button = new Button(QRectF(0, 0, 30, 20));
    button->setImage(BarButtonItemCommonBack::backImage(false));
    button->setImage(BarButtonItemCommonBack::backImage(true), Control::Highlighted);
    button->setAccessibilityLabel(QStringLiteral("返回"));
    NavigationBar::markAsBack(button);
    QPointer<ViewController> guard(controller);
    button->addTarget(controller, Control::TouchUpInside, [guard](Control *sender) {
        if (guard)
            actionAutoBack(guard, sender);
    });
    controller->navigationItem()->setLeftBarButtonItem(new BarButtonItem(button));
}

void actionAutoBack(ViewController *controller, QObject *sender)
{
    if (!controller)
        return;
    // AutoBackScreen is not a QObject, so qobject_cast could not find it; dynamic_cast can.
    if (auto *screen = dynamic_cast<AutoBackScreen *>(controller))
        screen->actionAutoBack(sender);
    else
        goBack(controller, sender);
}

void goBack(ViewController *controller, QObject *)
{
    if (!controller)
        return;
    QPointer<ViewController> guard(controller);
    NotificationCenter::defaultCenter()->post(QZNotiAutoBack);
    // An observer of the notice may have deleted the screen, and `controller` would then dangle.
    if (!guard)
        return;
    // Read after the notice, so the choice below rests on how the observers left things.
    NavigationController *navigation = controller->navigationController();
    if (ViewController *presenting = controller->presentingViewController()) {
        // Without a stack the index reads 0; a screen inside a stacked screen is not found.
        qint64 index = 0;
        if (navigation) {
            const qsizetype found = navigation->viewControllers().indexOf(controller);
            index = found < 0 ? std::numeric_limits<qint64>::max() : qint64(found);
        }
        // In a presented stack of A and B, back on A (index 0) dismisses the whole stack, and back
        // on B (index 1) pops to A. The index exceeds 0 only when there is a stack, so
        // `navigation` is not null in the pop branch.
        if (index < 1)
            presenting->dismissViewControllerAnimated(true);
        else
            navigation->popViewControllerAnimated(true);
    } else if (navigation) {
        navigation->popViewControllerAnimated(true);
    }
    // The hook gets the screen itself as sender, not the button. It runs even when there was
    // nothing to dismiss or pop, but not for a screen already deleted.
    if (guard)
        autoBackBarItem_actionBack(guard, guard);
}

void actionDismiss(ViewController *controller)
{
    if (!controller)
        return;
    QPointer<ViewController> guard(controller);
    // The presenting screen is asked, not this one. Without one nothing is dismissed, yet the hook
    // below still runs.
    if (ViewController *presenting = controller->presentingViewController())
        presenting->dismissViewControllerAnimated(true);
    if (guard)
        autoBackBarItem_actionBack(guard, guard);
}

void actionPop(ViewController *controller)
{
    if (!controller)
        return;
    QPointer<ViewController> guard(controller);
    // A screen outside a stack skips the pop and still gets its hook.
    if (NavigationController *navigation = controller->navigationController())
        navigation->popViewControllerAnimated(true);
    if (guard)
        autoBackBarItem_actionBack(guard, guard);
}

void autoBackBarItem_actionBack(ViewController *controller, QObject *sender)
{
    // Casting a null `controller` gives null, so no separate check is needed here.
    if (auto *screen = dynamic_cast<AutoBackScreen *>(controller))
        screen->autoBackBarItem_actionBack(sender);
}

} // namespace ViewControllerAutoBackBarItem
