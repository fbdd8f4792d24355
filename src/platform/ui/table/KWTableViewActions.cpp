/*
 * Stands between a table and the screen's own delegates, adding row actions to the calls it
 * relays. It finds a row's cell object through the table's data source and asks actionsForObject
 * what belongs to it; display, taps and detail buttons work from that result. The order of the
 * forwards decides the outcome: firstAnswer stops at the earliest one that answers, heightForRow
 * lets later ones replace earlier ones, and willSelectRow and willDeselectRow hand the path along.
 * Changes made to a cell's look are noted in SideStorage so that they can be undone.
 */
#include "platform/ui/table/KWTableViewActions.h"

#include "platform/ui/SideStorage.h"
#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/KWTableViewModel.h"
#include "platform/ui/table/TableView.h"

KWTableViewActions::KWTableViewActions(QObject *target, QObject *parent)
    : KWActions(target, parent)
{
}

KWTableViewActions::~KWTableViewActions() = default;

void KWTableViewActions::forwardingTo(TableViewDelegate *delegate)
{
    // Forwarding to itself would make each relayed call recurse without end.
    if (!delegate || delegate == this)
        return;
    // Removing first keeps a delegate from being listed twice and moves it to the end when it is
    // added again: with A, B in the list, adding A gives B, A. That changes who is asked first and
    // whose row height wins.
    removeForwarding(delegate);
    m_forwards.append(GuardedRef<TableViewDelegate>(delegate));
}

void KWTableViewActions::removeForwarding(TableViewDelegate *delegate)
{
    m_forwards.removeIf([delegate](const GuardedRef<TableViewDelegate> &forward) { return forward.pointer() == delegate; });
}

// Builds a new list on each call, so a forward added or removed while a caller loops counts from
// the next call on. Expired entries are skipped here but stay in m_forwards.
QList<TableViewDelegate *> KWTableViewActions::forwardDelegates() const
{
    QList<TableViewDelegate *> delegates;
    for (const GuardedRef<TableViewDelegate> &forward : m_forwards) {
        if (!forward.expired())
            delegates.append(forward.pointer());
    }
    return delegates;
}

template<class Answer>
Answer KWTableViewActions::firstAnswer(const std::function<Answer(TableViewDelegate *)> &ask) const
{
    for (TableViewDelegate *delegate : forwardDelegates()) {
        // An empty optional or a null view means no answer, and the next forward is asked. An
        // optional that holds false or 0 is an answer: if the first forward returns false for
        // shouldHighlightRow, the second is not asked.
        if (Answer answer = ask(delegate))
            return answer;
    }
    return Answer();
}

// The result is also null for a null table or a row outside the model, so callers must expect a
// null object.
KWCellObject *KWTableViewActions::objectForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *model = tableView ? dynamic_cast<KWTableViewModel *>(tableView->dataSource()) : nullptr;
    return model ? model->objectAtIndexPath(indexPath) : nullptr;
}

// There is an answer even without a model or forwards. If the kit gives 44 and three forwards
// answer 60, nothing and 50, the row is 50 high.
std::optional<double> KWTableViewActions::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *model = tableView ? dynamic_cast<KWTableViewModel *>(tableView->dataSource()) : nullptr;
    double height = KWCellFactory::tableViewHeightForRow(tableView, indexPath, model);
    // Every forward delegate that answers replaces the height; the last one wins.
    for (TableViewDelegate *delegate : forwardDelegates()) {
        if (const std::optional<double> answer = delegate->heightForRow(tableView, indexPath))
            height = *answer;
    }
    return height;
}

std::optional<double> KWTableViewActions::heightForHeader(TableView *tableView, int section)
{
    return firstAnswer<std::optional<double>>(
        [&](TableViewDelegate *d) { return d->heightForHeader(tableView, section); });
}

std::optional<double> KWTableViewActions::heightForFooter(TableView *tableView, int section)
{
    return firstAnswer<std::optional<double>>(
        [&](TableViewDelegate *d) { return d->heightForFooter(tableView, section); });
}

View *KWTableViewActions::viewForHeader(TableView *tableView, int section)
{
    return firstAnswer<View *>([&](TableViewDelegate *d) { return d->viewForHeader(tableView, section); });
}

