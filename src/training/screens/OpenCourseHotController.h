#pragma once

#include "training/screens/CourseRecordController.h"

#include <QString>

// "最热课程": the hottest open courses of the course type set before the view loads (of every
// type without one).
class OpenCourseHotController final : public CourseRecordController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseHotController)

public:
    explicit OpenCourseHotController(QObject *parent = nullptr);
    ~OpenCourseHotController() override;

    // Set by the opener before the view loads; null lists every type.
    QString courseTypeCode;

    std::shared_ptr<CourseRecordListManager> courseMgr() const override;
    QList<KWCellObjectPtr> embedToCourseHotCellObj(const Rows &rows);

protected:
    void fetchFirstPage(PageSuccess onSucc, Error onError) override;
    void fetchNextPage(PageSuccess onSucc, Error onError) override;
    QList<KWCellObjectPtr> embedToCourseRecordCellObj(const Rows &rows) override;
};
