/*
 * Sends each microblog request to the development server and checks what arrived there. A table
 * pairs a factory for a request with the method, path and parameters expected from it, and one
 * test walks through that table. Two further tests cover the multipart image upload and changes
 * that are sent twice. The order is the same throughout: the callbacks of an Outcome are set on
 * the request, it is started, and finished() waits for an answer before the server's record is
 * read.
 */
#include "blog/BlogFixture.h"

#include "DevServer.h"

#include "blog/data/requests/AddCommentReqInfo.h"
#include "blog/data/requests/BlogDeleteReqInfo.h"
#include "blog/data/requests/BlogDetailReqInfo.h"
#include "blog/data/requests/BlogIndexInfoReqInfo.h"
#include "blog/data/requests/BlogInformReqInfo.h"
#include "blog/data/requests/BlogPublishReqInfo.h"
#include "blog/data/requests/DeleteCommentByBlogAuthorReqInfo.h"
#include "blog/data/requests/DeleteCommentByCommentUserReqInfo.h"
#include "blog/data/requests/HasUnReadBlogOrNoticeReqInfo.h"
#include "blog/data/requests/LatestAtMeMessageListReqInfo.h"
#include "blog/data/requests/LatestBlogListReqInfo.h"
#include "blog/data/requests/LatestCommentListReqInfo.h"
#include "blog/data/requests/LatestCommentMessageListReqInfo.h"
#include "blog/data/requests/LatestPraiseListReqInfo.h"
#include "blog/data/requests/LatestPraiseMessageListReqInfo.h"
#include "blog/data/requests/MoreAtMeMessageListReqInfo.h"
#include "blog/data/requests/MoreBlogListReqInfo.h"
#include "blog/data/requests/MoreCommentListReqInfo.h"
#include "blog/data/requests/MoreCommentMessageListReqInfo.h"
#include "blog/data/requests/MorePraiseListReqInfo.h"
#include "blog/data/requests/MorePraiseMessageListReqInfo.h"
#include "blog/data/requests/NewMessageCountReqInfo.h"
#include "blog/data/requests/PraiseAddReqInfo.h"
#include "blog/data/requests/PraiseDeleteReqInfo.h"
#include "exam/data/requests/UploadImageReqInfo.h"
#include "blog/data/requests/UserBlogListReqInfo.h"
#include "core/net/MultipartFormData.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// One row of the table. A GET row leaves body empty and a POST row leaves query empty, since the
// test compares the one that belongs to the method.
struct Sent
{
    // Shown by SCOPED_TRACE, so a failed check inside the loop tells which row it came from.
    const char *name;
    // A factory instead of a ready request: the request is built when its row runs, after the
    // server's record has been cleared.
    std::function<std::shared_ptr<BaseRequestInfo>()> make;
    QByteArray method;
    // Relative to "microblog/", which the test puts in front.
    QString path;
    // GET: the exact query; POST: the exact JSON body.
    QMap<QString, QString> query;
    // Compared as a JSON object, so the order of keys does not matter, but a missing key, an extra
    // key or a string in place of a number fails.
    QJsonObject body;
};

// Sets the page size that the expected maps below name as page_count "20", so the two must change
// together. Returning the same concrete pointer type lets a row's lambda return the call directly.
template<class Request>
std::shared_ptr<Request> paged(std::shared_ptr<Request> request)
{
    request->setPageCount(20);
    return request;
}

