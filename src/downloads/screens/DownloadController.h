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

// The three-section download page: "待下载", "正在下载" and "已下载". A course's resource list
// tells whether it has anything to fetch; what is fetched is the course's package, through
// the course manager as on every other download page, so that its progress, pause, resume and
// unpacking find the transfer. The page loads no list itself: its opener fills the three.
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
    // Pushes the per-course file list of the course's download records.
    void showDownloadListForCourse(const std::shared_ptr<CourseModel> &course);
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
    // Where a started course stands: the record to show (the course manager's own once its
    // package is asked for) and whether the package is still to come.
    using CourseStarted = std::function<void(const std::shared_ptr<CourseModel> &shown, bool downloading)>;
    // Asks for the course's resource list and, when it names a file, starts the package.
    void startCourseFiles(const std::shared_ptr<CourseModel> &course, CourseStarted onStarted,
                          std::function<void(const QString &message)> onError);
    // Picks a paused course's transfer up, or starts it anew when there is none to pick up.
    void resumeDownloadingCourse(const std::shared_ptr<CourseModel> &course);
    // Puts a course of the downloading section where its start left it: its row shows the
    // record given, or the course goes to the downloaded section when nothing is to come.
    void placeDownloadingCourse(const std::shared_ptr<CourseModel> &course, const std::shared_ptr<CourseModel> &shown,
                                bool downloading);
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
