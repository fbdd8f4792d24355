/*
 * Runs the operations of a single post model against the development server: loading comments and
 * praises, adding and deleting them, refreshing and reporting. Each test takes a post from
 * serverPost(), performs one operation at a time through run(), and then checks what changed in
 * the model, such as counts, lists and flags. Lists change locally only once they have been
 * loaded, so several tests fetch a list before they add or delete something.
 */
#include "blog/BlogFixture.h"

#include "endpoints/BlogServerStore.h"

#include "blog/data/requests/BlogDetailResInfo.h"

namespace {

class BlogPostOperations : public BlogTest
{
protected:
    // Post 45 (李雷's own, 25 comments, 21 praises), 44 (赵敏's, praised by 李雷) and 43 as the
    // service holds them.
    template<class Call>
    OutcomePtr run(Call call)
    {
        // The call gets a fresh Outcome and must hand its callbacks to exactly one operation.
        // Waiting here makes operations run one after another, so the next one starts from a
        // settled model.
        auto result = outcome();
        call(result);
        EXPECT_TRUE(finished(result));
        return result;
    }
};

} // namespace

TEST_F(BlogPostOperations, CommentPagesReplaceThenAppendWithTheirRowPositions)
{
    const auto post = serverPost(45);
    ASSERT_TRUE(post);
    run([&](const OutcomePtr &r) { post->fetchLastestCommentList(r->onSucc(), r->onError()); });
    // A full page of 20 out of 25 comments, so another page has to be possible.
    ASSERT_EQ(post->comments.size(), 20);
    EXPECT_TRUE(post->hasMoreComment);

    const auto more = run([&](const OutcomePtr &r) { post->fetchMoreCommentList(r->onRows(), r->onError()); });
    // The request was sent while 20 comments were held, so it had to name the last of those, at
    // position 19, even though the list is longer by now.
    EXPECT_EQ(lastQuery(QStringLiteral("comment/list")).queryItemValue(QStringLiteral("last_item_id")),
              QString::number(post->comments.at(19)->commentId));
    QList<IndexPath> expected;
    // The five new comments take rows 20 to 24 in section 1, following the 20 rows already there.
    // These positions let a table insert just the new rows.
    for (int row = 20; row < 25; ++row)
        expected.append(IndexPath::forRow(row, 1));
    EXPECT_EQ(more->rows, expected);
    EXPECT_EQ(post->comments.size(), 25);
    EXPECT_FALSE(post->hasMoreComment);

    // The first page of praises: exactly 20 of 21 means more may exist.
    run([&](const OutcomePtr &r) { post->fetchLastestPraiseList(r->onSucc(), r->onError()); });
    EXPECT_EQ(post->likes.size(), 20);
    EXPECT_TRUE(post->hasMoreLike);
    run([&](const OutcomePtr &r) { post->fetchMorePraiseList(r->onRows(), r->onError()); });
    EXPECT_EQ(lastQuery(QStringLiteral("like/list")).queryItemValue(QStringLiteral("last_item_id")),
              QString::number(post->likes.at(19)->likeId));
    // The further page holds the one praise left, and it is appended: 20 + 1 = 21.
    EXPECT_EQ(post->likes.size(), 21);
}

TEST_F(BlogPostOperations, CommentsAndRepliesAreBuiltLocallyOnlyWhereAListIsHeld)
{
    const auto post = serverPost(43);
    const qint64 count = post->commentCount;
    run([&](const OutcomePtr &r) { post->addComment(QStringLiteral("第一"), {}, r->onSucc(), r->onError()); });
    EXPECT_EQ(post->commentCount, count + 1);
    // The comments were not loaded before, so only the count moves. A single local comment in the
    // list would look like a loaded page.
    EXPECT_TRUE(post->comments.isEmpty());

    run([&](const OutcomePtr &r) { post->fetchLastestCommentList(r->onSucc(), r->onError()); });
    // A comment of 韩梅梅 that answered 张伟: replying to it carries both.
    auto answered = CommentModel::create();
    // Borrows the id of a comment the server holds, while the other fields are filled in by hand
    // to give a known chain of replies.
    answered->commentId = post->comments.first()->commentId;
    answered->commentAuthorId = 10002;
    answered->commentAuthorName = QStringLiteral("韩梅梅");
    answered->content = QStringLiteral("同意");
    answered->replyCommentId = qint64(1);
    answered->replyCommentAuthorId = 10003;
    answered->replyCommentAuthorName = QStringLiteral("张伟");
    const QList<Receiver::Ptr> mentioned{Receiver::make(10004, QStringLiteral("赵敏"))};
    const auto reply = run([&](const OutcomePtr &r) {
        post->addComment(QStringLiteral("回复一下 @赵敏 "), mentioned, answered, r->onSucc(), r->onError());
    });
    ASSERT_FALSE(reply->error);
    // The reply is addressed to the author of the answered comment, 10002, and not to 10003, whom
    // that comment had answered.
    EXPECT_EQ(lastBody(QStringLiteral("comment/add")).value(QStringLiteral("reply_to_user_id")).toInteger(), 10002);
    // With a list loaded, the new comment is put at the front.
    const CommentModel::Ptr local = post->comments.first();
    EXPECT_GT(local->commentId, 0);
    EXPECT_EQ(local->commentAuthorId, 10001);
    EXPECT_EQ(local->commentAuthorName, QStringLiteral("李雷"));
    // The department is held in this field; the similarly named commentAuthorDepartment stays
    // empty, so the two cannot be used for each other.
    EXPECT_EQ(local->comment_author_department, QStringLiteral("研发中心"));
    EXPECT_TRUE(local->commentAuthorDepartment.isEmpty());
    EXPECT_EQ(local->receivers, mentioned);
    // The local comment carries two steps of the chain: it answers 韩梅梅 (10002), whose comment
    // answered 张伟 (10003).
    EXPECT_EQ(local->replyCommentAuthorId, 10002);
    EXPECT_EQ(local->replyCommentContent, QStringLiteral("同意"));
    EXPECT_EQ(local->replyCommentReplyAuthorId.toLongLong(), 10003);
    EXPECT_EQ(local->replyCommentReplyAuthorName, QStringLiteral("张伟"));
}

