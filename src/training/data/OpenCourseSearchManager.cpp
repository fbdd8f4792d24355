/*
 * Runs a paged keyword search. Both entry points end in searchOnSuccess, which copies the paging
 * key and the search generation into the request's callbacks; an arriving answer changes the rows
 * and the paging if these copies still match the manager's state.
 */
#include "training/data/OpenCourseSearchManager.h"

#include "core/net/ResponseObject.h"
#include "training/data/OpenCourseNewModel.h"
#include "training/data/requests/OpenCourseSearchReqInfo.h"

#include <QPointer>

OpenCourseSearchManager::OpenCourseSearchManager(QObject *parent)
    : QObject(parent)
{
}

OpenCourseSearchManager::~OpenCourseSearchManager() = default;

void OpenCourseSearchManager::startSearchOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // Raised before sending: two searches in a row both ask from id 0, so the key alone could not
    // tell a late answer of the first from one of the second.
    ++m_generation;
    lastItemID = 0;
    searchOnSuccess(std::move(onSucc), std::move(onError));
}

void OpenCourseSearchManager::loadMoreSearchResultsOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    searchOnSuccess(std::move(onSucc), std::move(onError));
}

void OpenCourseSearchManager::searchOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = OpenCourseSearchReqInfo::create();
    request->query = keyword;
    request->page_count = pageCount;
    request->last_item_id = lastItemID;
    // Two loads sent from id 40 both carry 40; once the first answer moves the key to 25, the
    // second no longer matches and its rows are not added twice.
    const qint64 asked = lastItemID;
    const quint64 generation = m_generation;
    const QPointer<OpenCourseSearchManager> self(this);
    request->setSuccBlock([self, onSucc, asked, generation](RequestOperation *, const ResponseObject &answer) {
        // A page of a replaced search, or one the paging has moved past, changes nothing.
        if (!self || generation != self->m_generation || asked != self->lastItemID)
            return;
        const Rows page = answer.listOf<OpenCourseNewModel>();
        // Cleared on the answer, not at the start, so a failed new search leaves the old rows in
        // place.
        if (asked == 0)
            self->resultsArray.clear();
        self->resultsArray += page;
        self->hasMoreData = page.size() >= self->pageCount;
        if (!page.isEmpty())
            self->lastItemID = page.constLast()->course_id;
        if (onSucc)
            onSucc(page);
    });
    request->setErrorBlock([self, onError, generation](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (self && generation != self->m_generation)
            return;
        if (onError)
            onError(operation, error);
    });
    request->start();
}