QList<Sent> sentTable()
{
    using Q = QMap<QString, QString>;
    const Q first{{QStringLiteral("page_count"), QStringLiteral("20")}};
    // The 41 is the lastItemId that the lambda `more` sets below.
    const Q further{{QStringLiteral("page_count"), QStringLiteral("20")}, {QStringLiteral("last_item_id"), QStringLiteral("41")}};
    const Q ofPost{{QStringLiteral("page_count"), QStringLiteral("20")}, {QStringLiteral("blog_id"), QStringLiteral("45")}};
    // Post 45 again, with the last item 9 that the "More" rows pass to ofBlog: page_count=20,
    // blog_id=45, last_item_id=9.
    Q ofPostFurther = ofPost;
    ofPostFurther.insert(QStringLiteral("last_item_id"), QStringLiteral("9"));
    const Q blog{{QStringLiteral("blog_id"), QStringLiteral("45")}};
    // Takes auto because lastItemId is set on the concrete request type, which a BaseRequestInfo
    // pointer would hide.
    const auto more = [](auto request) {
        request->lastItemId = 41;
        return paged(request);
    };
    const auto ofBlog = [](auto request, qint64 last) {
        request->blogId = 45;
        // Decided at compile time for each request type. A type without lastItemId skips the
        // assignment, so one lambda serves both the "Latest" and the "More" rows and `last` is
        // then ignored.
        if constexpr (requires { request->lastItemId; })
            request->lastItemId = last;
        return paged(request);
    };
    // The rows capture the helper lambdas by value, because they are called after this function
    // has returned and its locals are gone.
    return {
        {"LatestBlogList", [] { return paged(LatestBlogListReqInfo::create()); }, "GET", "list/newest", first, {}},
        {"MoreBlogList", [more] { return more(MoreBlogListReqInfo::create()); }, "GET", "list", further, {}},
        {"LatestAtMe", [] { return paged(LatestAtMeMessageListReqInfo::create()); }, "GET", "notices/at/list/newest", first, {}},
        {"MoreAtMe", [more] { return more(MoreAtMeMessageListReqInfo::create()); }, "GET", "notices/at/list", further, {}},
        {"LatestCommentMsg", [] { return paged(LatestCommentMessageListReqInfo::create()); }, "GET",
         "notices/comment/list/newest", first, {}},
        {"MoreCommentMsg", [more] { return more(MoreCommentMessageListReqInfo::create()); }, "GET", "notices/comment/list",
         further, {}},
        {"LatestPraiseMsg", [] { return paged(LatestPraiseMessageListReqInfo::create()); }, "GET",
         "notices/like/list/newest", first, {}},
        {"MorePraiseMsg", [more] { return more(MorePraiseMessageListReqInfo::create()); }, "GET", "notices/like/list",
         further, {}},
        {"LatestComments", [ofBlog] { return ofBlog(LatestCommentListReqInfo::create(), 0); }, "GET",
         "comment/list/newest", ofPost, {}},
        {"MoreComments", [ofBlog] { return ofBlog(MoreCommentListReqInfo::create(), 9); }, "GET", "comment/list",
         ofPostFurther, {}},
        {"LatestPraises", [ofBlog] { return ofBlog(LatestPraiseListReqInfo::create(), 0); }, "GET", "like/list/newest",
         ofPost, {}},
        {"MorePraises", [ofBlog] { return ofBlog(MorePraiseListReqInfo::create(), 9); }, "GET", "like/list",
         ofPostFurther, {}},
        {"Detail", [] { auto r = BlogDetailReqInfo::create(); r->blogId = 45; return r; }, "GET", "get", blog, {}},
        {"Delete", [] { auto r = BlogDeleteReqInfo::create(); r->blogId = 45; return r; }, "GET", "delete", blog, {}},
        {"Inform", [] { auto r = BlogInformReqInfo::create(); r->blogId = 45; return r; }, "GET", "inform", blog, {}},
        {"DeleteCommentByBlogAuthor",
         [] { auto r = DeleteCommentByBlogAuthorReqInfo::create(); r->blogId = 45; r->commentId = 9; return r; }, "GET",
         "comment/deleteByBlogAuthor", Q{{"blog_id", "45"}, {"comment_id", "9"}}, {}},
        {"DeleteCommentByCommentUser",
         [] {
             // The three ids differ from each other (45, 10001, 9), so two parameters that were
             // swapped would show in the comparison.
             auto r = DeleteCommentByCommentUserReqInfo::create();
             r->blogId = 45;
             r->blogAuthorId = 10001;
             r->commentId = 9;
             return r;
         },
         "GET", "comment/deleteByCommentUser", Q{{"blog_id", "45"}, {"blog_author_id", "10001"}, {"comment_id", "9"}}, {}},
        {"PraiseDelete", [] { auto r = PraiseDeleteReqInfo::create(); r->blogId = 45; r->blogAuthorId = 10001; return r; },
         "GET", "like/delete", Q{{"blog_id", "45"}, {"blog_author_id", "10001"}}, {}},
        {"NewMessageCount", [] { return NewMessageCountReqInfo::create(); }, "GET", "notices/hasUnRead", Q{}, {}},
        {"HasUnread", [] { auto r = HasUnReadBlogOrNoticeReqInfo::create(); r->latest_item_id = "0"; return r; }, "GET",
         "notices/hasUnReadBlogOrNotice", Q{{"latest_item_id", "0"}}, {}},
        {"BlogIndex", [] { auto r = BlogIndexInfoReqInfo::create(); r->user_id = "10002"; return r; }, "GET",
         "getBlogHomePageInfo", Q{{"user_id", "10002"}}, {}},
        {"UserBlogList",
         [] {
             // No page size is set here, yet page_count "20" is expected: the request brings that
             // value itself.
             auto r = UserBlogListReqInfo::create();
             r->userId = "10002";
             r->lastItemId = 41;
             return r;
         },
         "GET", "listMoreBlogsByAuthor", Q{{"user_id", "10002"}, {"last_item_id", "41"}, {"page_count", "20"}}, {}},
        {"PublishPlain", [] { auto r = BlogPublishReqInfo::create(); r->content = "你好"; return r; }, "POST", "post", Q{},
         QJsonObject{{"content", "你好"}}},
        {"PublishFull",
         [] {
             // Sets the optional fields as well. PublishPlain sets the content alone and expects a
             // body with that single key, so the two rows together show that unset fields are left
             // out.
             auto r = BlogPublishReqInfo::create();
             r->content = "看 @韩梅梅 ";
             r->receivers = QList<qint64>{10002};
             r->questionId = 77;
             r->attachments = QStringList{"http://p/1.jpg"};
             return r;
         },
         "POST", "post", Q{},
         QJsonObject{{"content", "看 @韩梅梅 "}, {"receivers", QJsonArray{10002}}, {"question_id", 77},
                     {"attachments", QJsonArray{"http://p/1.jpg"}}}},
        {"CommentPlain",
         [] {
             // No receivers and no reply fields are set, and the exact comparison demands that
             // their keys are absent from the body, not sent as null or 0.
             auto r = AddCommentReqInfo::create();
             r->content = "好";
             r->blogId = 45;
             r->blogAuthorId = 10004;
             return r;
         },
         "POST", "comment/add", Q{}, QJsonObject{{"content", "好"}, {"blog_id", 45}, {"blog_author_id", 10004}}},
        {"CommentReply",
         [] {
             auto r = AddCommentReqInfo::create();
             r->content = "好";
             r->blogId = 45;
             r->blogAuthorId = 10004;
             // A list that is set but empty must still be sent, as "receivers": []. In
             // CommentPlain the list is not set and the key is missing, so set-but-empty and unset
             // have to stay distinct.
             r->receivers = QList<qint64>{};
             r->replyCommentId = 3;
             r->replyToUserId = 10002;
             return r;
         },
         "POST", "comment/add", Q{},
         QJsonObject{{"content", "好"}, {"blog_id", 45}, {"blog_author_id", 10004}, {"receivers", QJsonArray{}},
                     {"reply_comment_id", 3}, {"reply_to_user_id", 10002}}},
        {"PraiseAdd", [] { auto r = PraiseAddReqInfo::create(); r->blogId = 45; r->blogAuthorId = 10004; return r; },
         "POST", "like/add", Q{}, QJsonObject{{"blog_id", 45}, {"blog_author_id", 10004}}},
    };
}

