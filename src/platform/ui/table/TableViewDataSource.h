#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableViewCell.h"

#include <QString>

class TableView;

// What a table asks of its rows. The table does not own its data source.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView *tableView);
    virtual int numberOfRows(TableView *tableView, int section) = 0;
    // The cell for a row, usually from the table's reuse queue. A data source that answers
    // none gets an empty cell in its place.
    virtual TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) = 0;
    // No title (an empty one) means no standard header or footer.
    virtual QString titleForHeader(TableView *tableView, int section);
    virtual QString titleForFooter(TableView *tableView, int section);

    // Editing: a row that can be edited shows the control of its editing style while the
    // table is editing; the chosen change comes back through commitEditingStyle.
    virtual bool canEditRow(TableView *tableView, const IndexPath &indexPath);
    virtual void commitEditingStyle(TableView *tableView, TableViewCell::EditingStyle style,
                                    const IndexPath &indexPath);
};
