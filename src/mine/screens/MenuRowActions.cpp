/*
 * Runs the action stored for a menu row and pushes screens onto a host's navigation stack, taking
 * over the screen it is given.
 */
#include "mine/screens/MenuRowActions.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"

bool MenuRowActions::run(const QString &identifier) const
{
    // This is a copy of the stored function, so it stays valid while it runs even if the action
    // registers other entries.
    const Action action = callbackForModel(identifier);
    // An unknown identifier yields an empty function, and calling that would throw
    // std::bad_function_call.
    if (!action)
        return false;
    action();
    return true;
}

void MenuRowActions::showModel(ViewController *host, ViewController *screen)
{
    if (!screen)
        return;
    NavigationController *navigation = host ? host->navigationController() : nullptr;
    if (!navigation) {
        // The caller has handed the screen over, so with no host or no stack it is deleted here
        // instead of leaking.
        delete screen;
        return;
    }
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}