TEST_F(BlogPostOperations, DeletingCommentsLowersTheCountButNeverBelowZero)
{
    const auto post = serverPost(43);
    run([&](const OutcomePtr &r) { post->fetchLastestCommentList(r->onSucc(), r->onError()); });
    run([&](const OutcomePtr &r) { post->addComment(QStringLiteral("我的评论"), {}, r->onSucc(), r->onError()); });
    const CommentModel::Ptr mine = post->comments.first();
    const qsizetype held = post->comments.size();
    // The row still claims 0 comments (a stale count).
    post->commentCount = 0;
    const auto removed = run([&](const OutcomePtr &r) { post->deleteCommentByCommentUser(mine, r->onSucc(), r->onError()); });
    ASSERT_FALSE(removed->error);
    // Lowering a count of 0 stops at 0 instead of giving -1. The comment still leaves the list, so
    // list and count are handled independently.
    EXPECT_EQ(post->commentCount, 0);
    EXPECT_EQ(post->comments.size(), held - 1);
    EXPECT_FALSE(post->comments.contains(mine));

    // On a failure nothing changes: 李雷 may not delete 韩梅梅's comment on 43 as its author.
    const CommentModel::Ptr theirs = post->comments.first();
    // Raised to 1 because at 0 the lower limit would hide a count that was wrongly reduced after
    // the failure.
    post->commentCount = 1;
    const auto refused = run([&](const OutcomePtr &r) { post->deleteCommentByCommentUser(theirs, r->onSucc(), r->onError()); });
    EXPECT_TRUE(refused->error);
    EXPECT_EQ(post->commentCount, 1);
    EXPECT_TRUE(post->comments.contains(theirs));
}

TEST_F(BlogPostOperations, PraiseAndWithdrawalChangeTheSharedPost)
{
    const auto post = serverPost(43);
    ASSERT_FALSE(post->isLiked);
    const qint64 likes = post->likeCount;
    // Loads the praises first, so that the new praise has a list to be added to.
    run([&](const OutcomePtr &r) { post->fetchLastestPraiseList(r->onSucc(), r->onError()); });
    run([&](const OutcomePtr &r) { post->addPraise(r->onSucc(), r->onError()); });
    EXPECT_EQ(post->likeCount, likes + 1);
    EXPECT_TRUE(post->isLiked);
    ASSERT_FALSE(post->likes.isEmpty());
    EXPECT_EQ(post->likes.first()->likeUserId, 10001);
    EXPECT_EQ(post->likes.first()->likeUserName, QStringLiteral("李雷"));

    // Two own praises held: only the first goes.
    auto older = PraiseModel::create();
    // A second praise by the same user, placed at the end to show which of the two is removed.
    older->likeUserId = 10001;
    post->likes.append(older);
    const qsizetype held = post->likes.size();
    run([&](const OutcomePtr &r) { post->deletePraise(r->onSucc(), r->onError()); });
    EXPECT_EQ(post->likeCount, likes);
    EXPECT_FALSE(post->isLiked);
    EXPECT_EQ(post->likes.size(), held - 1);
    // The search runs from the front: the praise just added goes and the one at the end stays.
    EXPECT_EQ(post->likes.last(), older);
}

TEST_F(BlogPostOperations, DetailRefreshesCountsAndEmptiesThemForADeletedPost)
{
    const auto post = serverPost(44);
    // Deliberately wrong values, so that the checks below can pass only if the answer overwrites
    // them.
    post->likeCount = 99;
    post->isLiked = false;
    const auto fresh = run([&](const OutcomePtr &r) { post->fetchBlogDetail(r->onSucc(), r->onError()); });
    ASSERT_TRUE(fresh->answer.as<BlogDetailResInfo>()->blog);
    EXPECT_EQ(post->likeCount, 2);
    EXPECT_TRUE(post->isLiked);

    // Takes the post out of the server's store directly, so the client's model learns of it only
    // with the next refresh.
    blogServer().posts.removeIf([](const BlogServerStore::Post &p) { return p.blogId == 44; });
    const auto gone = run([&](const OutcomePtr &r) { post->fetchBlogDetail(r->onSucc(), r->onError()); });
    // A post that is gone is not an error: the request succeeds with no blog in its answer, and
    // the model's counts, liked flag and header address are emptied.
    ASSERT_FALSE(gone->error);
    EXPECT_FALSE(gone->answer.as<BlogDetailResInfo>()->blog);
    EXPECT_EQ(post->likeCount, 0);
    EXPECT_EQ(post->commentCount, 0);
    EXPECT_FALSE(post->isLiked);
    EXPECT_TRUE(post->headerUrl.isEmpty());

    const auto reported = run([&](const OutcomePtr &r) { serverPost(43)->inform(r->onSucc(), r->onError()); });
    EXPECT_FALSE(reported->error);
    // The server records a report as a pair of the post's id and the id of the user who reported
    // it.
    EXPECT_EQ(blogServer().reports.last(), std::make_pair(qint64(43), qint64(10001)));
}
