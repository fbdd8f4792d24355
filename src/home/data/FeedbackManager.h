#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class FeedbackModel;

// The user's feedback on the account service: sending one, and the history a page at a
// time. A history screen owns its manager, so the paging lives as long as the screen. The
// cursor and `hasMoreData` move only when a page arrives, so a failed next page is asked
// for again.
class FeedbackManager final
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using ListSuccess = std::function<void(RequestOperation *, const QList<std::shared_ptr<FeedbackModel>> &)>;

    static constexpr qint64 defaultPageCount = 20;

    FeedbackManager();
    ~FeedbackManager();

    // The callbacks are the request's own. `kind` 1 to 4 (see FeedbackReqInfo).
    static void addFeedbackWithContent(const QString &content, qint64 kind, BaseRequestInfo::SuccessBlock onSucc,
                                       Error onError);

    qint64 pageCount = defaultPageCount;
    // The id of the last row received; null before the first page and after an empty one.
    QString lastID;
    // The last page received was full.
    bool hasMoreData = false;

    // From the first page: the cursor is cleared first.
    void getFeedbackListOnSuccess(ListSuccess onSucc, Error onError);
    // The page after `lastID`.
    void getMoreFeedbackListOnSuccess(ListSuccess onSucc, Error onError);
    void fetchFeedbackListOnSuccess(ListSuccess onSucc, Error onError);

private:
    // Answers of a page asked for before the latest first page are dropped.
    quint64 m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
