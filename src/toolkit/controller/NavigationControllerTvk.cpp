/*
 * Wraps a screen in a new navigation stack and searches a stack from the top for a screen of a
 * class. The screen search relies on the index search and turns its answer into a pointer.
 */
#include "toolkit/controller/NavigationControllerTvk.h"

NavigationController *embedInNavi(ViewController *controller)
{
    return new NavigationController(controller);
}

namespace NavigationControllerTvk {

NavigationController *embed(ViewController *controller)
{
    return embedInNavi(controller);
}

} // namespace NavigationControllerTvk

namespace NavigationControllerFindLastViewController {

qint64 findLastViewControllerIndexWithClass(const NavigationController *navigation, const QMetaObject &cls)
{
    if (!navigation)
        return notFound;
    const QList<ViewController *> stack = navigation->viewControllers();
    // The index is signed: an empty stack starts at -1 and skips the loop, while three screens are
    // tested at 2, then 1.
    for (qsizetype i = stack.size() - 1; i >= 1; --i) {
        if (stack.at(i)->metaObject()->inherits(&cls))
            return qint64(i);
    }
    return notFound;
}

ViewController *findLastViewControllerWithClass(const NavigationController *navigation, const QMetaObject &cls)
{
    const qint64 index = findLastViewControllerIndexWithClass(navigation, cls);
    // notFound is the largest qint64, so it must be ruled out before it is used as an index.
    return index == notFound ? nullptr : navigation->viewControllers().at(index);
}

} // namespace NavigationControllerFindLastViewController
