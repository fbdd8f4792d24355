/*
 * Holds one user's timeline and notice lists in memory and fills them page by page from the
 * service. A first page replaces its list, and a further page is asked from the id of the last row
 * held and appended. Each list request carries its list's generation number, and an answer whose
 * number is out of date leaves the store alone but still reaches the caller. Publishing and the
 * unread counts are tied to the reset counter instead, so only a reset makes their answers too
 * late for the store. Logout arrives through the user state observer and resets everything.
 */
#include "blog/data/UniqueBlogModel.h"

#include "blog/data/BlogManager.h"
#include "blog/data/BlogTime.h"
#include "blog/data/requests/BlogDeleteReqInfo.h"
#include "blog/data/requests/BlogPublishReqInfo.h"
#include "blog/data/requests/BlogPublishResInfo.h"
#include "blog/data/requests/HasUnReadBlogOrNoticeReqInfo.h"
#include "blog/data/requests/LatestAtMeMessageListReqInfo.h"
#include "blog/data/requests/LatestBlogListReqInfo.h"
#include "blog/data/requests/LatestCommentMessageListReqInfo.h"
#include "blog/data/requests/LatestPraiseMessageListReqInfo.h"
#include "blog/data/requests/MoreAtMeMessageListReqInfo.h"
#include "blog/data/requests/MoreBlogListReqInfo.h"
#include "blog/data/requests/MoreCommentMessageListReqInfo.h"
#include "blog/data/requests/MorePraiseMessageListReqInfo.h"
#include "blog/data/requests/NewMessageCountReqInfo.h"
#include "blog/data/requests/NewMessageCountResInfo.h"
#include "core/account/UserDetailResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "exam/data/PictureUpload.h"
#include "platform/NotificationCenter.h"

#include <QBuffer>

LUMORA_REGISTER_MODEL(UniqueBlogModel)

namespace {

// Used both as the size asked for and as the test for a further page: 20 rows received set the
// has-more flag, 19 clear it. When the last page happens to hold exactly 20, the flag stays true
// until the next fetch brings fewer.
constexpr qint64 pageSize = 20;

// Copies the rows in their order, leaving out null ones and those whose id is not above 0. The id
// of the last row held becomes the starting point of the next page, so a row without a usable id
// must not get in. Callers count the received rows, not the kept ones: 20 received with 1 dropped
// is still a full page.
template<class Row>
QList<std::shared_ptr<Row>> kept(const QList<std::shared_ptr<Row>> &received, qint64 (*idOf)(const Row &))
{
    QList<std::shared_ptr<Row>> rows;
    for (const auto &row : received) {
        if (row && idOf(*row) > 0)
            rows.append(row);
    }
    return rows;
}

// Posts and notices hold their ids in different members, so each kind hands kept() its own plain
// function to read them.
qint64 postId(const BlogModel &post)
{
    return post.blogId;
}

qint64 noticeId(const BlogMessageModel &notice)
{
    return notice.noticeId;
}

} // namespace

UniqueBlogModel::UniqueBlogModel()
{
    // Without this registration userStateObserver() would not be called, and the lists would
    // outlive the logout.
    UserStateObserver::shareObserver()->registObserver(this);
}

UniqueBlogModel::~UniqueBlogModel() = default;

UniqueBlogModel *UniqueBlogModel::shareInstance()
{
    // Built on the first call and kept until the process ends. The answer callbacks capture a bare
    // this and rely on that lifetime.
    static UniqueBlogModel store;
    return &store;
}

// Picks the notice list by reference, so callers change the store itself. Must not be asked for
// List::Blogs: the timeline has another row type, and the default branch would hand out the
// praises.
QList<BlogMessageModel::Ptr> &UniqueBlogModel::messages(List list)
{
    switch (list) {
    case List::AtMe:
        return atMeMsgs;
    case List::Comments:
        return commentMsgs;
    default:
        return praiseMsgs;
    }
}

bool &UniqueBlogModel::hasMore(List list)
{
    switch (list) {
    case List::Blogs:
        return hasMoreBlog;
    case List::AtMe:
        return hasMoreAtMeMsg;
    case List::Comments:
        return hasMoreCommentMsg;
    default:
        return hasMorePraiseMsg;
    }
}

