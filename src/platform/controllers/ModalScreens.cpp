/*
 * Tracks modal objects in a hash from address to the connection on their destroyed signal. shown
 * adds an entry; gone and the destroyed signal both end in forget, which removes it and then emits
 * the signals.
 */
#include "platform/controllers/ModalScreens.h"

#include "platform/ui/Application.h"

ModalScreens::ModalScreens(QObject *parent)
    : QObject(parent)
{
}

ModalScreens::~ModalScreens()
{
    // The connected lambdas use m_modals, so they are cut while it still exists.
    for (const QMetaObject::Connection &connection : std::as_const(m_modals))
        disconnect(connection);
}

QPointer<ModalScreens> &ModalScreens::instance()
{
    static QPointer<ModalScreens> made;
    return made;
}

ModalScreens *ModalScreens::shared()
{
    if (!instance())
        instance() = new ModalScreens(Application::shared());
    return instance();
}

void ModalScreens::shown(QObject *modal)
{
    ModalScreens *self = shared();
    if (!modal || self->m_modals.contains(modal))
        return;
    // Serves only as the key, because the object is already being torn down when the lambda runs.
    const QObject *address = modal;
    self->m_modals.insert(address, connect(modal, &QObject::destroyed, self, [self, address] { self->forget(address); }));
    if (self->m_modals.size() == 1)
        emit self->modalUpChanged(true);
}

void ModalScreens::gone(const QObject *modal)
{
    // Nothing was ever up without the instance: going at the end of the run makes none.
    if (ModalScreens *self = instance())
        self->forget(modal);
}

bool ModalScreens::isModalUp()
{
    return instance() && !instance()->m_modals.isEmpty();
}

bool ModalScreens::isUp(const QObject *modal)
{
    return modal && instance() && instance()->m_modals.contains(modal);
}

void ModalScreens::forget(const QObject *modal)
{
    const auto found = m_modals.constFind(modal);
    if (found == m_modals.constEnd())
        return;
    // An object shown again gets a new connection, so the old one must not linger.
    disconnect(found.value());
    m_modals.erase(found);
    // The entry is already gone here, so slots that ask isModalUp get the new answer.
    if (m_modals.isEmpty())
        emit modalUpChanged(false);
    emit modalGone();
}
