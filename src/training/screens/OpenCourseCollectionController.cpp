/*
 * Fills the shared course record list with the user's favourites. The base class drives the paging
 * and calls the overrides here, which pass its callbacks to the one shared favourites manager and
 * turn the returned rows into cell objects.
 */
#include "training/screens/OpenCourseCollectionController.h"

#include "training/data/OpenCourseCollectedManager.h"
#include "training/screens/OpenCourseCollectedCellObj.h"

OpenCourseCollectionController::OpenCourseCollectionController(QObject *parent)
    : CourseRecordController(parent)
{
    setTitle(QStringLiteral("个人收藏"));
}

OpenCourseCollectionController::~OpenCourseCollectionController() = default;

// Must be the same instance the two fetches use, since the list and its paging are meant to be one
// state.
std::shared_ptr<CourseRecordListManager> OpenCourseCollectionController::courseMgr() const
{
    return OpenCourseCollectedManager::shareInstance();
}

void OpenCourseCollectionController::fetchFirstPage(PageSuccess onSucc, Error onError)
{
    OpenCourseCollectedManager::shareInstance()->fetchCourseCollectedListOnSuccess(std::move(onSucc),
                                                                                   std::move(onError));
}

// Continues the list that fetchFirstPage began, with the same pair of callbacks.
void OpenCourseCollectionController::fetchNextPage(PageSuccess onSucc, Error onError)
{
    OpenCourseCollectedManager::shareInstance()->fetchMoreCourseCollectedListOnSuccess(std::move(onSucc),
                                                                                       std::move(onError));
}

// The template arguments pair the cell type with the model type it is built from; they have to
// change together.
QList<KWCellObjectPtr> OpenCourseCollectionController::embedToCourseRecordCellObj(const Rows &rows)
{
    return cellObjectsOf<OpenCourseCollectedCellObj, OpenCourseCollectedModel>(rows);
}
