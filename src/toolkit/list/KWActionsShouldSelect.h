#pragma once

#include "platform/ui/table/KWObjectActions.h"

class KWActions;
class QMetaObject;

// A per-kind veto on selecting rows, kept in the kind's actions record.
namespace KWActionsShouldSelect {

// The block answers whether a row of the kind may be selected; a null actions object or
// class takes nothing.
void attachToClass(KWActions *actions, const QMetaObject *objectClass, KWObjectActions::Block shouldSelectBlock);

KWObjectActions::Block shouldSelectAction(const KWObjectActions &actions);
void setShouldSelectAction(KWObjectActions &actions, KWObjectActions::Block block);

} // namespace KWActionsShouldSelect
