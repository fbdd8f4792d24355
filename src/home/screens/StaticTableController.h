#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QList>
#include <QPointer>

class Label;

// A screen whose table is a fixed set of rows made once, as a layout file lays out a form:
// sections of cells kept for the screen's life, each as high as its frame was made. Rows
// that a subclass hides (numberOfRows below the section's count) are still owned here.
class StaticTableController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StaticTableController)

public:
    explicit StaticTableController(TableView::Style style = TableView::Style::Grouped, QObject *parent = nullptr);
    ~StaticTableController() override;

    // The kept cell of a row; none outside the rows made.
    TableViewCell *staticCell(const IndexPath &indexPath) const;
    int staticRowCount(int section) const;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // Appends a row to the section (made when missing); the cell gets an identifier of its
    // own, so that the table keeps it rather than releasing it when it scrolls away.
    TableViewCell *addStaticRow(int section, TableViewCell *cell);
    // A new row of that height with the caption at its left; `captionLabel` receives the
    // caption's label when asked for.
    static TableViewCell *captionRow(const QString &caption, double height, Label **captionLabel = nullptr);

private:
    QList<QList<QPointer<TableViewCell>>> m_rows;
};
