#pragma once

#include <QString>

class QObject;
class ViewController;

// What a screen may give of its own to the automatic back button. A screen class that
// derives from it as well as from ViewController gets its overrides called.
class AutoBackScreen
{
public:
    virtual ~AutoBackScreen();
    // The back button's action; overriding it lets a screen ask before leaving. The default
    // goes back (ViewControllerAutoBackBarItem::goBack).
    virtual void actionAutoBack(QObject *sender);
    // Runs after every automatic back; empty here. Screens report a result or clean up.
    virtual void autoBackBarItem_actionBack(QObject *sender);
};

// The back button that nearly every pushed or presented screen installs: it posts
// "QZNotiAutoBack", then dismisses or pops the screen.
namespace ViewControllerAutoBackBarItem {

inline const QString QZNotiAutoBack = QStringLiteral("QZNotiAutoBack");

// On a navigation stack, installs the button on its top screen; on any other screen, only
// when the screen sits in a navigation stack.
void enableAutoBack(ViewController *controller);
// Installs the button whatever the screen sits in.
void enableViewControllerAutoBack(ViewController *controller);

// The button's action: the screen's own actionAutoBack when it has one, else goBack.
void actionAutoBack(ViewController *controller, QObject *sender);
// The standard back: the notice, then a dismissal (a presented stack's root, or a presented
// screen without a stack) or a pop, then the hook.
void goBack(ViewController *controller, QObject *sender);
// The presenting screen dismisses (animated), then the hook runs. No notice.
void actionDismiss(ViewController *controller);
// The stack pops (animated), then the hook runs. No notice.
void actionPop(ViewController *controller);
// The hook: the screen's own autoBackBarItem_actionBack when it has one.
void autoBackBarItem_actionBack(ViewController *controller, QObject *sender);

} // namespace ViewControllerAutoBackBarItem
