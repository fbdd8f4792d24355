#pragma once

#include "training/screens/CourseRecordController.h"

#include <QString>

// "个人收藏": the user's favourite open courses, newest first. A favourite added or removed
// elsewhere shows at the next pull-down.
class OpenCourseCollectionController final : public CourseRecordController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseCollectionController)

public:
    explicit OpenCourseCollectionController(QObject *parent = nullptr);
    ~OpenCourseCollectionController() override;

    std::shared_ptr<CourseRecordListManager> courseMgr() const override;

protected:
    void fetchFirstPage(PageSuccess onSucc, Error onError) override;
    void fetchNextPage(PageSuccess onSucc, Error onError) override;
    QList<KWCellObjectPtr> embedToCourseRecordCellObj(const Rows &rows) override;
};
