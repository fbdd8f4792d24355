/*
 * Keeps the ids of each target's delayed calls in a shared list stored with the target.
 * performAfter adds an id, the call removes it when it runs, and cancelPending cancels whatever is
 * left.
 */
#include "platform/ui/Delayed.h"

#include "platform/ui/Clock.h"
#include "platform/ui/SideStorage.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace {

const QString pendingKey = QStringLiteral("_lumora_delayed_calls");

using Pending = std::shared_ptr<std::vector<Clock::Id>>;

Pending pendingOf(QObject *target, bool create)
{
    if (Pending *pending = SideStorage::find<Pending>(target, pendingKey))
        return *pending;
    if (!create)
        return nullptr;
    auto pending = std::make_shared<std::vector<Clock::Id>>();
    SideStorage::setValue(target, pendingKey, pending);
    return pending;
}

} // namespace

namespace Delayed {

void performAfter(QObject *target, double seconds, std::function<void()> task)
{
    if (!target || !task)
        return;
    Pending pending = pendingOf(target, true);
    // The task needs its own id, which schedule returns only after the closure is built; the
    // shared cell is filled in afterwards.
    auto id = std::make_shared<Clock::Id>(0);
    *id = Clock::current()->schedule(seconds, target, [pending, id, task = std::move(task)] {
        // Removed before the task runs, so the task no longer counts itself as pending.
        std::erase(*pending, *id);
        task();
    });
    pending->push_back(*id);
}

void cancelPending(QObject *target)
{
    Pending pending = pendingOf(target, false);
    if (!pending)
        return;
    const std::vector<Clock::Id> ids = *pending;
    pending->clear();
    for (Clock::Id id : ids)
        Clock::current()->cancel(id);
}

int pendingCount(const QObject *target)
{
    Pending pending = pendingOf(const_cast<QObject *>(target), false);
    return pending ? int(pending->size()) : 0;
}

} // namespace Delayed
