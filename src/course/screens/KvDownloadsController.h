/*
 * Declares a page that fills four roles at once: it supplies the table's rows, handles the table's
 * events, hears the start and stop taps of its cells, and receives the download service's reports.
 * The two sides speak of a row differently: the table uses an index path, while a report carries
 * the download record itself. getFileDownloadIndexByTask and reloadRow take a record for that
 * reason, and m_arrFileDownloads is the list both sides share.
 */
#pragma once

#include "course/data/download/KvDownloadDelegate.h"
#include "course/data/records/CourseModel.h"
#include "course/screens/KvDownloadCell.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QPointer>

// Forward declarations are enough here, as this header only handles pointers to these classes.
class Button;
class DownloadTaskManager;
class KvDownloadService;
class TableView;

// "Downloads": the download records of one course, with start, pause and stop per row and
// for all of them. While it exists the page is the download service's delegate and refreshes
// its rows from the service's reports; the list itself is read when the page loads.
class KvDownloadsController : public ViewController,
                             public TableViewDataSource,
                             public TableViewDelegate,
                             public KvDownloadCellDelegate,
                             public KvDownloadDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvDownloadsController)

public:
    static constexpr double kRowHeight = 50;

    explicit KvDownloadsController(QObject *parent = nullptr);
    ~KvDownloadsController() override;

    CourseModel::Ptr course() const { return m_course; }
    // Stores the pointer and nothing else: rows already read stay as they are, so set the course
    // before the page's view loads.
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    // Returned by value: the caller may change its list freely, but the entries still point to the
    // records the page shows.
    QList<CDDownloadTask::Ptr> arrFileDownloads() const { return m_arrFileDownloads; }

    // These four getters return null until the page has assigned its views, as the members start
    // out null.
    TableView *tableView() const { return m_tableView; }
    View *headerView() const { return m_headerView; }
    Button *startAllDownloadButton() const { return m_startAllDownloadButton; }
    Button *stopAllDownloadsButton() const { return m_stopAllDownloadsButton; }

    void setupTaskArray();
    int getFileDownloadIndexByTask(const CDDownloadTask::Ptr &task) const;
    void startAllDownloadsButtonClicked(QObject *sender);
    void stopAllDownloadsButtonClicked(QObject *sender);

    // TableViewDataSource, TableViewDelegate
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    // KvDownloadCellDelegate
    void KvDownloadCellDidStart(KvDownloadCell *cell) override;
    void KvDownloadCellDidStop(KvDownloadCell *cell) override;

    // KvDownloadDelegate
    void bytesReceived(qint64 received, qint64 total, const CDDownloadTask::Ptr &task) override;
    void downloadFinishedForFile(const CDDownloadTask::Ptr &task, const QString &location) override;
    void downloadErrorForFile(const CDDownloadTask::Ptr &task) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    // Takes a record, as the service's reports do, so a caller needs no row number. The animation
    // is a plain int, so the compiler does not check its value.
    void reloadRow(const CDDownloadTask::Ptr &task, int animation);

    CourseModel::Ptr m_course;
    QList<CDDownloadTask::Ptr> m_arrFileDownloads;
    KvDownloadService *m_downloadService = nullptr;
    DownloadTaskManager *m_downloadTaskMgr = nullptr;
    TableView *m_tableView = nullptr;
    View *m_headerView = nullptr;
    Button *m_startAllDownloadButton = nullptr;
    Button *m_stopAllDownloadsButton = nullptr;
};
