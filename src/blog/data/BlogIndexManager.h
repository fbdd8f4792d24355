#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"

class BlogIndexModel;
class BlogModel;

// Loads one user's blog home: the header data with the first posts, then further pages of
// that user's posts. It keeps only whether a further page may exist; the screen keeps the
// posts it shows.
class BlogIndexManager : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlogIndexManager)
    Q_PROPERTY(bool hasMoreData MEMBER hasMoreData)

public:
    using IndexBlock = std::function<void(RequestOperation *, const std::shared_ptr<BlogIndexModel> &)>;
    using PostsBlock = std::function<void(RequestOperation *, const QList<std::shared_ptr<BlogModel>> &)>;

    bool hasMoreData = false;

    static BlogIndexManager *shareInstance();

    // `userId` as decimal text.
    void fetchBlogIndexInfo(const QString &userId, IndexBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    // The posts after `lastItemId`, the last shown post's id.
    void fetchMoreUserBlog(const QString &userId, qint64 lastItemId, PostsBlock onSucc,
                           BaseRequestInfo::ErrorBlock onError);
};
