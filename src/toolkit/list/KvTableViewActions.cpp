#include "toolkit/list/KvTableViewActions.h"

#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/CalculateHeightCell.h"

KvTableViewActions::KvTableViewActions(QObject *target, QObject *parent)
    : KWTableViewActions(target, parent)
{
}

KvTableViewActions::~KvTableViewActions()
{
    for (const QPointer<TableViewCell> &cell : std::as_const(m_prototypes)) {
        if (cell && !cell->superview())
            delete cell.data();
    }
}

TableViewCell *KvTableViewActions::prototypeCellForIndexPath(TableView *tableView, const IndexPath &indexPath)
{
    KWCellObject *object = objectForRow(tableView, indexPath);
    if (!object || !tableView)
        return nullptr;
    if (tableView != m_prototypeTable) {
        // Another table has other registrations.
        for (const QPointer<TableViewCell> &cell : std::as_const(m_prototypes)) {
            if (cell && !cell->superview())
                delete cell.data();
        }
        m_prototypes.clear();
        m_prototypeTable = tableView;
    }
    const QString identifier = KWCellFactory::reuseIdentifier(object->cellClass(), object);
    if (TableViewCell *kept = m_prototypes.value(identifier))
        return kept;
    // A row is measured before the table has made any cell of its kind (a first load measures
    // every row at once): the prototype is made as the table's cells are, not only taken from
    // its reuse queue, or the rows would measure nothing and show as a blank list.
    TableViewCell *cell = KWCellFactory::cellWithClass(object->cellClass(), tableView, object);
    if (!cell)
        return nullptr;
    // Kept out of the table: it is never shown.
    cell->removeFromSuperview();
    m_prototypes.insert(identifier, cell);
    return cell;
}

std::optional<double> KvTableViewActions::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    KWCellObject *object = objectForRow(tableView, indexPath);
    if (object && object->cellClass().inherits<CalculateHeightCell>()) {
        auto *cell = qobject_cast<CalculateHeightCell *>(prototypeCellForIndexPath(tableView, indexPath));
        return cell ? double(cell->rowHeightWithObj(object)) : 0.0;
    }
    return KWTableViewActions::heightForRow(tableView, indexPath);
}

std::optional<IndexPath> KvTableViewActions::willSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    KWCellObject *object = objectForRow(tableView, indexPath);
    if (!hasActionsForObject(object))
        return indexPath;
    const KWObjectActions actions = actionsForObject(object);
    if (actions.shouldSelectAction && !actions.shouldSelectAction(object, target(), indexPath))
        return std::nullopt;
    return indexPath;
}
