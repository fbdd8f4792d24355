#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/TableView.h"

#include <QSet>

#include <memory>

class ExpandableTableViewDataSource;
class ExpandableTableViewDelegate;

// A table whose rows unfold: it keeps the set of expanded rows, and a tap on a row toggles
// the row's place in the set, asks the data source again for the row's cell and height in
// the new state and tells the delegate which cell was expanded or collapsed. A row whose cell
// does not take touches is not toggled. Rows come from the expandable data source and
// delegate, which hear each row's state; the table answers its plain data source and
// delegate itself.
class ExpandableTableView : public TableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExpandableTableView)

public:
    explicit ExpandableTableView(const QRectF &frame = QRectF(), Style style = Style::Plain);
    ~ExpandableTableView() override;

    // Neither is owned; a QObject one is forgotten when it is destroyed.
    ExpandableTableViewDataSource *expandableDataSource() const { return m_expandableDataSource.get(); }
    void setExpandableDataSource(ExpandableTableViewDataSource *dataSource);
    ExpandableTableViewDelegate *expandableDelegate() const { return m_expandableDelegate.get(); }
    void setExpandableDelegate(ExpandableTableViewDelegate *delegate);

    bool isExpanded(const IndexPath &indexPath) const { return m_expandedIndexPaths.contains(indexPath); }
    QSet<IndexPath> expandedIndexPaths() const { return m_expandedIndexPaths; }
    // What a tap does: the row changes state, is made again and the delegate is told.
    void toggleRow(const IndexPath &indexPath);

private:
    class Rows;
    friend class Rows;

    std::unique_ptr<Rows> m_rows;
    GuardedRef<ExpandableTableViewDataSource> m_expandableDataSource;
    GuardedRef<ExpandableTableViewDelegate> m_expandableDelegate;
    QSet<IndexPath> m_expandedIndexPaths;
};
