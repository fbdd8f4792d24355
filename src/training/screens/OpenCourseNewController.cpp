/*
 * Fills the record list with the newest courses: page requests go to a shared manager together
 * with the course type, and rows come back out as new-course cell objects.
 */
#include "training/screens/OpenCourseNewController.h"

#include "training/data/OpenCourseNewManager.h"
#include "training/screens/OpenCourseNewCellObj.h"

OpenCourseNewController::OpenCourseNewController(QObject *parent)
    : CourseRecordController(parent)
{
    setTitle(QStringLiteral("最新课程"));
}

OpenCourseNewController::~OpenCourseNewController() = default;

std::shared_ptr<CourseRecordListManager> OpenCourseNewController::courseMgr() const
{
    return OpenCourseNewManager::shareInstance();
}

void OpenCourseNewController::fetchFirstPage(PageSuccess onSucc, Error onError)
{
    // courseTypeCode is read at the moment of the request, so it must be set before the first page
    // is fetched.
    OpenCourseNewManager::shareInstance()->fetchCourseNewList(courseTypeCode, std::move(onSucc), std::move(onError));
}

void OpenCourseNewController::fetchNextPage(PageSuccess onSucc, Error onError)
{
    OpenCourseNewManager::shareInstance()->fetchMoreCourseNewList(courseTypeCode, std::move(onSucc),
                                                                  std::move(onError));
}

QList<KWCellObjectPtr> OpenCourseNewController::embedToCourseNewCellObj(const Rows &rows)
{
    // Rows are taken as OpenCourseNewModel, so this fits only rows of this list's manager.
    return cellObjectsOf<OpenCourseNewCellObj, OpenCourseNewModel>(rows);
}

QList<KWCellObjectPtr> OpenCourseNewController::embedToCourseRecordCellObj(const Rows &rows)
{
    // Keeps one place that decides the cell object type, for the list and for outside callers.
    return embedToCourseNewCellObj(rows);
}
