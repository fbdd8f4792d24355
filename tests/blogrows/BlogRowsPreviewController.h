#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

class ColleagueBlogCell;
class TableView;

// The colleague circle's timeline as rows, straight from the blog store: the first page when
// it is first shown, a further page when the last row comes into view. Posts that are
// deleted leave their rows.
class BlogRowsPreviewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogRowsPreviewController)

public:
    static constexpr double estimatedRowHeight = 250;

    explicit BlogRowsPreviewController(QObject *parent = nullptr);
    ~BlogRowsPreviewController() override;

    TableView *tableView() const { return m_tableView; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void loadFirstPage();
    void loadFurtherPage();

    TableView *m_tableView = nullptr;
    // Measures rows without laying one out.
    ColleagueBlogCell *m_prototype = nullptr;
    bool m_loading = false;
};
