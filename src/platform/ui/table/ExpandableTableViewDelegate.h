#pragma once

#include "platform/ui/table/IndexPath.h"

#include <optional>

class ExpandableTableView;
class TableViewCell;

// What an expandable table asks about its rows' heights and tells of their unfolding. Every
// operation is optional. The table does not own it.
class ExpandableTableViewDelegate
{
public:
    virtual ~ExpandableTableViewDelegate() = default;

    // None: the table's rowHeight.
    virtual std::optional<double> heightForRow(ExpandableTableView *, const IndexPath &, bool /*isExpanded*/)
    {
        return std::nullopt;
    }
    // After a tap changed the row's state and the row was made again.
    virtual void expandCell(ExpandableTableView *, TableViewCell *, const IndexPath &) {}
    virtual void collapseCell(ExpandableTableView *, TableViewCell *, const IndexPath &) {}
};
