#pragma once

#include "platform/controllers/NavigationController.h"

#include <QMetaObject>

#include <limits>

// A new navigation stack whose root is `controller`; the caller presents or installs it.
NavigationController *embedInNavi(ViewController *controller);

namespace NavigationControllerTvk {

NavigationController *embed(ViewController *controller);

} // namespace NavigationControllerTvk

namespace ViewControllerNavWrapper {

// A new screen of the class, made with its plain constructor, in a new navigation stack.
template<class T>
NavigationController *viewControllerOfNavWrapper()
{
    return embedInNavi(new T);
}

} // namespace ViewControllerNavWrapper

// Finding screens of a class on a stack.
namespace NavigationControllerFindLastViewController {

// What the search answers when nothing is found.
inline constexpr qint64 notFound = std::numeric_limits<qint64>::max();

// The index of the top-most screen of the class (or a subclass), searched from the top down
// to index 1: the root is never tested.
qint64 findLastViewControllerIndexWithClass(const NavigationController *navigation, const QMetaObject &cls);
ViewController *findLastViewControllerWithClass(const NavigationController *navigation, const QMetaObject &cls);

template<class T>
qint64 findLastViewControllerIndexWithClass(const NavigationController *navigation)
{
    return findLastViewControllerIndexWithClass(navigation, T::staticMetaObject);
}

template<class T>
T *findLastViewControllerWithClass(const NavigationController *navigation)
{
    return static_cast<T *>(findLastViewControllerWithClass(navigation, T::staticMetaObject));
}

} // namespace NavigationControllerFindLastViewController
