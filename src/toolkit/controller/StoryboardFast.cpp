/*
 * Forwards to Storyboard: one function gets a storyboard by name, the other builds a screen by
 * identifier.
 */
#include "toolkit/controller/StoryboardFast.h"

namespace StoryboardFast {

Storyboard newStoryBoard(const QString &name)
{
    return Storyboard::storyboardWithName(name);
}

ViewController *viewController(const Storyboard &storyboard, const QString &identifier)
{
    return storyboard.instantiateViewControllerWithIdentifier(identifier);
}

} // namespace StoryboardFast
