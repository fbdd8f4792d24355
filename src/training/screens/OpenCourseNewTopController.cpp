/*
 * Fills the record list with the courses latest on the shelf, forwarding both page requests to the
 * shared manager that courseMgr also returns. The requests carry no course type.
 */
#include "training/screens/OpenCourseNewTopController.h"

#include "training/data/OpenCourseNewTopManager.h"
#include "training/screens/OpenCourseNewTopCellObj.h"

OpenCourseNewTopController::OpenCourseNewTopController(QObject *parent)
    : CourseRecordController(parent)
{
    setTitle(QStringLiteral("最新上架"));
}

OpenCourseNewTopController::~OpenCourseNewTopController() = default;

std::shared_ptr<CourseRecordListManager> OpenCourseNewTopController::courseMgr() const
{
    return OpenCourseNewTopManager::shareInstance();
}

void OpenCourseNewTopController::fetchFirstPage(PageSuccess onSucc, Error onError)
{
    // The callbacks are given away by move and are not usable here afterwards.
    OpenCourseNewTopManager::shareInstance()->fetchNewTopListOnSuccess(std::move(onSucc), std::move(onError));
}

void OpenCourseNewTopController::fetchNextPage(PageSuccess onSucc, Error onError)
{
    OpenCourseNewTopManager::shareInstance()->fetchMoreNewTopListOnSuccess(std::move(onSucc), std::move(onError));
}

QList<KWCellObjectPtr> OpenCourseNewTopController::embedToCourseRecordCellObj(const Rows &rows)
{
    // The cell object must be constructible from the model named beside it.
    return cellObjectsOf<OpenCourseNewTopCellObj, OpenCourseNewTopModel>(rows);
}
