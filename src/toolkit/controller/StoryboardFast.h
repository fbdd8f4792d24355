#pragma once

#include "platform/controllers/Storyboard.h"
#include "platform/controllers/ViewController.h"

#include <QString>

// Storyboards by name, and the screens' loadFromSB factories: a screen class registers its
// scenes in code under its own class name, and loadFromSB builds one.
namespace StoryboardFast {

Storyboard newStoryBoard(const QString &name);
// A new screen from the storyboard's scene; none when there is no such scene.
ViewController *viewController(const Storyboard &storyboard, const QString &identifier);

// Registers `T`, made with its plain constructor, as a scene of the storyboard named after
// the class: the initial scene unless an identifier is given.
template<class T>
void registerScene(const QString &identifier = {})
{
    Storyboard::registerScene(QString::fromLatin1(T::staticMetaObject.className()), identifier,
                              [] { return static_cast<ViewController *>(new T); });
}

} // namespace StoryboardFast

// A screen of class `T` from the storyboard named after the class: its initial scene, or
// the scene with the identifier. None when the storyboard lacks it.
template<class T>
T *loadFromSB(const QString &identifier = {})
{
    const Storyboard storyboard = StoryboardFast::newStoryBoard(QString::fromLatin1(T::staticMetaObject.className()));
    ViewController *controller = identifier.isEmpty() ? storyboard.instantiateInitialViewController()
                                                      : storyboard.instantiateViewControllerWithIdentifier(identifier);
    T *screen = qobject_cast<T *>(controller);
    if (controller && !screen)
        delete controller;
    return screen;
}
