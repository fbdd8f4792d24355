/*
 * Stores and reads the block that decides whether rows of a class may be selected, inside the
 * actions record that KWActions holds for that class.
 */
#include "toolkit/list/KWActionsShouldSelect.h"

#include "platform/ui/table/KWActions.h"

namespace KWActionsShouldSelect {

void attachToClass(KWActions *actions, const QMetaObject *objectClass, KWObjectActions::Block shouldSelectBlock)
{
    if (!actions || !objectClass)
        return;
    // attachToClass answers the class's record by reference, so the block lands in the stored
    // record.
    setShouldSelectAction(actions->attachToClass(objectClass), std::move(shouldSelectBlock));
}

KWObjectActions::Block shouldSelectAction(const KWObjectActions &actions)
{
    return actions.shouldSelectAction;
}

void setShouldSelectAction(KWObjectActions &actions, KWObjectActions::Block block)
{
    actions.shouldSelectAction = std::move(block);
}

} // namespace KWActionsShouldSelect
