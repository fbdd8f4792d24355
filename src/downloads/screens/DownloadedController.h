#pragma once

#include "downloads/data/DownloadEditModel.h"
#include "downloads/data/DownloadRowRules.h"
#include "downloads/data/DownloadedCell2Model.h"
#include "downloads/screens/DownloadListPage.h"
#include "downloads/screens/DownloadedCell2Delegate.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

#include <optional>

class Button;
class TableView;
class View;

// Tab 0, "已下载": the downloaded courses. It asks the training service once for the newest
// package of each, offers updates one by one or all together, refuses to open a course the
// server no longer offers, and opens any other in its course detail.
class DownloadedController final : public DownloadListPage,
                                   public TableViewDataSource,
                                   public TableViewDelegate,
                                   public DownloadedCell2Delegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedController)

public:
    static constexpr double barHeight = 50;

    explicit DownloadedController(QObject *parent = nullptr);
    ~DownloadedController() override;

    static DownloadedController *loadFromSB() { return new DownloadedController; }

    void refreshUI() override;
    void updateAll();
    void downloadedCell2Update(DownloadedCell2 *cell, const QVariant &courseId) override;
    // The edit screen's rows: a snapshot of the downloaded list with the update answers.
    QList<DownloadEditModel::Ptr> getDownloads() const;

    TableView *tableView() const { return m_tableView; }
    View *vUpdateAll() const { return m_vUpdateAll; }
    Button *btnUpdateAll() const { return m_btnUpdateAll; }
    View *vNoData() const { return m_vNoData; }
    const std::optional<CourseUpdateInfoList> &updateInfos() const { return m_updateInfos; }
    const QList<DownloadedCell2Model::Ptr> &models() const { return m_models; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    CourseModel::Ptr findCourseById(const QVariant &courseId) const;
    CourseUpdateInfoPtr findCourseUpdateInfoById(const QVariant &courseId) const;
    QVariantList getCourseIds() const;
    void openCourse(const QVariant &courseId);

    TableView *m_tableView = nullptr;
    View *m_vUpdateAll = nullptr;
    Button *m_btnUpdateAll = nullptr;
    QPointer<View> m_vNoData;
    // None until the version check answers.
    std::optional<CourseUpdateInfoList> m_updateInfos;
    QList<DownloadedCell2Model::Ptr> m_models;
};
