/*
 * Loads a user's blog home and the later pages of posts, and hands the answers to the caller's
 * blocks. Both kinds of answer set the one hasMoreData flag before the caller's block runs, so the
 * block can read it at once. The flag describes whichever answer came last, whatever user it was
 * for.
 */
#include "blog/data/BlogIndexManager.h"

#include "blog/data/BlogIndexModel.h"
#include "blog/data/requests/BlogIndexInfoReqInfo.h"
#include "blog/data/requests/UserBlogListReqInfo.h"
#include "core/net/ResponseObject.h"

LUMORA_REGISTER_MODEL(BlogIndexManager)

namespace {

constexpr qint64 indexPageSize = 20;

} // namespace

BlogIndexManager *BlogIndexManager::shareInstance()
{
    static BlogIndexManager manager;
    return &manager;
}

void BlogIndexManager::fetchBlogIndexInfo(const QString &userId, IndexBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = BlogIndexInfoReqInfo::create();
    request->user_id = userId;
    // The block holds a bare this pointer, so the manager must outlive the request.
    request->setSuccBlock([this, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const auto index = answer.as<BlogIndexModel>();
        // Exactly 20 posts count as a sign of more, even if they were the last. An answer without
        // a home record gives false.
        hasMoreData = index && index->blogs.size() >= indexPageSize;
        if (onSucc)
            onSucc(operation, index);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void BlogIndexManager::fetchMoreUserBlog(const QString &userId, qint64 lastItemId, PostsBlock onSucc,
                                         BaseRequestInfo::ErrorBlock onError)
{
    auto request = UserBlogListReqInfo::create();
    request->userId = userId;
    request->lastItemId = lastItemId;
    request->pageCount = indexPageSize;
    request->setSuccBlock([this, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const auto posts = answer.listOf<BlogModel>();
        // The same limit as for the first page: 20 posts pass, 19 do not.
        hasMoreData = posts.size() > indexPageSize - 1;
        if (onSucc)
            onSucc(operation, posts);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
