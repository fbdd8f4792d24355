/*
 * Names a screen by its meta-object's class, so two screens of one class share a key and a null
 * screen gets a null string.
 */
#include "toolkit/controller/ViewControllerKvNavigationKey.h"

#include "platform/controllers/ViewController.h"

namespace ViewControllerKvNavigationKey {

QString navigationKey(const ViewController *controller)
{
    return controller ? QString::fromLatin1(controller->metaObject()->className()) : QString();
}

} // namespace ViewControllerKvNavigationKey
