/*
 * An object's QObject parent is the only record of ownership here: adopting sets it, and releasing
 * clears it and queues a deletion that a new parent calls off.
 */
#include "platform/controllers/Ownership.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace Ownership {

bool adopt(QObject *object, QObject *owner)
{
    if (!object || !owner || object->parent())
        return false;
    object->setParent(owner);
    return true;
}

void release(QObject *object, QObject *owner)
{
    if (!object || !owner || object->parent() != owner)
        return;
    object->setParent(nullptr);
    releaseLater(object);
}

void releaseLater(QObject *object)
{
    if (!object || object->parent())
        return;
    // Tells the queued call whether the object was deleted in the meantime.
    QPointer<QObject> guard(object);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard] {
            if (guard && !guard->parent())
                delete guard.data();
        },
        Qt::QueuedConnection);
}

} // namespace Ownership
