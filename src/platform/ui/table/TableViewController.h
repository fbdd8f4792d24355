#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

// A screen whose view is a table, with the screen as the table's data source and delegate.
// It clears the table's selection each time it comes into view.
class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableViewController)

public:
    explicit TableViewController(TableView::Style style = TableView::Style::Plain, QObject *parent = nullptr);
    ~TableViewController() override;

    TableView::Style tableStyle() const { return m_style; }
    // The view, made on first use.
    TableView *tableView();
    bool clearsSelectionOnViewWillAppear() const { return m_clearsSelection; }
    void setClearsSelectionOnViewWillAppear(bool clears) { m_clearsSelection = clears; }

    // An empty table unless a subclass answers otherwise.
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    TableView::Style m_style = TableView::Style::Plain;
    bool m_clearsSelection = true;
};
