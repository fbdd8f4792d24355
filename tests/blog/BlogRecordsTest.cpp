/*
 * Feeds hand-written JSON through the adapter and checks the typed post, comment and notice
 * records that come out. Each test turns a literal into a QJsonObject with the local helper,
 * passes it to modelOfClass and reads fields straight off the result. Between them they fix the
 * mapping rules: which key fills which field, what a missing or badly typed key leaves behind, and
 * how nested objects become nested records. No server or store is involved.
 */
#include "blog/data/BlogMessageModel.h"
#include "blog/data/BlogModel.h"
#include "core/model/JRNJSONAdapter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Text that does not parse yields an empty object instead of a failure, so a typo in a literal
// shows up as default field values in the test.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(BlogRecords, PostReadsItsKeysAndTellsASharedQuestionOnlyByItsId)
{
    // The blog id is 2^53 + 1, which a double cannot hold. Reading it through a double would give
    // 9007199254740992 and fail the id check below.
    const auto post = JRNJSONAdapter::modelOfClass<BlogModel>(json(R"({
        "blog_id": 9007199254740993, "author_id": 10001, "author_name": "李雷", "author_department": "研发部",
        "author_header_url": "http://h/1.jpg", "content": "你好 @韩梅梅 ", "comment_count": 3, "like_count": 2,
        "post_time": "2026-12-01 08:00:00", "is_like": 5, "attachments": ["http://p/1.jpg", "http://p/2.jpg"],
        "receivers": [{"UserId": 10002, "UserName": "韩梅梅"}],
        "question_content": "无问题", "question_answer_count": 4, "question_has_image": 1})"));
    ASSERT_TRUE(post);
    EXPECT_EQ(post->blogId, 9007199254740993LL);
    EXPECT_EQ(post->authorName, QStringLiteral("李雷"));
    EXPECT_EQ(post->department, QStringLiteral("研发部"));
    EXPECT_EQ(post->relaseTime, QStringLiteral("2026-12-01 08:00:00"));
    // The flag arrives as the number 5, so a nonzero number has to read as true, not just 1.
    EXPECT_TRUE(post->isLiked);
    EXPECT_EQ(post->attachments, QStringList({QStringLiteral("http://p/1.jpg"), QStringLiteral("http://p/2.jpg")}));
    ASSERT_EQ(post->receivers.size(), 1);
    EXPECT_EQ(post->receivers.first()->userId, 10002);
    EXPECT_EQ(post->receivers.first()->userName, QStringLiteral("韩梅梅"));
    // Question text, answer count and image flag were all sent, but no question_id, and that alone
    // decides.
    EXPECT_FALSE(post->sharesQuestion());

    // An id of 0 still counts as a shared question: the key being present matters, not its value.
    const auto sharing = JRNJSONAdapter::modelOfClass<BlogModel>(json(R"({"blog_id": 1, "question_id": 0})"));
    EXPECT_TRUE(sharing->sharesQuestion());
}

TEST(BlogRecords, NullsAndWrongTypesGiveDefaults)
{
    const auto post = JRNJSONAdapter::modelOfClass<BlogModel>(
        json(R"({"blog_id": "x", "receivers": null, "like_count": null, "content": 5, "attachments": {}})"));
    // Badly typed values must not reject the whole record; the affected fields fall back to 0 or
    // an empty list one by one.
    ASSERT_TRUE(post);
    EXPECT_EQ(post->blogId, 0);
    EXPECT_TRUE(post->receivers.isEmpty());
    EXPECT_EQ(post->likeCount, 0);
    EXPECT_TRUE(post->attachments.isEmpty());
}

TEST(BlogRecords, ReplyToAReplyCarriesBothLevelsAndTheDepartmentTwice)
{
    const auto comment = JRNJSONAdapter::modelOfClass<CommentModel>(json(R"({
        "comment_id": 7, "blog_id": 3, "content": "同意", "comment_author_id": 10003,
        "comment_author_name": "张伟", "comment_author_department": "人事部",
        "reply_comment_id": 6, "reply_comment_author_id": 10002, "reply_comment_author_name": "韩梅梅",
        "reply_comment_content": "好主意", "reply_comment_reply_author_id": 10001,
        "reply_comment_reply_author_name": "李雷", "comment_time": "2026-12-01 09:00:00"})"));
    ASSERT_TRUE(comment);
    // One JSON key, comment_author_department, has to fill two separate fields.
    EXPECT_EQ(comment->commentAuthorDepartment, QStringLiteral("人事部"));
    EXPECT_EQ(comment->comment_author_department, QStringLiteral("人事部"));
    EXPECT_TRUE(comment->isReply());
    EXPECT_EQ(comment->replyCommentAuthorId, 10002);
    EXPECT_EQ(comment->replyCommentReplyAuthorId.toLongLong(), 10001);
    EXPECT_EQ(comment->replyCommentReplyAuthorName, QStringLiteral("李雷"));

    const auto plain = JRNJSONAdapter::modelOfClass<CommentModel>(json(R"({"comment_id": 8})"));
    EXPECT_FALSE(plain->isReply());
    // The id of the person answered stays an invalid variant when its key is absent, which keeps
    // "not sent" distinct from an id of 0.
    EXPECT_FALSE(plain->replyCommentReplyAuthorId.isValid());
}

TEST(BlogRecords, NoticeHoldsOnlyTheRecordsItWasSent)
{
    const auto notice = JRNJSONAdapter::modelOfClass<BlogMessageModel>(json(R"({
        "notice_id": 12, "notice_time": "2026-12-01 10:00:00",
        "micro_blog": {"blog_id": 3, "content": "正文"},
        "micro_blog_like": {"like_id": 4, "like_user_id": 10002, "like_user_name": "韩梅梅"}})"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->noticeId, 12);
    ASSERT_TRUE(notice->blog);
    EXPECT_EQ(notice->blog->blogId, 3);
    // No comment object was in the JSON, so the pointer stays null. Code that reads a notice has
    // to test each nested record before using it.
    EXPECT_FALSE(notice->comment);
    ASSERT_TRUE(notice->praise);
    EXPECT_EQ(notice->praise->likeUserName, QStringLiteral("韩梅梅"));
}
