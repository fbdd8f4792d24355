#pragma once

#include <functional>

class QObject;

// Calls put off on the view layer's clock, kept per target so that the target can call off
// all of its own: a single tap waiting to see whether a second follows, the second step of a
// save or a copy.
namespace Delayed {

// Runs `task` after `seconds` unless the target is destroyed or cancels first.
void performAfter(QObject *target, double seconds, std::function<void()> task);
// Calls off every call the target still has pending.
void cancelPending(QObject *target);
int pendingCount(const QObject *target);

} // namespace Delayed
