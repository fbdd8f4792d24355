/*
 * Parks a block in one static slot and runs it from there, at once or when a timer fires.
 */
#include "toolkit/alert/ObjectQBBlockAdditions.h"

#include "platform/ui/Clock.h"

#include <QObject>

namespace {

std::function<void()> &slot()
{
    static std::function<void()> block;
    return block;
}

} // namespace

namespace ObjectQBBlockAdditions {

void performBlock(QObject *object, std::function<void()> block)
{
    slot() = std::move(block);
    callBlock(object);
}

void performBlockAfterDelay(QObject *object, std::function<void()> block, double delay)
{
    slot() = std::move(block);
    // With blocks scheduled for 1 and 3 seconds, the 1-second firing runs the second block and the
    // later one finds the slot empty.
    Clock::current()->schedule(delay, object, [object] { callBlock(object); });
}

void callBlock(QObject *)
{
    // Emptied before the call, so a block may itself store a new one without losing it.
    if (std::function<void()> block = std::exchange(slot(), {}))
        block();
}

} // namespace ObjectQBBlockAdditions
