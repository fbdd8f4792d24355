#pragma once

#include "downloads/data/DownloadEditModel.h"
#include "downloads/screens/DownloadEditControllerDelegate.h"
#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>

class Button;
class TableView;

// The edit screen of a download tab: the rows the tab had when it opened, each with a tick
// box, a tick-all button and a delete button. Delete announces every ticked course and hands
// the ticked rows to the delegate, which deletes them and closes the screen; nothing is asked
// first.
class DownloadEditController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadEditController)

public:
    static constexpr double barHeight = 50;

    explicit DownloadEditController(QObject *parent = nullptr);
    ~DownloadEditController() override;

    DownloadEditControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(DownloadEditControllerDelegate *delegate) { m_delegate.reset(delegate); }
    const QList<DownloadEditModel::Ptr> &downloads() const { return m_downloads; }
    // Set before the screen loads.
    void setDownloads(const QList<DownloadEditModel::Ptr> &downloads) { m_downloads = downloads; }

    void checkAll();
    void deleteChecked();
    void close();
    void refreshUI();

    TableView *tableView() const { return m_tableView; }
    Button *btnCheckAll() const { return m_btnCheckAll; }
    Button *btnDelete() const { return m_btnDelete; }
    bool isCheckAll() const { return m_isCheckAll; }
    int checkedCount() const { return m_checkedCount; }

    int numberOfRows(TableView *tableView, int section) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The cell of a row, with its model; `isLast` marks the last row.
    virtual TableViewCell *cellFor(TableView *tableView, const IndexPath &indexPath, const DownloadEditModel::Ptr &model,
                                   bool isLast) = 0;
    // The prototype cells the subclass shows.
    virtual void registerCells(TableView *tableView) = 0;

public:
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    GuardedRef<DownloadEditControllerDelegate> m_delegate;
    QList<DownloadEditModel::Ptr> m_downloads;
    TableView *m_tableView = nullptr;
    Button *m_btnCheckAll = nullptr;
    Button *m_btnDelete = nullptr;
    bool m_isCheckAll = false;
    int m_checkedCount = 0;
};
