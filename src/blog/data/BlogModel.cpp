/*
 * Carries out the actions on one post: loading its detail, paging its comments and praises, adding
 * and deleting them. Each action fills in a request and goes through send(), which updates the
 * post before the caller's block runs, so the caller finds new counts and rows in place. Comments
 * and praises share two paging templates, told apart by member pointers, and a generation number
 * per list sorts out answers older than the latest reload. The post must be owned by a shared_ptr,
 * because the requests use shared_from_this().
 */
#include "blog/data/BlogModel.h"

#include "blog/data/BlogTime.h"
#include "blog/data/requests/AddCommentReqInfo.h"
#include "blog/data/requests/AddCommentResInfo.h"
#include "blog/data/requests/BlogDetailReqInfo.h"
#include "blog/data/requests/BlogDetailResInfo.h"
#include "blog/data/requests/BlogInformReqInfo.h"
#include "blog/data/requests/DeleteCommentByBlogAuthorReqInfo.h"
#include "blog/data/requests/DeleteCommentByCommentUserReqInfo.h"
#include "blog/data/requests/LatestCommentListReqInfo.h"
#include "blog/data/requests/LatestPraiseListReqInfo.h"
#include "blog/data/requests/MoreCommentListReqInfo.h"
#include "blog/data/requests/MorePraiseListReqInfo.h"
#include "blog/data/requests/PraiseAddReqInfo.h"
#include "blog/data/requests/PraiseDeleteReqInfo.h"
#include "core/account/UserDetailResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserModel.h"

LUMORA_REGISTER_MODEL(BlogModel)