void UniqueBlogModel::fetchLastestBlogList(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = LatestBlogListReqInfo::create();
    request->setPageCount(pageSize);
    // Raised before the request starts, so answers still under way for this list become outdated.
    // With the counter going from 4 to 5, a late answer stamped 4 no longer matches and cannot
    // overwrite the newer page.
    const quint64 generation = ++m_generations[int(List::Blogs)];
    request->setSuccBlock([this, generation, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // Decided once, before the caller's callback, which may itself start another fetch or a
        // reset and so move the counter.
        const bool current = generation == m_generations[int(List::Blogs)];
        const auto received = answer.listOf<BlogModel>();
        if (current) {
            hasMoreBlog = received.size() >= pageSize;
            blogs = kept(received, postId);
        }
        // Runs before the newest id is handed to BlogManager, so a callback that reads it there
        // still finds the previous one. The list is tested for rows afterwards because the
        // callback may have emptied it.
        if (onSucc)
            onSucc(operation, answer);
        // The newest post the user has now seen, for the has-unread question.
        if (current && !blogs.isEmpty() && UserModel::currentUser())
            BlogManager::shareBlogManager()->setLastItemIdWithBlog(QString::number(blogs.first()->blogId));
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UniqueBlogModel::fetchMoreBlogList(SuccessBlock onSucc, ErrorBlock onError)
{
    // With no last row there is no id to continue from. The callback then runs before this method
    // returns and gets a null operation, so callers must not count on having one.
    if (blogs.isEmpty()) {
        hasMoreBlog = false;
        if (onSucc)
            onSucc(nullptr, ResponseObject::fromModels({}));
        return;
    }
    auto request = MoreBlogListReqInfo::create();
    request->setPageCount(pageSize);
    request->lastItemId = blogs.last()->blogId;
    // Read but not raised: a further page belongs to the first page already held. If a new first
    // page is asked for meanwhile, the numbers differ and these older rows are not appended to it.
    const quint64 generation = m_generations[int(List::Blogs)];
    request->setSuccBlock([this, generation, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (generation == m_generations[int(List::Blogs)]) {
            const auto received = answer.listOf<BlogModel>();
            hasMoreBlog = received.size() >= pageSize;
            blogs.append(kept(received, postId));
        }
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// The common path of the six public notice fetches; list chooses the request type and the target,
// and further chooses between appending and replacing. It is the notice counterpart of the two
// timeline fetches and follows the same generation rule.
void UniqueBlogModel::fetchMessages(List list, bool further, SuccessBlock onSucc, ErrorBlock onError)
{
    QList<BlogMessageModel::Ptr> &rows = messages(list);
    if (further && rows.isEmpty()) {
        hasMore(list) = false;
        if (onSucc)
            onSucc(nullptr, ResponseObject::fromModels({}));
        return;
    }
    // Held as the base type so that page size, callbacks and start are written once below. The
    // last id is set through the concrete type, before the pointer is converted.
    std::shared_ptr<ListReqInfo> request;
    // Reading the last row is allowed only because a further page on an empty list has already
    // returned above.
    const qint64 last = further ? rows.last()->noticeId : 0;
    switch (list) {
    case List::AtMe:
        if (further) {
            auto more = MoreAtMeMessageListReqInfo::create();
            more->lastItemId = last;
            request = more;
        } else {
            request = LatestAtMeMessageListReqInfo::create();
        }
        break;
    case List::Comments:
        if (further) {
            auto more = MoreCommentMessageListReqInfo::create();
            more->lastItemId = last;
            request = more;
        } else {
            request = LatestCommentMessageListReqInfo::create();
        }
        break;
    default:
        if (further) {
            auto more = MorePraiseMessageListReqInfo::create();
            more->lastItemId = last;
            request = more;
        } else {
            request = LatestPraiseMessageListReqInfo::create();
        }
        break;
    }
    request->setPageCount(pageSize);
    quint64 &counter = m_generations[int(list)];
    // A first page takes a new number, a further page shares the current one. From 2, a first page
    // makes it 3, and a further page asked after it also carries 3, so both answers count.
    const quint64 generation = further ? counter : ++counter;
    request->setSuccBlock([this, list, further, generation, onSucc](RequestOperation *operation,
                                                                     const ResponseObject &answer) {
        // The list is looked up again when the answer comes, and an outdated answer changes
        // neither the rows nor the flag.
        if (generation == m_generations[int(list)]) {
            const auto received = answer.listOf<BlogMessageModel>();
            hasMore(list) = received.size() >= pageSize;
            if (further)
                messages(list).append(kept(received, noticeId));
            else
                messages(list) = kept(received, noticeId);
        }
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UniqueBlogModel::fetchLastestAtMeMessageList(SuccessBlock onSucc, ErrorBlock onError)
{
    fetchMessages(List::AtMe, false, std::move(onSucc), std::move(onError));
}

void UniqueBlogModel::fetchMoreAtMeMessageList(SuccessBlock onSucc, ErrorBlock onError)
{
    fetchMessages(List::AtMe, true, std::move(onSucc), std::move(onError));
}

void UniqueBlogModel::fetchLastestCommentMessageList(SuccessBlock onSucc, ErrorBlock onError)
{
    fetchMessages(List::Comments, false, std::move(onSucc), std::move(onError));
}

void UniqueBlogModel::fetchMoreCommentMessageList(SuccessBlock onSucc, ErrorBlock onError)
{
    fetchMessages(List::Comments, true, std::move(onSucc), std::move(onError));
}

void UniqueBlogModel::fetchLastestPraiseMessageList(SuccessBlock onSucc, ErrorBlock onError)
{
    fetchMessages(List::Praises, false, std::move(onSucc), std::move(onError));
}

void UniqueBlogModel::fetchMorePraiseMessageList(SuccessBlock onSucc, ErrorBlock onError)
{
    fetchMessages(List::Praises, true, std::move(onSucc), std::move(onError));
}

void UniqueBlogModel::getUnreadMessageCount(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = NewMessageCountReqInfo::create();
    // The counts belong to no list, so a new first page does not outdate them; only a reset in
    // between does.
    const quint64 resets = m_resets;
    request->setSuccBlock([this, resets, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // Counts below zero are stored as 0, so -3 becomes 0. An answer that does not hold a count
        // record leaves the old counts in place.
        if (const auto counts = answer.as<NewMessageCountResInfo>(); counts && resets == m_resets) {
            unreadAtMeMsgCount = std::max<qint64>(counts->unreadAtMeMsgCount, 0);
            unreadCommentMsgCount = std::max<qint64>(counts->unreadCommentMsgCount, 0);
            unreadPraiseMsgCount = std::max<qint64>(counts->unreadPraiseMsgCount, 0);
        }
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UniqueBlogModel::fetchHasUnReadBlogOrNotice(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = HasUnReadBlogOrNoticeReqInfo::create();
    // The id that fetchLastestBlogList() last stored as seen, unless something else has set it
    // since. The answer goes straight to the caller and nothing is kept here.
    request->latest_item_id = BlogManager::shareBlogManager()->getLastItemIdWithBlog();
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UniqueBlogModel::uploadBlogImage(const QImage &image, const QString &fileName, SuccessBlock onSucc,
                                      ErrorBlock onError)
{
    PictureUpload::uploadJpeg(image, fileName, std::move(onSucc), std::move(onError));
}

void UniqueBlogModel::uploadBlogImage(const QImage &image, SuccessBlock onSucc, ErrorBlock onError)
{
    // The picture is encoded into memory on the calling thread, before the upload starts, so a
    // large one holds up the caller.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    PictureUpload::upload(data, QStringLiteral("file.png"), QStringLiteral("image/png"), std::move(onSucc),
                          std::move(onError));
}

// A null post ends the call with neither callback run.
void UniqueBlogModel::publishBlog(const BlogModel::Ptr &post, SuccessBlock onSucc, ErrorBlock onError)
{
    if (!post)
        return;
    auto request = BlogPublishReqInfo::create();
    request->content = post->content;
    QList<qint64> ids;
    for (const Receiver::Ptr &receiver : post->receivers) {
        if (receiver)
            ids.append(receiver->userId);
    }
    // Set even when nobody is mentioned, so the request then carries an empty receivers list.
    // Attachments, by contrast, are left out when there are none.
    request->receivers = ids;
    if (post->sharesQuestion())
        request->questionId = post->questionId.toLongLong();
    if (!post->attachments.isEmpty())
        request->attachments = post->attachments;
    const quint64 resets = m_resets;
    // The callback shares ownership of the post and fills in the caller's own object, so whoever
    // holds it sees the id, author and time appear.
    request->setSuccBlock([this, post, resets, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (const auto result = answer.as<BlogPublishResInfo>())
            post->blogId = result->blogId;
        // The user is looked up when the answer arrives. With nobody logged in the author fields
        // stay as they were, and without loaded details only the author id is filled in.
        if (const UserModel::Ptr user = UserModel::currentUser()) {
            post->authorId = user->userId.toLongLong();
            if (user->userDetail) {
                post->authorName = user->userDetail->person_name;
                post->department = user->userDetail->dept_name;
                post->headerUrl = user->userDetail->header_url.toString();
            }
        }
        post->relaseTime = BlogTime::now();
        // After a reset the post is still completed and the caller still told, but it is kept out
        // of the emptied timeline.
        if (resets == m_resets)
            blogs.prepend(post);
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UniqueBlogModel::deleteBLog(const BlogModel::Ptr &post, SuccessBlock onSucc, ErrorBlock onError)
{
    if (!post)
        return;
    auto request = BlogDeleteReqInfo::create();
    request->blogId = post->blogId;
    // Captures the post but not the store, since the timeline is not touched here; removal is left
    // to those who listen for the notification.
    request->setSuccBlock([post, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        NotificationCenter::defaultCenter()->post(BlogDeletedNotification, nullptr,
                                                  {{QStringLiteral("blog"), QVariant::fromValue(post)}});
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UniqueBlogModel::reset()
{
    blogs.clear();
    atMeMsgs.clear();
    commentMsgs.clear();
    praiseMsgs.clear();
    hasMoreBlog = hasMoreAtMeMsg = hasMoreCommentMsg = hasMorePraiseMsg = false;
    unreadAtMeMsgCount = unreadCommentMsgCount = unreadPraiseMsgCount = 0;
    // Moves all four lists on, so a page asked before the reset cannot refill them.
    for (quint64 &generation : m_generations)
        ++generation;
    // Counted apart from the generations for the operations tied to no list's paging: publishing
    // and the unread counts.
    ++m_resets;
}

// States other than Logout leave the store as it is, and the user passed in is not consulted.
void UniqueBlogModel::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    // One account never sees another's timeline or notices.
    if (state == Logout)
        reset();
}