class BlogEndpoints : public BlogTest
{
};

} // namespace

// Only what was sent counts here. The server may accept or refuse a request, since both outcomes
// count as finished and the error is not looked at.
TEST_F(BlogEndpoints, EveryDescriptorSendsItsMethodPathAndExactlyItsParameters)
{
    for (const Sent &row : sentTable()) {
        SCOPED_TRACE(row.name);
        // Several rows share a path, such as PublishPlain and PublishFull with "post". Without
        // clearing, a row that sent nothing could be matched with the request of an earlier row.
        server().clearReceived();
        auto request = row.make();
        auto result = outcome();
        request->setSuccBlock(result->onSucc());
        request->setErrorBlock(result->onError());
        request->start();
        // An ASSERT leaves the whole test, so the rows after one that gets no answer are not run.
        ASSERT_TRUE(finished(result));
        const auto *received = server().lastReceived(QStringLiteral("circle"), QStringLiteral("microblog/") + row.path);
        ASSERT_TRUE(received) << row.path.toStdString();
        EXPECT_EQ(received->method, row.method);
        if (row.method == "GET") {
            // Collected into a map so that the order of parameters in the URL does not matter.
            // FullyDecoded undoes percent-encoding before the comparison with plain text.
            QMap<QString, QString> query;
            for (const auto &[key, value] : QUrlQuery(received->query).queryItems(QUrl::FullyDecoded))
                query.insert(key, value);
            // Whole maps are compared, so a parameter too many fails just like one that is
            // missing.
            EXPECT_EQ(query, row.query);
        } else {
            EXPECT_EQ(QJsonDocument::fromJson(received->body).object(), row.body);
        }
    }
}