namespace {

constexpr qint64 postPageSize = 20;

// The current user's id and profile texts; empty without a user.
struct Me
{
    qint64 userId = 0;
    QString name;
    QString department;
    QString avatar;
};

Me me()
{
    Me result;
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return result;
    result.userId = user->userId.toLongLong();
    // A user without loaded details gives the id with empty texts.
    if (user->userDetail) {
        result.name = user->userDetail->person_name;
        result.department = user->userDetail->dept_name;
        result.avatar = user->userDetail->header_url.toString();
    }
    return result;
}

// Counts never go below 0, whatever the service or a stale row held.
qint64 lowered(qint64 count)
{
    // 3 becomes 2, while 0 and a stray -4 both become 0.
    return count > 0 ? count - 1 : 0;
}

// Starts a request whose success runs `apply` on the post (while it lives) before `onSucc`.
template<class Request>
void send(const std::shared_ptr<Request> &request, const std::shared_ptr<BlogModel> &post,
          std::function<void(BlogModel &, const ResponseObject &)> apply, BlogModel::SuccessBlock onSucc,
          BlogModel::ErrorBlock onError)
{
    // An open request does not keep the post alive through this pointer. If the post is gone when
    // the answer comes, `apply` is skipped but `onSucc` still runs.
    const std::weak_ptr<BlogModel> weak = post;
    request->setSuccBlock([weak, apply, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (const auto held = weak.lock(); held && apply)
            apply(*held, answer);
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

QList<qint64> idsOf(const QList<Receiver::Ptr> &receivers)
{
    QList<qint64> ids;
    for (const Receiver::Ptr &receiver : receivers) {
        // Null receivers are skipped, so the result can be shorter than the input.
        if (receiver)
            ids.append(receiver->userId);
    }
    return ids;
}

} // namespace

JSONKeyPathMap BlogModel::JSONKeyPathsByPropertyKey() const
{
    // The property name stands on the left and the JSON key on the right; relaseTime, for example,
    // is read from post_time.
    return {
        {QStringLiteral("commentCount"), QStringLiteral("comment_count")},
        {QStringLiteral("authorName"), QStringLiteral("author_name")},
        {QStringLiteral("department"), QStringLiteral("author_department")},
        {QStringLiteral("headerUrl"), QStringLiteral("author_header_url")},
        {QStringLiteral("likeCount"), QStringLiteral("like_count")},
        {QStringLiteral("relaseTime"), QStringLiteral("post_time")},
        {QStringLiteral("authorId"), QStringLiteral("author_id")},
        {QStringLiteral("blogId"), QStringLiteral("blog_id")},
        {QStringLiteral("isLiked"), QStringLiteral("is_like")},
        {QStringLiteral("questionId"), QStringLiteral("question_id")},
        {QStringLiteral("questionContent"), QStringLiteral("question_content")},
        {QStringLiteral("questionAnswerCount"), QStringLiteral("question_answer_count")},
        {QStringLiteral("questionHasImage"), QStringLiteral("question_has_image")},
    };
}

void BlogModel::fetchBlogDetail(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = BlogDetailReqInfo::create();
    request->blogId = blogId;
    // Likes and counts change all the time, so a cached answer would not do here.
    request->setUseCache(false);
    // Only four fields are taken over from the answer; the post's text and the rows already held
    // stay as they are.
    send(
        request, shared_from_this(),
        [](BlogModel &post, const ResponseObject &answer) {
            const auto detail = answer.as<BlogDetailResInfo>();
            const BlogModel::Ptr fresh = detail ? detail->blog : nullptr;
            // A deleted post comes back without its record: the copied fields become empty
            // and the caller tells the user.
            post.headerUrl = fresh ? fresh->headerUrl : QString();
            post.isLiked = fresh && fresh->isLiked;
            // No record gives 0, and so does a negative count.
            post.likeCount = fresh ? std::max<qint64>(fresh->likeCount, 0) : 0;
            post.commentCount = fresh ? std::max<qint64>(fresh->commentCount, 0) : 0;
        },
        std::move(onSucc), std::move(onError));
}

void BlogModel::inform(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = BlogInformReqInfo::create();
    request->blogId = blogId;
    // Nothing on the post changes, so there is no `apply` step.
    send(request, shared_from_this(), nullptr, std::move(onSucc), std::move(onError));
}

// Loads the first page of comments or praises and replaces the held rows with it. The four member
// pointers must belong to the same list, since the number checked guards exactly the rows written.
template<class Record, class Request>
void BlogModel::fetchFirstPage(const std::shared_ptr<Request> &request, QList<std::shared_ptr<Record>> BlogModel::*rows,
                               bool BlogModel::*hasMore, bool BlogModel::*holds, quint64 BlogModel::*generation,
                               SuccessBlock onSucc, ErrorBlock onError)
{
    request->setPageCount(postPageSize);
    request->blogId = blogId;
    request->setUseCache(false);
    // Raising the number on sending makes earlier answers for this list stale, those of next pages
    // included. With reloads 4 and 5 both open, the answer to 4 is ignored even if it arrives
    // last.
    const quint64 current = ++(this->*generation);
    send(
        request, shared_from_this(),
        [current, rows, hasMore, holds, generation](BlogModel &post, const ResponseObject &answer) {
            // A stale answer leaves the post untouched, but send() still calls the caller's
            // success block.
            if (current != post.*generation)
                return;
            const auto received = answer.listOf<Record>();
            // A full page of 20 means there may be more; 19 rows end the list.
            post.*hasMore = received.size() >= postPageSize;
            post.*rows = received;
            // Set even for an empty page: from now on the user's own new entries are added to the
            // list locally.
            post.*holds = true;
        },
        std::move(onSucc), std::move(onError));
}

// Appends the page after the last held row and tells the caller which rows were added.
template<class Record, class Request>
void BlogModel::fetchNextPage(const std::shared_ptr<Request> &request, QList<std::shared_ptr<Record>> BlogModel::*rows,
                              bool BlogModel::*hasMore, quint64 BlogModel::*generation, RowsBlock onSucc,
                              ErrorBlock onError)
{
    request->setPageCount(postPageSize);
    request->blogId = blogId;
    // Read but not raised, because a next page replaces nothing. A reload started after this makes
    // the answer stale, so old rows are not appended to a new list.
    const quint64 current = this->*generation;
    // Shared by the two blocks below: the first fills it and the second reads it, which relies on
    // send() running them in that order. It stays empty when the answer is stale or the post is
    // gone.
    auto added = std::make_shared<QList<IndexPath>>();
    send(
        request, shared_from_this(),
        [current, added, rows, hasMore, generation](BlogModel &post, const ResponseObject &answer) {
            if (current != post.*generation)
                return;
            const auto received = answer.listOf<Record>();
            post.*hasMore = received.size() >= postPageSize;
            for (const std::shared_ptr<Record> &record : received) {
                // Taken before the append, so it is the new row's own place: with 20 rows held,
                // the first new one gets forRow(20, 1).
                added->append(IndexPath::forRow(int((post.*rows).size()), 1));
                (post.*rows).append(record);
            }
        },
        [onSucc, added](RequestOperation *operation, const ResponseObject &) {
            if (onSucc)
                onSucc(operation, *added);
        },
        std::move(onError));
}

void BlogModel::fetchLastestCommentList(SuccessBlock onSucc, ErrorBlock onError)
{
    // The record type is named here because the template needs it to read the answer; the request
    // type is deduced.
    fetchFirstPage<CommentModel>(LatestCommentListReqInfo::create(), &BlogModel::comments, &BlogModel::hasMoreComment,
                                 &BlogModel::m_holdsComments, &BlogModel::m_commentGeneration, std::move(onSucc),
                                 std::move(onError));
}

void BlogModel::fetchMoreCommentList(RowsBlock onSucc, ErrorBlock onError)
{
    auto request = MoreCommentListReqInfo::create();
    // The next page continues after the last held comment; 0 is sent when none is held. Comments
    // added locally go to the front and so do not move this mark in a filled list.
    request->lastItemId = comments.isEmpty() ? 0 : comments.last()->commentId;
    fetchNextPage<CommentModel>(request, &BlogModel::comments, &BlogModel::hasMoreComment,
                                &BlogModel::m_commentGeneration, std::move(onSucc), std::move(onError));
}

void BlogModel::addComment(const QString &text, const QList<Receiver::Ptr> &mentioned, SuccessBlock onSucc,
                           ErrorBlock onError)
{
    // A plain comment is one that answers nothing, so both kinds share one path.
    addComment(text, mentioned, nullptr, std::move(onSucc), std::move(onError));
}

void BlogModel::addComment(const QString &text, const QList<Receiver::Ptr> &mentioned,
                           const CommentModel::Ptr &answered, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = AddCommentReqInfo::create();
    request->content = text;
    request->blogId = blogId;
    request->blogAuthorId = authorId;
    // The request carries only the ids; the full receivers are kept by the block below for the
    // local row.
    request->receivers = idsOf(mentioned);
    // For a plain comment both reply fields keep the request's defaults.
    if (answered) {
        request->replyCommentId = answered->commentId;
        request->replyToUserId = answered->commentAuthorId;
    }
    send(
        request, shared_from_this(),
        [text, mentioned, answered](BlogModel &post, const ResponseObject &answer) {
            // The count rises even when no comments are held, as a row may show it without the
            // list.
            post.commentCount += 1;
            const auto result = answer.as<AddCommentResInfo>();
            // The comment's id is known only from the answer; without a usable result it is 0.
            post.insertLocalComment(text, mentioned, answered, result ? result->commentId : 0);
        },
        std::move(onSucc), std::move(onError));
}

// Builds the new row from the text sent and the current user's profile, so that it shows without a
// reload.
void BlogModel::insertLocalComment(const QString &text, const QList<Receiver::Ptr> &mentioned,
                                   const CommentModel::Ptr &answered, qint64 commentId)
{
    // Before a first page has arrived, a single local row would pass for the whole list.
    if (!m_holdsComments)
        return;
    const Me user = me();
    auto comment = CommentModel::create();
    comment->commentId = commentId;
    comment->content = text;
    comment->blogId = blogId;
    comment->commentAuthorId = user.userId;
    comment->commentAuthorName = user.name;
    comment->comment_author_department = user.department;
    comment->commentAuthorHeaderUrl = user.avatar;
    comment->commentTime = BlogTime::now();
    comment->receivers = mentioned;
    if (answered) {
        // The answered comment's texts are copied, so the row can quote it even if that comment
        // later leaves the list.
        comment->replyCommentId = answered->commentId;
        comment->replyCommentAuthorId = answered->commentAuthorId;
        comment->replyCommentAuthorName = answered->commentAuthorName;
        comment->replyCommentContent = answered->content;
        // Set only when the answered comment is itself a reply. If A comments, B replies to A and
        // the user now answers B, the reply author above is B and this one is A. Otherwise an
        // invalid QVariant stands for no such person.
        comment->replyCommentReplyAuthorId = answered->isReply() ? QVariant(answered->replyCommentAuthorId) : QVariant();
        comment->replyCommentReplyAuthorName = answered->isReply() ? answered->replyCommentAuthorName : QString();
    }
    // New comments go in front, which leaves the last row, the mark for the next page, in place.
    comments.prepend(comment);
}

void BlogModel::removeComment(const CommentModel::Ptr &comment)
{
    if (!comment)
        return;
    // The screens pass the held object itself; a copy is found by its id.
    qsizetype index = comments.indexOf(comment);
    if (index < 0) {
        // Stops at the first match, so one call removes at most one row.
        for (qsizetype i = 0; i < comments.size() && index < 0; ++i) {
            if (comments.at(i)->commentId == comment->commentId)
                index = i;
        }
    }
    // A comment not held, for instance after a reload without it, is no error; nothing is removed.
    if (index >= 0)
        comments.removeAt(index);
}

void BlogModel::deleteCommentByBlogAuthor(const CommentModel::Ptr &comment, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = DeleteCommentByBlogAuthorReqInfo::create();
    request->blogId = blogId;
    request->commentId = comment ? comment->commentId : 0;
    // The block keeps the comment itself alive until the answer, so its id can still be matched if
    // a reload has replaced the rows meanwhile.
    send(
        request, shared_from_this(),
        [comment](BlogModel &post, const ResponseObject &) {
            // Lowered whether or not the row is held, since the count covers comments not loaded
            // too.
            post.commentCount = lowered(post.commentCount);
            post.removeComment(comment);
        },
        std::move(onSucc), std::move(onError));
}

void BlogModel::deleteCommentByCommentUser(const CommentModel::Ptr &comment, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = DeleteCommentByCommentUserReqInfo::create();
    request->blogId = blogId;
    // Unlike deleteCommentByBlogAuthor(), this request also names the post's author.
    request->blogAuthorId = authorId;
    request->commentId = comment ? comment->commentId : 0;
    send(
        request, shared_from_this(),
        [comment](BlogModel &post, const ResponseObject &) {
            // Changed only on success, so a failed delete leaves count and rows as they were.
            post.commentCount = lowered(post.commentCount);
            post.removeComment(comment);
        },
        std::move(onSucc), std::move(onError));
}

void BlogModel::fetchLastestPraiseList(SuccessBlock onSucc, ErrorBlock onError)
{
    // Praises have a generation number of their own, so reloading them does not make a comment
    // answer stale.
    fetchFirstPage<PraiseModel>(LatestPraiseListReqInfo::create(), &BlogModel::likes, &BlogModel::hasMoreLike,
                                &BlogModel::m_holdsLikes, &BlogModel::m_likeGeneration, std::move(onSucc),
                                std::move(onError));
}

void BlogModel::fetchMorePraiseList(RowsBlock onSucc, ErrorBlock onError)
{
    auto request = MorePraiseListReqInfo::create();
    // Continues after the last held praise, or from 0 when none is held.
    request->lastItemId = likes.isEmpty() ? 0 : likes.last()->likeId;
    fetchNextPage<PraiseModel>(request, &BlogModel::likes, &BlogModel::hasMoreLike, &BlogModel::m_likeGeneration,
                               std::move(onSucc), std::move(onError));
}

void BlogModel::addPraise(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = PraiseAddReqInfo::create();
    request->blogId = blogId;
    request->blogAuthorId = authorId;
    send(
        request, shared_from_this(),
        [](BlogModel &post, const ResponseObject &) {
            // The floor is applied before adding, so a stray -1 becomes 1 and not 0.
            post.likeCount = std::max<qint64>(post.likeCount, 0) + 1;
            post.isLiked = true;
            // Count and flag are already right at this point; only the row depends on a loaded
            // list.
            if (!post.m_holdsLikes)
                return;
            const Me user = me();
            // No likeId is set, as the answer is not read for one; deletePraise() finds the row by
            // user id instead.
            auto praise = PraiseModel::create();
            praise->likeUserId = user.userId;
            praise->likeUserName = user.name;
            praise->likeUserDepartment = user.department;
            praise->likeUserHeaderUrl = user.avatar;
            praise->likeTime = BlogTime::now();
            post.likes.prepend(praise);
        },
        std::move(onSucc), std::move(onError));
}

void BlogModel::deletePraise(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = PraiseDeleteReqInfo::create();
    request->blogId = blogId;
    request->blogAuthorId = authorId;
    send(
        request, shared_from_this(),
        [](BlogModel &post, const ResponseObject &) {
            post.likeCount = lowered(post.likeCount);
            // Count and flag change even if the user's own praise is on a page not loaded yet.
            post.isLiked = false;
            // Looked up when the answer arrives, not when the request is sent.
            const qint64 userId = me().userId;
            for (qsizetype i = 0; i < post.likes.size(); ++i) {
                if (post.likes.at(i)->likeUserId == userId) {
                    post.likes.removeAt(i);
                    // Stops after one row, which also avoids going on with an index that the
                    // removal has shifted.
                    break;
                }
            }
        },
        std::move(onSucc), std::move(onError));
}
