#pragma once

#include "platform/ui/table/IndexPath.h"

class ExpandableTableView;
class TableViewCell;

// What an expandable table asks of its rows: as a table's data source, with each row's
// expanded state. The table does not own it.
class ExpandableTableViewDataSource
{
public:
    virtual ~ExpandableTableViewDataSource() = default;

    virtual int numberOfSections(ExpandableTableView *) { return 1; }
    virtual int numberOfRows(ExpandableTableView *tableView, int section) = 0;
    // A data source that answers none gets an empty cell in its place.
    virtual TableViewCell *cellForRow(ExpandableTableView *tableView, const IndexPath &indexPath, bool isExpanded) = 0;
};
