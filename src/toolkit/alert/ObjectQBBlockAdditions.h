#pragma once

#include <functional>

class QObject;

// Running a block now or later through one process-wide slot: a newer block takes the place
// of one still waiting, and a firing runs whatever the slot holds then.
namespace ObjectQBBlockAdditions {

void performBlock(QObject *object, std::function<void()> block);
// Fires once after `delay` seconds on the view layer's clock, unless `object` is gone.
void performBlockAfterDelay(QObject *object, std::function<void()> block, double delay);
// Runs and empties the slot; nothing when it is empty.
void callBlock(QObject *object);

} // namespace ObjectQBBlockAdditions
