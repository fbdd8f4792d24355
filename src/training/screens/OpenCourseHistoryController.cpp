/*
 * Supplies the record-list base with what the viewing-history screen needs: its title, its
 * manager, the two page requests and the wrapping of rows. The requests go to the same
 * shareInstance() that courseMgr returns.
 */
#include "training/screens/OpenCourseHistoryController.h"

#include "training/data/OpenCourseHistoryManager.h"
#include "training/screens/OpenCourseHistoryCellObj.h"

OpenCourseHistoryController::OpenCourseHistoryController(QObject *parent)
    : CourseRecordController(parent)
{
    setTitle(QStringLiteral("看课历史"));
}

OpenCourseHistoryController::~OpenCourseHistoryController() = default;

std::shared_ptr<CourseRecordListManager> OpenCourseHistoryController::courseMgr() const
{
    return OpenCourseHistoryManager::shareInstance();
}

void OpenCourseHistoryController::fetchFirstPage(PageSuccess onSucc, Error onError)
{
    // Both callbacks are moved out, so they must not be used here after this call.
    OpenCourseHistoryManager::shareInstance()->fetchOpenCourseHistoryListOnSuccess(std::move(onSucc),
                                                                                   std::move(onError));
}

void OpenCourseHistoryController::fetchNextPage(PageSuccess onSucc, Error onError)
{
    OpenCourseHistoryManager::shareInstance()->fetchMoreOpenCourseHistoryListOnSuccess(std::move(onSucc),
                                                                                       std::move(onError));
}

QList<KWCellObjectPtr> OpenCourseHistoryController::embedToCourseRecordCellObj(const Rows &rows)
{
    // The template arguments pair the cell object with the model its constructor takes; change
    // them together.
    return cellObjectsOf<OpenCourseHistoryCellObj, OpenCourseHistoryModel>(rows);
}
