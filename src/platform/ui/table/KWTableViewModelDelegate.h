/*
 * An abstract interface with one call: the implementer gets the model, table view, index path and
 * row object, and answers a cell.
 */
#pragma once

#include "platform/ui/table/IndexPath.h"

class KWCellObject;
class KWTableViewModel;
class TableView;
class TableViewCell;

// Makes the cells of a table model's rows.
class KWTableViewModelDelegate
{
public:
    virtual ~KWTableViewModelDelegate() = default;
    virtual TableViewCell *tableViewModel(KWTableViewModel *model, TableView *tableView, const IndexPath &indexPath,
                                          KWCellObject *object) = 0;
};
