/*
 * Makes a table as the screen's view and serves it as data source and delegate. loadView sets both
 * links, and the destructor undoes them; subclasses supply the rows.
 */
#include "platform/ui/table/TableViewController.h"

#include "platform/ui/Device.h"

TableViewController::TableViewController(TableView::Style style, QObject *parent)
    : ViewController(parent)
    , m_style(style)
{
}

TableViewController::~TableViewController()
{
    // The table outlives nothing of this screen's: it must not call back into a screen
    // half torn down.
    if (auto *table = qobject_cast<TableView *>(viewIfLoaded())) {
        // Each link is cleared only if it still points here, so a replacement set later stays in
        // place.
        if (table->dataSource() == this)
            table->setDataSource(nullptr);
        if (table->delegate() == this)
            table->setDelegate(nullptr);
    }
}

// Null if a subclass loads a view that is not a TableView.
TableView *TableViewController::tableView()
{
    return qobject_cast<TableView *>(view());
}

void TableViewController::loadView()
{
    auto *table = new TableView(Device::screenBounds(), m_style);
    table->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
}

void TableViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (!m_clearsSelection)
        return;
    // Uses viewIfLoaded, as in the destructor, so that neither creates a table just to clear it.
    if (TableView *table = qobject_cast<TableView *>(viewIfLoaded())) {
        for (const IndexPath &path : table->indexPathsForSelectedRows())
            table->deselectRow(path, animated);
    }
}

int TableViewController::numberOfRows(TableView *, int)
{
    return 0;
}

TableViewCell *TableViewController::cellForRow(TableView *, const IndexPath &)
{
    return nullptr;
}