TEST_F(BlogEndpoints, UploadSendsOneFilePart)
{
    auto request = UploadImageReqInfo::create();
    // The block fills the form with one part: the bytes, the field name, the file name and the
    // content type. The second and third of these return in the part header checked below.
    request->setBlock([](MultipartFormData &form) {
        form.appendPartWithFileData("JPEGDATA", QStringLiteral("file"), QStringLiteral("3.jpg"), QStringLiteral("image/jpg"));
    });
    auto result = outcome();
    request->setSuccBlock(result->onSucc());
    request->setErrorBlock(result->onError());
    request->start();
    ASSERT_TRUE(finished(result));
    // Unlike the rows of the table, the upload must also be accepted by the server.
    ASSERT_FALSE(result->error);
    const auto *received = server().lastReceived(QStringLiteral("circle"), QStringLiteral("microblog/uploadImage"));
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->body.contains("name=\"file\"; filename=\"3.jpg\""));
    EXPECT_TRUE(received->body.contains("JPEGDATA"));
}

// Deleting, reporting and withdrawing go to the network every time: a second delete of the
// same post must fail, not repeat the first answer from the cache.
TEST_F(BlogEndpoints, ChangesNeverAnswerFromTheCache)
{
    // Runs one request to its end and returns how it ended, so that a caller can check success or
    // failure. EXPECT is used because the fatal ASSERT macros cannot stand in a function that
    // returns a value.
    const auto run = [this](const std::shared_ptr<BaseRequestInfo> &request) {
        auto result = outcome();
        request->setSuccBlock(result->onSucc());
        request->setErrorBlock(result->onError());
        request->start();
        EXPECT_TRUE(finished(result));
        return result;
    };
    // Post 44 is by 赵敏 (10004) and praised by 李雷 in the sample data; post 45 is 李雷's own.
    auto withdraw = [] { auto r = PraiseDeleteReqInfo::create(); r->blogId = 44; r->blogAuthorId = 10004; return r; };
    // Each call of withdraw() builds a new request with the same parameters, the case in which a
    // cache could repeat an answer. The first takes the praise away; the second finds none and
    // must report an error.
    EXPECT_FALSE(run(withdraw())->error);
    EXPECT_TRUE(run(withdraw())->error);

    auto remove = [] { auto r = BlogDeleteReqInfo::create(); r->blogId = 45; return r; };
    EXPECT_FALSE(run(remove())->error);
    EXPECT_TRUE(run(remove())->error);
    // Both deletions must have reached the server. The count starts from zero because SetUp clears
    // the record after the login, and the withdrawals above use another path.
    EXPECT_EQ(receivedCircle(QStringLiteral("delete")), 2);
}
