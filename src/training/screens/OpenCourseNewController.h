#pragma once

#include "training/screens/CourseRecordController.h"

#include <QString>

// "最新课程": the newest open courses of the course type set before the view loads (of every
// type without one).
class OpenCourseNewController final : public CourseRecordController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseNewController)

public:
    explicit OpenCourseNewController(QObject *parent = nullptr);
    ~OpenCourseNewController() override;

    // Set by the opener before the view loads; null lists every type.
    QString courseTypeCode;

    std::shared_ptr<CourseRecordListManager> courseMgr() const override;
    QList<KWCellObjectPtr> embedToCourseNewCellObj(const Rows &rows);

protected:
    void fetchFirstPage(PageSuccess onSucc, Error onError) override;
    void fetchNextPage(PageSuccess onSucc, Error onError) override;
    QList<KWCellObjectPtr> embedToCourseRecordCellObj(const Rows &rows) override;
};
