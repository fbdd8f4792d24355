/*
 * Pages the user's favourites by id and switches single courses in and out of them. Both list
 * fetches go through send(), differing only in the key they pass, and takePage() reads the next
 * key from the rows that came back. The two switches leave the key alone.
 */
#include "training/data/OpenCourseCollectedManager.h"

#include "training/data/OpenCourseCollectedModel.h"
#include "training/data/OpenCourseCallbacks.h"
#include "training/data/SharedManager.h"
#include "training/data/requests/OpenCourseAddCollectedReqInfo.h"
#include "training/data/requests/OpenCourseCancleCollectedReqInfo.h"
#include "training/data/requests/OpenCourseCollectedReqInfo.h"

std::shared_ptr<OpenCourseCollectedManager> OpenCourseCollectedManager::shareInstance()
{
    return sharedManager<OpenCourseCollectedManager>();
}

void OpenCourseCollectedManager::dropShared()
{
    dropSharedManager<OpenCourseCollectedManager>();
}

void OpenCourseCollectedManager::fetchCourseCollectedListOnSuccess(PageSuccess onSucc, Error onError)
{
    beginFirstPage();
    // Key 0 asks from the start of the list; `lastItemID` itself stays as it is until the answer
    // arrives.
    send(0, std::move(onSucc), std::move(onError));
}

void OpenCourseCollectedManager::fetchMoreCourseCollectedListOnSuccess(PageSuccess onSucc, Error onError)
{
    // While `lastItemID` is 0 this asks for the same rows as a first page, but without making
    // earlier requests stale.
    send(lastItemID, std::move(onSucc), std::move(onError));
}

void OpenCourseCollectedManager::send(qint64 after, PageSuccess onSucc, Error onError)
{
    auto request = OpenCourseCollectedReqInfo::create();
    request->page_count = pageCount;
    request->last_item_id = after;
    requestCourseRecordList(request, std::move(onSucc), std::move(onError));
}

void OpenCourseCollectedManager::takePage(BaseRequestInfo &, const Rows &rows)
{
    // An empty page, or a last row of another type, gives null and so key 0. Rows with ids 42, 40
    // and 37 give 37.
    const auto last = rows.isEmpty() ? nullptr : std::dynamic_pointer_cast<OpenCourseCollectedModel>(rows.last());
    lastItemID = last ? last->item_id : 0;
}

void OpenCourseCollectedManager::collectOpenCourse(const QString &courseId, Success onSucc, Error onError)
{
    OpenCourseCallbacks::sendAboutCourse(OpenCourseAddCollectedReqInfo::create(), courseId, std::move(onSucc),
                                         std::move(onError));
}

void OpenCourseCollectedManager::deleteCollectOpenCourse(const QString &courseId, Success onSucc, Error onError)
{
    OpenCourseCallbacks::sendAboutCourse(OpenCourseCancleCollectedReqInfo::create(), courseId, std::move(onSucc),
                                         std::move(onError));
}
