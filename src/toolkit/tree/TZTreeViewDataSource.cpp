/*
 * Defaults for a data source's optional editing calls: rows may be edited, but a committed edit
 * changes nothing.
 */
#include "toolkit/tree/TZTreeViewDataSource.h"

void TZTreeViewDataSource::commitEditingStyle(TZTreeView *, TableViewCell::EditingStyle, const TZItem &,
                                              const TZTreeNodeInfo::Ptr &)
{
}

bool TZTreeViewDataSource::canEditRowForItem(TZTreeView *, const TZItem &, const TZTreeNodeInfo::Ptr &)
{
    return true;
}
