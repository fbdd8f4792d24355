/*
 * Fills the record list with the hottest courses by forwarding its page requests to a shared
 * manager and wrapping the rows in hot-course cell objects. The course type is passed along with
 * each request.
 */
#include "training/screens/OpenCourseHotController.h"

#include "training/data/OpenCourseHotManager.h"
#include "training/screens/OpenCourseHotCellObj.h"

OpenCourseHotController::OpenCourseHotController(QObject *parent)
    : CourseRecordController(parent)
{
    setTitle(QStringLiteral("最热课程"));
}

OpenCourseHotController::~OpenCourseHotController() = default;

std::shared_ptr<CourseRecordListManager> OpenCourseHotController::courseMgr() const
{
    return OpenCourseHotManager::shareInstance();
}

void OpenCourseHotController::fetchFirstPage(PageSuccess onSucc, Error onError)
{
    OpenCourseHotManager::shareInstance()->fetchCourseHotList(courseTypeCode, std::move(onSucc), std::move(onError));
}

void OpenCourseHotController::fetchNextPage(PageSuccess onSucc, Error onError)
{
    // The code is read again here, so changing courseTypeCode after the first page would ask for a
    // next page of another type.
    OpenCourseHotManager::shareInstance()->fetchMoreCourseHotList(courseTypeCode, std::move(onSucc),
                                                                  std::move(onError));
}

QList<KWCellObjectPtr> OpenCourseHotController::embedToCourseHotCellObj(const Rows &rows)
{
    return cellObjectsOf<OpenCourseHotCellObj, OpenCourseHotModel>(rows);
}

QList<KWCellObjectPtr> OpenCourseHotController::embedToCourseRecordCellObj(const Rows &rows)
{
    // Goes through the public method, so the list and outside callers get the same kind of cell
    // objects.
    return embedToCourseHotCellObj(rows);
}
