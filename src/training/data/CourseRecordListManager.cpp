/*
 * Sends a course list request prepared by the caller and moves the paging state with its answer. A
 * change of user state starts a new generation and resets the paging key, so answers to earlier
 * requests still reach their callbacks but no longer touch the paging.
 */
#include "training/data/CourseRecordListManager.h"

#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "training/data/OpenCourseModel.h"

CourseRecordListManager::CourseRecordListManager()
{
    UserStateObserver::shareObserver()->registObserver(this);
}

CourseRecordListManager::~CourseRecordListManager()
{
    // Undoes the constructor's registration, which passed a plain pointer to this object.
    UserStateObserver::shareObserver()->removeObserver(this);
}

void CourseRecordListManager::requestCourseRecordList(const std::shared_ptr<BaseRequestInfo> &request,
                                                      PageSuccess onSucc, Error onError)
{
    if (!request)
        return;
    const std::weak_ptr<CourseRecordListManager> weakSelf = weak_from_this();
    // The request stores this block, so a strong reference to the request inside it would form a
    // cycle and keep both alive.
    const std::weak_ptr<BaseRequestInfo> weakRequest = request;
    const quint64 generation = m_generation;
    request->setSuccBlock([weakSelf, weakRequest, generation, onSucc](RequestOperation *operation,
                                                                      const ResponseObject &answer) {
        const Rows rows = answer.listOf<OpenCourseModel>();
        const auto self = weakSelf.lock();
        const auto sent = weakRequest.lock();
        // Paging moves only if the manager and the request still exist and the user state has not
        // changed since sending.
        if (self && sent && generation == self->m_generation) {
            self->takePage(*sent, rows);
            self->hasMoreData = rows.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void CourseRecordListManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    ++m_generation;
    resetKey();
    hasMoreData = false;
}
