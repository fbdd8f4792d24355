#pragma once

#include "downloads/data/DownloadRowRules.h"
#include "downloads/data/PackDownloadCellModel.h"
#include "downloads/screens/PackDownloadedCellDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QPointer>
#include <QVariantList>

#include <optional>

class BarButtonItem;
class Button;
class CourseManager;
class Label;
class TableView;
class Timer;
class View;

// "下载管理": every course package of the user that is downloaded or downloading, newest
// first, with a disk-usage bar under the list. It holds no download state: it rebuilds its
// rows from the course manager every second while shown, and steers downloads only through
// the manager's rules. An edit mode ticks courses to delete them together.
class PackDownloadController final : public ViewController,
                                     public TableViewDataSource,
                                     public TableViewDelegate,
                                     public PackDownloadedCellDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PackDownloadController)

public:
    static constexpr double memoryBarHeight = 30;
    static constexpr double editBarHeight = 50;

    explicit PackDownloadController(QObject *parent = nullptr);
    ~PackDownloadController() override;

    static PackDownloadController *loadFromSB() { return new PackDownloadController; }
    // All free bytes of the documents folder's volume; -1 when it cannot be read.
    static qint64 freeDiskSpace();
    // The package sizes of the current user's downloaded courses.
    static qint64 downloadedDiskSpace();

    // Actions.
    void edit();
    void done();
    void checkAll();
    void deleteChecked();
    void packDownloadedCell(PackDownloadedCell *cell, const QVariant &courseId) override;

    void refreshUI();
    void resumeLoop();
    void pauseLoop();
    void refreshEditUI();

    // What the page shows, for those who drive it.
    TableView *tableView() const { return m_tableView; }
    const QList<PackDownloadCellModel::Ptr> &models() const { return m_models; }
    const CourseUpdateInfoList &updateInfos() const { return m_updateInfos; }
    bool isEditing() const { return m_editing; }
    bool isLooping() const;
    const QVariantList &checkedCourses() const { return m_checkedCourses; }
    View *vEdit() const { return m_vEdit; }
    Button *btnCheckAll() const { return m_btnCheckAll; }
    Button *btnDelete() const { return m_btnDelete; }
    View *vMemory() const { return m_vMemory; }
    View *vUsedMemory() const { return m_vUsedMemory; }
    Label *lblMemory() const { return m_lblMemory; }
    BarButtonItem *btnEdit() const { return m_btnEdit; }
    BarButtonItem *btnDone() const { return m_btnDone; }
    qint64 usableMemory() const { return m_usableMemory; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void initData();
    void initModels();
    void tapRow(const PackDownloadCellModel::Ptr &model);
    void toggleChecked(const QVariant &courseId);
    // The edit bar and the table where the mode puts them.
    void placeBars(bool editing);
    void setCellsEditing(bool editing);
    void deleteCourses(const QVariantList &courseIds);
    CourseModel::Ptr findCourseById(const QVariant &courseId) const;
    CourseModel::Ptr findDownloadedCourseById(const QVariant &courseId) const;
    qsizetype indexInChecked(const QVariant &courseId) const;
    QVariantList getCourseIds() const;

    TableView *m_tableView = nullptr;
    View *m_vEdit = nullptr;
    Button *m_btnCheckAll = nullptr;
    Button *m_btnDelete = nullptr;
    View *m_vMemory = nullptr;
    View *m_vUsedMemory = nullptr;
    Label *m_lblMemory = nullptr;
    BarButtonItem *m_btnEdit = nullptr;
    BarButtonItem *m_btnDone = nullptr;
    QPointer<Timer> m_timer;
    CourseUpdateInfoList m_updateInfos;
    QList<PackDownloadCellModel::Ptr> m_models;
    bool m_editing = false;
    std::shared_ptr<CourseManager> m_courseManager;
    // The downloaded total last shown; none before the first refresh, so that it always draws.
    std::optional<qint64> m_usedMemory;
    qint64 m_usableMemory = 0;
    QVariantList m_checkedCourses;
    Image m_noDownloadImage;
};
