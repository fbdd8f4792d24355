#pragma once

#include <QObject>
#include <QPointer>

class CourseDetailController;
class CourseEvaluateController;
class KvCellFactory;
class KWMutableTableViewModel;
class KvTableViewActions;

// The course's evaluations shown inside a course detail's own table: the write row and the
// evaluation rows in one section, paged 20 at a time, with the composer behind the write
// row. While attached it is the table's data source and delegate.
class CourseEvaluateAdapter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseEvaluateAdapter)

public:
    explicit CourseEvaluateAdapter(CourseDetailController *detail, QObject *parent = nullptr);
    ~CourseEvaluateAdapter() override;

    CourseDetailController *courseDetailCtrl() const { return m_courseDetailCtrl; }
    KWMutableTableViewModel *evaluateModel();
    KvTableViewActions *evaluateDelegate();

    void loadCourseEvaluate();
    void loadCourseMoreEvaluate();
    void courseEvaluateControllerDidSubmit(CourseEvaluateController *composer);

private:
    void openComposer();

    QPointer<CourseDetailController> m_courseDetailCtrl;
    KvCellFactory *m_cellFactoryEvaluate = nullptr;
    KWMutableTableViewModel *m_evaluateModel = nullptr;
    KvTableViewActions *m_evaluateDelegate = nullptr;
    quint64 m_generation = 0;
};
