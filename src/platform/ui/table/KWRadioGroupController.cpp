/*
 * Lists a radio group's options in section 0 and hands the tapped one back to the group. No copy
 * of the options is kept: each call reads them from the group through a QPointer, so the list is
 * empty once the group is destroyed.
 */
#include "platform/ui/table/KWRadioGroupController.h"

#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWRadioGroup.h"

KWRadioGroupController::KWRadioGroupController(KWRadioGroup *radioGroup, QObject *parent)
    : TableViewController(TableView::Style::Grouped, parent)
    , m_radioGroup(radioGroup)
{
}

KWRadioGroupController::~KWRadioGroupController() = default;

KWRadioGroup *KWRadioGroupController::radioGroup() const
{
    return m_radioGroup;
}

int KWRadioGroupController::numberOfRows(TableView *, int section)
{
    return section == 0 && m_radioGroup ? int(m_radioGroup->allObjects().size()) : 0;
}

TableViewCell *KWRadioGroupController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    const QList<KWCellObjectPtr> options = m_radioGroup ? m_radioGroup->allObjects() : QList<KWCellObjectPtr>();
    // This also covers a group that is gone: its list is empty, so no row passes and m_radioGroup
    // is not used below.
    if (indexPath.row < 0 || indexPath.row >= options.size())
        return new TableViewCell;
    KWCellObject *option = options.at(indexPath.row).get();
    TableViewCell *cell = KWCellFactory::cellWithClass(option->cellClass(), tableView, option);
    if (!cell)
        cell = new TableViewCell;
    // Set both ways, so a cell that already has a check mark loses it.
    const bool chosen = m_radioGroup->identifierForObject(option) == m_radioGroup->selectedIdentifier();
    cell->setAccessoryType(chosen ? TableViewCell::AccessoryType::Checkmark : TableViewCell::AccessoryType::None);
    return cell;
}

void KWRadioGroupController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    const QList<KWCellObjectPtr> options = m_radioGroup ? m_radioGroup->allObjects() : QList<KWCellObjectPtr>();
    if (indexPath.row < 0 || indexPath.row >= options.size())
        return;
    m_radioGroup->chooseIdentifier(m_radioGroup->identifierForObject(options.at(indexPath.row).get()));
    // Reloads the table because the previously chosen row must lose its mark too.
    tableView->reloadData();
}
