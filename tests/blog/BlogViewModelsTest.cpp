/*
 * Checks how post, comment and praise records are turned into the view models that cells draw. The
 * models are built directly from records filled in memory, with no JSON, server or widgets. A post
 * row is composed of a header, a footer, a body and an optional question part, while the excerpt
 * model condenses either a post or the comment that was answered. The tests concentrate on the
 * choices made on the way, such as hint type, operation type and when a part is left out.
 */
#include "blog/data/BlogCellModel.h"
#include "blog/data/BlogModel.h"
#include "blog/data/SubBlogViewModel.h"

#include <gtest/gtest.h>

namespace {

// The comment and like counts differ, 4 and 7, so a footer that swapped them would be caught. No
// question id is set, so the post shares nothing until a test adds one.
BlogModel::Ptr samplePost()
{
    auto post = BlogModel::create();
    post->blogId = 5;
    post->authorName = QStringLiteral("韩梅梅");
    post->department = QStringLiteral("市场部");
    post->headerUrl = QStringLiteral("http://h/2.jpg");
    post->relaseTime = QStringLiteral("2026-12-01 08:00:00");
    post->content = QStringLiteral("文字");
    post->attachments = {QStringLiteral("http://p/1.jpg")};
    post->receivers = {Receiver::make(10001, QStringLiteral("李雷"))};
    post->commentCount = 4;
    post->likeCount = 7;
    post->isLiked = true;
    return post;
}

} // namespace

TEST(BlogViewModels, PostRowCarriesHeaderFooterBodyAndAQuestionOnlyWhenShared)
{
    const auto post = samplePost();
    // Question text without an id must not produce a question part, so questionModel stays null
    // below.
    post->questionContent = QStringLiteral("未分享的问题");
    // The second argument ends up as isOfList in the header; the later call omits it and gets
    // false.
    const auto plain = BlogCellModel::initWithBlog(*post, true);
    EXPECT_EQ(plain->cellHeaderModel->name, QStringLiteral("韩梅梅"));
    EXPECT_EQ(plain->cellHeaderModel->dept, QStringLiteral("市场部"));
    EXPECT_EQ(plain->cellHeaderModel->time, post->relaseTime);
    EXPECT_TRUE(plain->cellHeaderModel->isOfList);
    EXPECT_EQ(plain->cellHeaderModel->hintType, 0);
    EXPECT_EQ(plain->cellHeaderModel->operationType, 1);
    EXPECT_FALSE(plain->questionModel);
    EXPECT_EQ(plain->cellFooterModel->commentCount, 4);
    EXPECT_EQ(plain->cellFooterModel->praiseCount, 7);
    EXPECT_TRUE(plain->cellFooterModel->isPraise);
    EXPECT_EQ(plain->images, post->attachments);
    EXPECT_EQ(plain->receivers, post->receivers);

    // Adding the id is what makes the same post a shared question: the hint goes from 0 to
    // SharedQuestion and the question part appears.
    post->questionId = qint64(88);
    post->questionAnswerCount = 3;
    const auto sharing = BlogCellModel::initWithBlog(*post);
    EXPECT_FALSE(sharing->cellHeaderModel->isOfList);
    EXPECT_EQ(sharing->cellHeaderModel->hintType, CellHeaderModel::SharedQuestion);
    ASSERT_TRUE(sharing->questionModel);
    EXPECT_EQ(sharing->questionModel->questionId, 88);
    EXPECT_EQ(sharing->questionModel->questionAnswerCount, 3);
}

TEST(BlogViewModels, CommentAndPraiseHeadersHaveNoMoreButton)
{
    CommentModel comment;
    comment.commentAuthorName = QStringLiteral("张伟");
    comment.commentAuthorDepartment = QStringLiteral("人事部");
    comment.commentTime = QStringLiteral("2026-12-01 09:00:00");
    const auto fromComment = CellHeaderModel::initWithComment(comment, CellHeaderModel::RepliedYourComment);
    // The hint for a comment is the one the caller passes in.
    EXPECT_EQ(fromComment->hintType, 3);
    EXPECT_EQ(fromComment->operationType, 0);
    EXPECT_EQ(fromComment->dept, QStringLiteral("人事部"));

    PraiseModel praise;
    praise.likeUserName = QStringLiteral("赵敏");
    const auto fromPraise = CellHeaderModel::initWithPraise(praise);
    // A praise takes no hint argument; its header sets 1 by itself.
    EXPECT_EQ(fromPraise->hintType, 1);
    EXPECT_EQ(fromPraise->operationType, 0);
    EXPECT_EQ(fromPraise->name, QStringLiteral("赵敏"));
}

TEST(BlogViewModels, ExcerptOfAnsweredCommentNamesWhomItAnswered)
{
    // Only the fields about the answered comment are filled, since the excerpt quotes that comment
    // and not the reply's own text.
    CommentModel reply;
    reply.replyCommentId = qint64(6);
    reply.replyCommentAuthorName = QStringLiteral("韩梅梅");
    reply.replyCommentContent = QStringLiteral("好主意");
    const auto plain = SubBlogViewModel::initWithComment(reply);
    EXPECT_EQ(plain->authorName, QStringLiteral("韩梅梅"));
    EXPECT_EQ(plain->content, QStringLiteral("好主意"));
    EXPECT_TRUE(plain->receivers.isEmpty());
    EXPECT_TRUE(plain->images.isEmpty());

    // Now the answered comment was itself an answer. The excerpt gains a prefix naming that
    // person, giving "回复@李雷:好主意", and lists them as a receiver so that the mention in the text has
    // an id, 10001, to go with it.
    reply.replyCommentReplyAuthorId = qint64(10001);
    reply.replyCommentReplyAuthorName = QStringLiteral("李雷");
    const auto nested = SubBlogViewModel::initWithComment(reply);
    EXPECT_EQ(nested->content, QStringLiteral("回复@李雷:好主意"));
    ASSERT_EQ(nested->receivers.size(), 1);
    EXPECT_EQ(nested->receivers.first()->userId, 10001);
    EXPECT_EQ(nested->receivers.first()->userName, QStringLiteral("李雷"));

    const auto ofPost = SubBlogViewModel::initWithBlog(*samplePost());
    EXPECT_EQ(ofPost->authorName, QStringLiteral("韩梅梅"));
    EXPECT_EQ(ofPost->images.size(), 1);
}
