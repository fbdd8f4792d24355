#pragma once

#include <QString>

class NavigationController;
class ViewController;

// The development scene list: the screens the product itself opens from nowhere yet (the
// placeholder rows of the home tab), for developers and reviewers. The environment variable
// LUMORA_SCENE asks for it when the main scene is built: "list" pushes the list over the
// home tab, the class name (or the row title) of one of its screens pushes that screen.
// Nothing in the product's tabs leads there.
namespace DevScenes {

// What LUMORA_SCENE says; empty when it is not set.
QString requestedScene();
// The list of every scene; each row opens its screen with the bottom bar hidden.
ViewController *makeList();
// The screen of the row whose title, or whose screen's class, is the name; none when no row
// makes one.
ViewController *makeScene(const QString &name);
// Pushes what LUMORA_SCENE asks for over the home tab's stack; nothing when it asks for none.
void openRequested(NavigationController *homeStack);

} // namespace DevScenes
