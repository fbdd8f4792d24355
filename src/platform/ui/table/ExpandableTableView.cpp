/*
 * A table whose rows open and close when selected. Rows serves as the table's data source and
 * delegate and hands its questions on to the expandable ones, adding whether the row is expanded.
 * Selecting a row leads to toggleRow, which flips the row's entry in m_expandedIndexPaths, reloads
 * the row so that its cell and height are asked for again, and then tells the expandable delegate.
 */
#include "platform/ui/table/ExpandableTableView.h"

#include "platform/ui/table/ExpandableTableViewDataSource.h"
#include "platform/ui/table/ExpandableTableViewDelegate.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QPointer>

// The table's own data source and delegate: each question goes on with the row's state.
class ExpandableTableView::Rows final : public TableViewDataSource, public TableViewDelegate
{
public:
    explicit Rows(ExpandableTableView *table)
        : m_table(table)
    {
    }

    int numberOfSections(TableView *) override
    {
        // Looked up at each question, so a changed source takes effect at once; without one the
        // table is empty.
        ExpandableTableViewDataSource *source = m_table->expandableDataSource();
        return source ? source->numberOfSections(m_table) : 0;
    }
    int numberOfRows(TableView *, int section) override
    {
        ExpandableTableViewDataSource *source = m_table->expandableDataSource();
        return source ? source->numberOfRows(m_table, section) : 0;
    }
    TableViewCell *cellForRow(TableView *, const IndexPath &indexPath) override
    {
        ExpandableTableViewDataSource *source = m_table->expandableDataSource();
        return source ? source->cellForRow(m_table, indexPath, m_table->isExpanded(indexPath)) : nullptr;
    }
    std::optional<double> heightForRow(TableView *, const IndexPath &indexPath) override
    {
        ExpandableTableViewDelegate *delegate = m_table->expandableDelegate();
        return delegate ? delegate->heightForRow(m_table, indexPath, m_table->isExpanded(indexPath)) : std::nullopt;
    }
    std::optional<IndexPath> willSelectRow(TableView *, const IndexPath &indexPath) override
    {
        // A row that does not take touches stays as it is, also when reached by keyboard.
        const TableViewCell *cell = m_table->cellForRow(indexPath);
        // No value refuses the selection, so the row is not toggled; a row without a cell is let
        // through.
        if (cell && !cell->isUserInteractionEnabled())
            return std::nullopt;
        return indexPath;
    }
    void didSelectRow(TableView *, const IndexPath &indexPath) override
    {
        // The row does not stay selected, so selecting it again can close it. toggleRow comes last
        // because the table may be gone when it returns.
        m_table->deselectRow(indexPath, false);
        m_table->toggleRow(indexPath);
    }

private:
    ExpandableTableView *m_table;
};

ExpandableTableView::ExpandableTableView(const QRectF &frame, Style style)
    : TableView(frame, style)
    , m_rows(std::make_unique<Rows>(this))
{
    setDataSource(m_rows.get());
    setDelegate(static_cast<TableViewDelegate *>(m_rows.get()));
}

ExpandableTableView::~ExpandableTableView()
{
    // m_rows is destroyed before the TableView part of the object, which must not be left pointing
    // to it.
    setDataSource(nullptr);
    // The cast picks the overload, as a bare nullptr has no type to choose by.
    setDelegate(static_cast<TableViewDelegate *>(nullptr));
}

void ExpandableTableView::setExpandableDataSource(ExpandableTableViewDataSource *dataSource)
{
    m_expandableDataSource.reset(dataSource);
    reloadData();
}

void ExpandableTableView::setExpandableDelegate(ExpandableTableViewDelegate *delegate)
{
    m_expandableDelegate.reset(delegate);
    reloadData();
}

void ExpandableTableView::toggleRow(const IndexPath &indexPath)
{
    // A path past the end is ignored and does not enter the set.
    if (indexPath.section >= numberOfSections() || indexPath.row >= numberOfRows(indexPath.section))
        return;
    // Kept for the end of the method, where the set has already changed.
    const bool expanding = !m_expandedIndexPaths.contains(indexPath);
    if (expanding)
        m_expandedIndexPaths.insert(indexPath);
    else
        m_expandedIndexPaths.remove(indexPath);
    // The reload can run code of the data source and delegate, which may destroy the table.
    const QPointer<ExpandableTableView> self(this);
    // The set must be changed before this, since the reload asks for the row in its new state.
    reloadRows({indexPath}, RowAnimation::None);
    if (!self)
        return;
    // Fetched after the reload, which may have put another cell in the row; with no cell the
    // delegate is not told.
    TableViewCell *cell = cellForRow(indexPath);
    ExpandableTableViewDelegate *delegate = expandableDelegate();
    if (!cell || !delegate)
        return;
    if (expanding)
        delegate->expandCell(this, cell, indexPath);
    else
        delegate->collapseCell(this, cell, indexPath);
}
