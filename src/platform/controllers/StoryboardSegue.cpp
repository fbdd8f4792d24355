/*
 * Lets a screen built in code name its follow-up screens and move to them by identifier. The table
 * of destinations and the prepare hook are kept in side storage on the source screen, not in a
 * global registry. Performing a segue looks up the table, builds the destination, runs the hook
 * and pushes, in that order.
 */
#include "platform/controllers/StoryboardSegue.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/SideStorage.h"

#include <QHash>

namespace {

// Kept beside each source screen for its lifetime.
const QString segueDestinationsKey = QStringLiteral("StoryboardSegue.destinations");
const QString seguePrepareKey = QStringLiteral("StoryboardSegue.prepare");

using SegueTable = QHash<QString, StoryboardSegue::Destination>;

} // namespace

StoryboardSegue::StoryboardSegue(const QString &identifier, ViewController *source, ViewController *destination)
    : m_identifier(identifier)
    , m_source(source)
    , m_destination(destination)
{
}

void StoryboardSegue::registerSegue(ViewController *source, const QString &identifier, Destination destination)
{
    if (!source)
        return;
    // The stored table is copied, changed and stored again, since find() gives only a const view
    // of it. A source without a table starts from an empty one.
    SegueTable table;
    if (const SegueTable *kept = SideStorage::find<SegueTable>(source, segueDestinationsKey))
        table = *kept;
    if (destination)
        table.insert(identifier, std::move(destination));
    else
        table.remove(identifier);
    SideStorage::setValue(source, segueDestinationsKey, table);
}

bool StoryboardSegue::hasSegue(const ViewController *source, const QString &identifier)
{
    const SegueTable *table = SideStorage::find<SegueTable>(source, segueDestinationsKey);
    return table && table->contains(identifier);
}

void StoryboardSegue::setPrepareForSegue(ViewController *source, PrepareHook hook)
{
    // An empty hook may be stored; performing a segue tests for it, so this is how a hook is taken
    // away.
    if (source)
        SideStorage::setValue(source, seguePrepareKey, std::move(hook));
}

bool StoryboardSegue::performSegueWithIdentifier(ViewController *source, const QString &identifier, QObject *sender)
{
    NavigationController *stack = source ? source->navigationController() : nullptr;
    const SegueTable *table = SideStorage::find<SegueTable>(source, segueDestinationsKey);
    // Checked before the factory is called, so a refused segue builds no screen.
    if (!stack || !table || !table->contains(identifier))
        return false;
    ViewController *destination = table->value(identifier)();
    if (!destination)
        return false;
    // The segue lives on the stack for this call only, so a hook must not keep a reference to it.
    StoryboardSegue segue(identifier, source, destination);
    if (const PrepareHook *prepare = SideStorage::find<PrepareHook>(source, seguePrepareKey); prepare && *prepare)
        (*prepare)(segue, sender);
    stack->pushViewController(destination, true);
    return true;
}
