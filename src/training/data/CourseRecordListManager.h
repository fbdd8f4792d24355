#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QList>

#include <functional>
#include <memory>

class OpenCourseModel;

// What the paged open-course lists share: pages of `pageCount` rows, `hasMoreData` when the
// last page came back full, and a key for the next page taken from the rows of the last page
// received (a page number, a time, an id). The key moves only on success, so a failed next
// page is asked again; an answer to a request sent before the latest first page leaves the
// key alone (its caller still hears it, to drop it). The key goes at logout.
class CourseRecordListManager : public UserStateObserverDelegate,
                                public std::enable_shared_from_this<CourseRecordListManager>
{
public:
    using Rows = QList<std::shared_ptr<OpenCourseModel>>;
    using PageSuccess = std::function<void(RequestOperation *, const Rows &)>;
    using Error = BaseRequestInfo::ErrorBlock;

    CourseRecordListManager();
    ~CourseRecordListManager() override;

    qint64 pageCount = 20;
    bool hasMoreData = false;

    // Sends a list descriptor; on success the key moves, then `hasMoreData`, then the caller
    // hears of the page. The caller's error callback is the descriptor's, unchanged.
    void requestCourseRecordList(const std::shared_ptr<BaseRequestInfo> &request, PageSuccess onSucc, Error onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

protected:
    // Called before a first page is sent: later answers to earlier requests no longer move
    // the key.
    void beginFirstPage() { ++m_generation; }
    // Moves the key after `request` brought `rows`.
    virtual void takePage(BaseRequestInfo &request, const Rows &rows) = 0;
    virtual void resetKey() = 0;

private:
    quint64 m_generation = 0;
};
