/*
 * Declares a view controller that is its own table's data source; both counts are zero, so the
 * table stays blank until they and cellForRow change together.
 */
#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"

#include <QPointer>

// "知识库": a framed list that nothing fills yet, so it stays empty.
class KnowledgeController : public ViewController, public TableViewDataSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KnowledgeController)

public:
    explicit KnowledgeController(QObject *parent = nullptr);
    ~KnowledgeController() override;
    static KnowledgeController *loadFromSB();

    TableView *contentTableView() const;

    int numberOfSections(TableView *) override { return 0; }
    int numberOfRows(TableView *, int) override { return 0; }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Guarded because the view tree holds the table: the pointer turns null when the table is
    // destroyed, and it is null before loadView.
    QPointer<TableView> m_contentTableView;
};
