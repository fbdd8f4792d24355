/*
 * Plugs the viewing history into the common record list by overriding its hooks for paging,
 * manager and cell objects.
 */
#pragma once

#include "training/screens/CourseRecordController.h"

#include <QString>

// "看课历史": the open courses the user viewed, latest first.
class OpenCourseHistoryController final : public CourseRecordController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseHistoryController)

public:
    explicit OpenCourseHistoryController(QObject *parent = nullptr);
    ~OpenCourseHistoryController() override;

    std::shared_ptr<CourseRecordListManager> courseMgr() const override;

protected:
    // No course type is involved: the history request takes nothing but the two callbacks.
    void fetchFirstPage(PageSuccess onSucc, Error onError) override;
    void fetchNextPage(PageSuccess onSucc, Error onError) override;
    QList<KWCellObjectPtr> embedToCourseRecordCellObj(const Rows &rows) override;
};
