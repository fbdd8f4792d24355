#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QPointer>

#include <memory>

class Button;
class CourseManager;
class CourseModel;
class TableView;
class Timer;

// The three-section download page: "待下载", "正在下载" and "已下载". A course is fetched file
// by file: its resource list from the server, then one task a file through the course
// package task manager. The page loads no list itself: its opener fills the three.
class DownloadController final : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadController)

public:
    using CourseList = QList<std::shared_ptr<CourseModel>>;
    static constexpr double rowHeight = 60;
    static constexpr double headerHeight = 44;
    static constexpr double refreshInterval = 1.5;

    explicit DownloadController(QObject *parent = nullptr);
    ~DownloadController() override;

    static DownloadController *loadFromSB() { return new DownloadController; }

    const CourseList &arrToDownload() const { return m_arrToDownload; }
    const CourseList &arrDownloading() const { return m_arrDownloading; }
    const CourseList &arrDownloaded() const { return m_arrDownloaded; }
    void setArrToDownload(const CourseList &courses) { m_arrToDownload = courses; }
    void setArrDownloading(const CourseList &courses);
    void setArrDownloaded(const CourseList &courses) { m_arrDownloaded = courses; }

    // Actions.
    void actionDownloadAllFile();
    void actionPauseAllDownloadTask();

    void startToDownloadCourse(const std::shared_ptr<CourseModel> &course, const IndexPath &indexPath);
    void startOrPauseDownloadingCourse(const std::shared_ptr<CourseModel> &course, const IndexPath &indexPath);
    void deleteDownloadedCourse(const std::shared_ptr<CourseModel> &course, const IndexPath &indexPath);
    // The courses given that the course manager neither downloads nor holds, to download.
    void updateCourseListToLocal(const CourseList &courses);
    void updateCourseDownloadState();
    void saveCourseList();
    void startUIRefreshTimer();
    void freshCourseDownloadState();
    void allStartToDownloadTasks();
    void courseDownloadComplete();
    std::shared_ptr<CourseModel> courseOfIndex(const IndexPath &indexPath) const;

    TableView *tableView() const { return m_tableView; }
    Button *btnDownloadAll() const { return m_btnDownloadAll; }
    Button *btnPauseAll() const { return m_btnPauseAll; }
    bool isRefreshing() const;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    using FilesFound = std::function<void(qsizetype filesStarted)>;
    // Asks for the course's files and starts a task for each; tells how many it started.
    void startCourseFiles(const std::shared_ptr<CourseModel> &course, FilesFound onFound,
                          std::function<void(const QString &message)> onError);
    void moveToTop(CourseList &list, int section, const std::shared_ptr<CourseModel> &course);

    TableView *m_tableView = nullptr;
    Button *m_btnDownloadAll = nullptr;
    Button *m_btnPauseAll = nullptr;
    CourseList m_arrToDownload;
    CourseList m_arrDownloading;
    CourseList m_arrDownloaded;
    // Whether an opener set a downloading list at all, even an empty one.
    bool m_hasDownloadingList = false;
    // The shared download service and task manager are asked for at each use: either may be
    // made afresh (a restart of the engine) while the page lives.
    std::weak_ptr<CourseManager> m_courseManager;
    QPointer<Timer> m_uiTimer;
};
