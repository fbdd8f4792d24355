#pragma once

#include "downloads/data/DownloadEditModel.h"
#include "downloads/screens/DownloadListPage.h"
#include "downloads/screens/DownloadingCell2Delegate.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

class Button;
class CourseModel;
class TableView;
class View;

// Tab 1, "下载中": every course of the downloading list with its state and progress, paused
// and resumed one by one or all at once. Rows are read from the course manager each time the
// table asks; the page redraws every second while shown.
class DownloadingController final : public DownloadListPage,
                                    public TableViewDataSource,
                                    public TableViewDelegate,
                                    public DownloadingCell2Delegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingController)

public:
    static constexpr double barHeight = 50;

    explicit DownloadingController(QObject *parent = nullptr);
    ~DownloadingController() override;

    static DownloadingController *loadFromSB() { return new DownloadingController; }

    void refreshUI() override;
    void pauseAll();
    void startAll();
    void downloadingCell2Pause(DownloadingCell2 *cell, const QVariant &courseId) override;
    void downloadingCell2Start(DownloadingCell2 *cell, const QVariant &courseId) override;
    // The edit screen's rows: a snapshot of the downloading list.
    QList<DownloadEditModel::Ptr> getDownloads() const;

    TableView *tableView() const { return m_tableView; }
    View *vPauseOrStartAll() const { return m_vPauseOrStartAll; }
    Button *btnPauseAll() const { return m_btnPauseAll; }
    Button *btnStartAll() const { return m_btnStartAll; }
    View *vNoData() const { return m_vNoData; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<CourseModel> findCourseById(const QVariant &courseId) const;

    TableView *m_tableView = nullptr;
    View *m_vPauseOrStartAll = nullptr;
    Button *m_btnPauseAll = nullptr;
    Button *m_btnStartAll = nullptr;
    // Owned while the list has rows; the table holds it while it shows the empty hint.
    QPointer<View> m_vNoData;
    bool m_observing = false;
};
