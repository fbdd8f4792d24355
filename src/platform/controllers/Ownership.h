#pragma once

class QObject;

// How containers hold what they are given: an object without a parent is adopted (the
// container becomes its parent); one that already has an owner is only referred to. A
// container lets go of what it adopted, and such an object is deleted at the event loop's
// next turn unless it has found an owner by then, so a caller may still use what a call
// hands back (a popped screen, a replaced item) during the current turn.
namespace Ownership {

// Whether `owner` became the parent of `object`.
bool adopt(QObject *object, QObject *owner);
// Lets go of `object` when `owner` is its parent.
void release(QObject *object, QObject *owner);
// For an object handed over and then refused: deleted at the next turn unless it has an
// owner by then.
void releaseLater(QObject *object);

} // namespace Ownership
