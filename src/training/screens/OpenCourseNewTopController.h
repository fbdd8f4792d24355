/*
 * Adapts the common record list to the courses latest on the shelf; the class is not final, so a
 * subclass may replace the paging or the cell objects.
 */
#pragma once

#include "training/screens/CourseRecordController.h"

#include <QString>

// "最新上架": the open courses newest on the shelf.
class OpenCourseNewTopController : public CourseRecordController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseNewTopController)

public:
    explicit OpenCourseNewTopController(QObject *parent = nullptr);
    ~OpenCourseNewTopController() override;

    std::shared_ptr<CourseRecordListManager> courseMgr() const override;

protected:
    void fetchFirstPage(PageSuccess onSucc, Error onError) override;
    void fetchNextPage(PageSuccess onSucc, Error onError) override;
    QList<KWCellObjectPtr> embedToCourseRecordCellObj(const Rows &rows) override;
};
