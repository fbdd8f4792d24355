/*
 * Lets the base drawer take a change of side first and then reports it to the added callbacks.
 */
#include "toolkit/controller/KvDrawerController.h"

#include <QPointer>

KvDrawerController::KvDrawerController(ViewController *center, ViewController *leftDrawer,
                                       ViewController *rightDrawer, QObject *parent)
    : DrawerController(center, leftDrawer, rightDrawer, parent)
{
}

KvDrawerController::~KvDrawerController() = default;

void KvDrawerController::addOpenSideObserve(OpenSideCallback callback)
{
    if (callback)
        m_arrCallbacks.append(std::move(callback));
}

void KvDrawerController::setOpenSide(Side side)
{
    DrawerController::setOpenSide(side);
    QPointer<KvDrawerController> self(this);
    // A callback may add another observer; looping over a copy keeps the iteration valid, and the
    // new one first runs at the next change.
    const QList<OpenSideCallback> callbacks = m_arrCallbacks;
    for (const OpenSideCallback &callback : callbacks) {
        // A callback may delete the drawer, after which the rest must not run.
        if (!self)
            return;
        callback(side, this);
    }
}
