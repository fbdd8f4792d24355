#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/ui/table/KWCellObject.h"

#include <QObject>
#include <QPointer>

class CourseDetailController;
class KvCellFactory;
class KvTableViewActions;
class KWMutableTableViewModel;

// Fills a course detail's table with the course's information rows ("标题", "简介", "培训方式",
// "培训时长", "结训条件", each when the course has it) in place of the detail's own sections.
class CourseDetailAdapter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDetailAdapter)

public:
    // Keeps the screen and takes its course; the adapter belongs to the screen.
    explicit CourseDetailAdapter(CourseDetailController *courseDetailCtrl);
    ~CourseDetailAdapter() override;

    CourseDetailController *courseDetailCtrl() const;
    CourseModel::Ptr course() const { return m_course; }
    // Rebuilds the rows.
    void setCourse(const CourseModel::Ptr &course);
    QList<KWCellObjectPtr> arrCourseDetail() const { return m_arrCourseDetail; }
    KWMutableTableViewModel *detailModel();
    KvTableViewActions *detailDelegate();

    // Installs the rows in the screen's table.
    void loadCourseDetail();

private:
    QPointer<CourseDetailController> m_courseDetailCtrl;
    CourseModel::Ptr m_course;
    QList<KWCellObjectPtr> m_arrCourseDetail;
    KvCellFactory *m_cellFactory = nullptr;
    KWMutableTableViewModel *m_detailModel = nullptr;
    KvTableViewActions *m_detailDelegate = nullptr;
};
