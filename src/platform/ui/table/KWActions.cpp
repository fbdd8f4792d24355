/*
 * Keeps action records in two hashes, one keyed by class and one by object address, and finds the
 * record that applies to a row. Attaching returns a reference into a hash, so fill it in before
 * attaching anything else, because a later insertion may move the records. Lookup tries the
 * object's own record and then climbs the superclass chain.
 */
#include "platform/ui/table/KWActions.h"

#include "platform/ui/table/KWCellObject.h"

KWActions::KWActions(QObject *target, QObject *parent)
    : QObject(parent)
    , m_target(target)
{
}

KWActions::~KWActions() = default;

KWObjectActions &KWActions::attachToClass(const QMetaObject *objectClass)
{
    return m_classActions[objectClass];
}

void KWActions::attachToClass(const QMetaObject *objectClass, KWObjectActions::Block tapBlock)
{
    attachToClass(objectClass).tapAction = std::move(tapBlock);
}

KWObjectActions &KWActions::attachToObject(KWCellObject *object)
{
    ObjectEntry &entry = m_objectActions[object];
    // A new object at the address of a destroyed one starts without the old actions.
    if (!entry.object) {
        entry.object = object;
        entry.actions = KWObjectActions();
    }
    return entry.actions;
}

void KWActions::removeAllActionsForObject(KWCellObject *object)
{
    m_objectActions.remove(object);
}

KWObjectActions KWActions::actionsForObject(const KWCellObject *object) const
{
    if (!object)
        return {};
    const auto own = m_objectActions.constFind(object);
    // An entry whose object has died is passed over, even if a new object now has its address. An
    // empty own record does not hide the actions of the kind.
    if (own != m_objectActions.constEnd() && own->object && !own->actions.isEmpty())
        return own->actions;
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const auto kind = m_classActions.constFind(meta);
        if (kind != m_classActions.constEnd() && !kind->isEmpty())
            return *kind;
    }
    return {};
}

bool KWActions::hasActionsForObject(const KWCellObject *object) const
{
    return !actionsForObject(object).isEmpty();
}
