/*
 * Keeps one pushed screen per navigation key by looking the key up in a map before each push. When
 * that screen is still on the stack, the push becomes a pop to it; otherwise the key is recorded
 * and the base class pushes. The pop and replace overrides drop the keys of screens that leave.
 * The map can lag behind the stack, so pushViewController checks the stack too before it relies on
 * an entry.
 */
#include "toolkit/controller/KvNavigationController.h"

#include "platform/controllers/Ownership.h"
#include "toolkit/controller/ViewControllerKvNavigationKey.h"

using ViewControllerKvNavigationKey::navigationKey;

// Virtual calls made by the base constructor do not reach this class's overrides, so the root is
// not entered in the map.
KvNavigationController::KvNavigationController(ViewController *rootViewController, QObject *parent)
    : NavigationController(rootViewController, parent)
{
}

KvNavigationController::~KvNavigationController() = default;

QHash<QString, ViewController *> KvNavigationController::viewCtrlMapping() const
{
    QHash<QString, ViewController *> result;
    // A screen that was deleted without being popped here shows up as a key with a null value.
    for (auto it = m_viewCtrlMapping.cbegin(); it != m_viewCtrlMapping.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

void KvNavigationController::loadView()
{
    NavigationController::loadView();
    m_viewCtrlMapping.clear();
}

void KvNavigationController::pushViewController(ViewController *controller, bool animated)
{
    if (!controller)
        return;
    const QString key = navigationKey(controller);
    // Without a key the screen is pushed untracked, so several such screens can be on the stack
    // together.
    if (key.isEmpty()) {
        NavigationController::pushViewController(controller, animated);
        return;
    }
    if (auto it = m_viewCtrlMapping.find(key); it != m_viewCtrlMapping.end()) {
        ViewController *stored = it.value();
        if (stored && viewControllers().contains(stored)) {
            // Pushing the screen that is already there must not delete it; only a second instance
            // is released.
            if (controller != stored)
                Ownership::releaseLater(controller);
            // Goes through the override below, which also drops the keys of the screens above:
            // with root, A, B, C on the stack, pushing another A pops B and C and forgets both.
            popToViewController(stored, animated);
            return;
        }
        // The screen remembered for the class has left the stack some other way.
        m_viewCtrlMapping.erase(it);
    }
    m_viewCtrlMapping.insert(key, controller);
    NavigationController::pushViewController(controller, animated);
}

ViewController *KvNavigationController::popViewControllerAnimated(bool animated)
{
    ViewController *popped = NavigationController::popViewControllerAnimated(animated);
    if (popped)
        m_viewCtrlMapping.remove(navigationKey(popped));
    return popped;
}

QList<ViewController *> KvNavigationController::popToViewController(ViewController *controller, bool animated)
{
    const QList<ViewController *> popped = NavigationController::popToViewController(controller, animated);
    for (ViewController *screen : popped)
        m_viewCtrlMapping.remove(navigationKey(screen));
    return popped;
}

QList<ViewController *> KvNavigationController::popToRootViewControllerAnimated(bool animated)
{
    m_viewCtrlMapping.clear();
    return NavigationController::popToRootViewControllerAnimated(animated);
}

void KvNavigationController::replaceViewController(ViewController *controller, bool)
{
    if (!controller)
        return;
    // Works on a copy and hands the stack over in one step; on an empty stack `controller` becomes
    // its only screen.
    QList<ViewController *> stack = viewControllers();
    if (!stack.isEmpty()) {
        ViewController *replaced = stack.takeLast();
        m_viewCtrlMapping.remove(navigationKey(replaced));
    }
    stack.append(controller);
    setViewControllers(stack, false);
}