View *KWTableViewActions::viewForFooter(TableView *tableView, int section)
{
    return firstAnswer<View *>([&](TableViewDelegate *d) { return d->viewForFooter(tableView, section); });
}

std::optional<int> KWTableViewActions::indentationLevelForRow(TableView *tableView, const IndexPath &indexPath)
{
    return firstAnswer<std::optional<int>>(
        [&](TableViewDelegate *d) { return d->indentationLevelForRow(tableView, indexPath); });
}

void KWTableViewActions::willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath)
{
    // The look given for actions is undone when the cell comes back for a row without them.
    const QString accessoryKey = QStringLiteral("KWTableViewActions.accessory");
    const QString styleKey = QStringLiteral("KWTableViewActions.selectionStyle");
    const KWObjectActions actions = actionsForObject(objectForRow(tableView, indexPath));
    // Detail and navigation together give the combined button, either one alone its own accessory.
    // A tap action by itself adds none.
    if (actions.detailAction || actions.navigateAction) {
        cell->setAccessoryType(actions.detailAction ? (actions.navigateAction
                                                           ? TableViewCell::AccessoryType::DetailDisclosureButton
                                                           : TableViewCell::AccessoryType::DetailButton)
                                                    : TableViewCell::AccessoryType::DisclosureIndicator);
        // The mark records that the accessory was set here. Without it, the branch below would
        // also clear accessories that other code gave to the cell.
        SideStorage::setValue(cell, accessoryKey, true);
    } else if (SideStorage::contains(cell, accessoryKey)) {
        cell->setAccessoryType(TableViewCell::AccessoryType::None);
        SideStorage::remove(cell, accessoryKey);
    }
    if (actions.tapAction || actions.navigateAction) {
        // The cell's own style is saved only the first time. A cell shown twice in a row with
        // actions already has m_selectionStyle the second time, and saving that would lose the
        // original.
        if (!SideStorage::contains(cell, styleKey))
            SideStorage::setValue(cell, styleKey, cell->selectionStyle());
        cell->setSelectionStyle(m_selectionStyle);
    } else if (const auto *own = SideStorage::find<TableViewCell::SelectionStyle>(cell, styleKey)) {
        // The saved style lives in the storage, so it must be read before the entry is removed.
        cell->setSelectionStyle(*own);
        SideStorage::remove(cell, styleKey);
    }
    // The forwards come last, so a screen can still override the look set above.
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->willDisplayCell(tableView, cell, indexPath);
}

// The action look is not undone here; that waits until willDisplayCell gets the cell for a row
// without actions.
void KWTableViewActions::didEndDisplayingCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath)
{
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->didEndDisplayingCell(tableView, cell, indexPath);
}

std::optional<IndexPath> KWTableViewActions::willSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // Each forward gets the path the previous one returned, so a redirect adds up: if the first
    // turns row 2 into row 3, the second is asked about row 3. An empty answer refuses the
    // selection and ends the chain, which also keeps *path valid. With no forwards the row is
    // selected as asked.
    std::optional<IndexPath> path = indexPath;
    for (TableViewDelegate *delegate : forwardDelegates()) {
        path = delegate->willSelectRow(tableView, *path);
        if (!path)
            break;
    }
    return path;
}

void KWTableViewActions::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // An action runs foreign code that may destroy the table, so the table is watched and checked
    // again after each action.
    const QPointer<TableView> table(tableView);
    KWCellObject *object = objectForRow(tableView, indexPath);
    const KWObjectActions actions = actionsForObject(object);
    bool deselect = false;
    // The call stands left of the || so that it runs whatever deselect holds. In the other order,
    // a tap action returning true would keep the navigation action below from running.
    if (actions.tapAction)
        deselect = actions.tapAction(object, target(), indexPath) || deselect;
    // The object is looked up again because the tap action may have changed the model. The actions
    // themselves are those fetched before the tap.
    if (actions.navigateAction && table)
        deselect = actions.navigateAction(objectForRow(table, indexPath), target(), indexPath) || deselect;
    if (deselect && table)
        table->deselectRow(indexPath, true);
    if (!table)
        return;
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->didSelectRow(table, indexPath);
}

