/*
 * Default answers for a data source that supplies only rows and cells: one section, no titles,
 * every row editable, and commits that change nothing.
 */
#include "platform/ui/table/TableViewDataSource.h"

int TableViewDataSource::numberOfSections(TableView *)
{
    return 1;
}

QString TableViewDataSource::titleForHeader(TableView *, int)
{
    return QString();
}

QString TableViewDataSource::titleForFooter(TableView *, int)
{
    return QString();
}

bool TableViewDataSource::canEditRow(TableView *, const IndexPath &)
{
    return true;
}

void TableViewDataSource::commitEditingStyle(TableView *, TableViewCell::EditingStyle, const IndexPath &)
{
}