// Works as willSelectRow does: the path passes from forward to forward, and an empty one stops it.
std::optional<IndexPath> KWTableViewActions::willDeselectRow(TableView *tableView, const IndexPath &indexPath)
{
    std::optional<IndexPath> path = indexPath;
    for (TableViewDelegate *delegate : forwardDelegates()) {
        path = delegate->willDeselectRow(tableView, *path);
        if (!path)
            break;
    }
    return path;
}

void KWTableViewActions::didDeselectRow(TableView *tableView, const IndexPath &indexPath)
{
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->didDeselectRow(tableView, indexPath);
}

void KWTableViewActions::accessoryButtonTapped(TableView *tableView, const IndexPath &indexPath)
{
    // Watched for the same reason as in didSelectRow: the forwards are told only if the table
    // outlives the detail action.
    const QPointer<TableView> table(tableView);
    KWCellObject *object = objectForRow(tableView, indexPath);
    const KWObjectActions actions = actionsForObject(object);
    // The action's result is not used, since a tap on the button leads to no deselection here.
    if (actions.detailAction)
        actions.detailAction(object, target(), indexPath);
    if (!table)
        return;
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->accessoryButtonTapped(table, indexPath);
}

std::optional<TableViewCell::EditingStyle> KWTableViewActions::editingStyleForRow(TableView *tableView,
                                                                                  const IndexPath &indexPath)
{
    return firstAnswer<std::optional<TableViewCell::EditingStyle>>(
        [&](TableViewDelegate *d) { return d->editingStyleForRow(tableView, indexPath); });
}

std::optional<QString> KWTableViewActions::titleForDeleteConfirmationButton(TableView *tableView,
                                                                           const IndexPath &indexPath)
{
    return firstAnswer<std::optional<QString>>(
        [&](TableViewDelegate *d) { return d->titleForDeleteConfirmationButton(tableView, indexPath); });
}

std::optional<bool> KWTableViewActions::shouldIndentWhileEditingRow(TableView *tableView, const IndexPath &indexPath)
{
    return firstAnswer<std::optional<bool>>(
        [&](TableViewDelegate *d) { return d->shouldIndentWhileEditingRow(tableView, indexPath); });
}

void KWTableViewActions::willBeginEditingRow(TableView *tableView, const IndexPath &indexPath)
{
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->willBeginEditingRow(tableView, indexPath);
}

void KWTableViewActions::didEndEditingRow(TableView *tableView, const IndexPath &indexPath)
{
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->didEndEditingRow(tableView, indexPath);
}

std::optional<bool> KWTableViewActions::shouldShowMenuForRow(TableView *tableView, const IndexPath &indexPath)
{
    return firstAnswer<std::optional<bool>>(
        [&](TableViewDelegate *d) { return d->shouldShowMenuForRow(tableView, indexPath); });
}

std::optional<bool> KWTableViewActions::canPerformAction(TableView *tableView, const QString &action,
                                                         const IndexPath &indexPath)
{
    return firstAnswer<std::optional<bool>>(
        [&](TableViewDelegate *d) { return d->canPerformAction(tableView, action, indexPath); });
}

// Goes to each forward, including those that canPerformAction did not reach because an earlier one
// had answered.
void KWTableViewActions::performAction(TableView *tableView, const QString &action, const IndexPath &indexPath)
{
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->performAction(tableView, action, indexPath);
}

std::optional<bool> KWTableViewActions::shouldHighlightRow(TableView *tableView, const IndexPath &indexPath)
{
    return firstAnswer<std::optional<bool>>(
        [&](TableViewDelegate *d) { return d->shouldHighlightRow(tableView, indexPath); });
}

void KWTableViewActions::didHighlightRow(TableView *tableView, const IndexPath &indexPath)
{
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->didHighlightRow(tableView, indexPath);
}

void KWTableViewActions::didUnhighlightRow(TableView *tableView, const IndexPath &indexPath)
{
    for (TableViewDelegate *delegate : forwardDelegates())
        delegate->didUnhighlightRow(tableView, indexPath);
}
