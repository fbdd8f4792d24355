/*
 * Drives the detail screen of a post against the test server: its two tabs, comments, replies,
 * praise and deletion. open() pushes the screen over a plain one and returns once the first
 * comments are in. From there each test acts through clicks or delegate calls, waits until the
 * post model shows the server's answer, lets the stage settle and then compares the widgets with
 * the model and the server's store. The wait has to come before the check, because the counts
 * change only with the answer.
 */
#include "blog/BlogFixture.h"

#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/BaseBlogCell.h"
#include "blog/screens/BlogDetailController.h"
#include "blog/screens/BlogDetailTopBar.h"
#include "blog/screens/BlogIndexController.h"
#include "blog/screens/BlogPostActions.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/CommentCell.h"
#include "blog/screens/DelCommentAlertConfirmController.h"
#include "endpoints/BlogServerStore.h"
#include "platform/AppScoped.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/ViewFloatAtPoint.h"

#include <QWidget>

using ControllerTest::Stage;

namespace {

// Index and post arrive in separate calls and are recorded separately, so a test can tell that
// each came exactly once.
class DeleteListener : public QObject, public BlogDetailControllerDelegate
{
public:
    QList<qsizetype> positions;
    QList<BlogModel::Ptr> deleted;
    void didDeleteBlogAtIndex(qsizetype index) override { positions << index; }
    void didDeleteBlog(const BlogModel::Ptr &blog) override { deleted << blog; }
};

class Detail : public BlogTest
{
protected:
    void SetUp() override
    {
        BlogTest::SetUp();
        resetAppScoped<ImageLoader>();
        // The last error text is checked by a test, so one recorded earlier must not satisfy it.
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        // An alert left open by a test that stopped early would break the count of one that
        // confirmAlert() expects.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        resetAppScoped<ImageLoader>();
        BlogTest::TearDown();
    }

    // The detail of a post pushed over a plain screen, once its first comments are in.
    BlogDetailController *open(Stage &stage, const BlogModel::Ptr &post, BlogDetailControllerDelegate *delegate = nullptr)
    {
        // The plain screen underneath gives the detail something to return to when it leaves by
        // itself.
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
        auto *detail = BlogDetailController::loadFromSB();
        // Post and delegate are set before the push, so the screen has both when it appears and
        // starts loading.
        detail->setColleagueBlogItem(post);
        detail->setDelegate(delegate);
        navigation->pushViewController(detail, false);
        stage.settle();
        // The pushed screen sends two requests, one for the comments and one for the post itself,
        // and both must have gone out before a test starts counting.
        EXPECT_TRUE(waitUntil([&] { return post->holdsComments(); }));
        EXPECT_TRUE(waitUntil([&] { return receivedCircle(QStringLiteral("get")) > 0; }));
        stage.settle();
        return detail;
    }

    // Looks the bar up anew on each call, after a layout pass. Tests do not hold on to it across a
    // reload, since the table may give the section another header view.
    static BlogDetailTopBar *topBar(BlogDetailController *detail)
    {
        detail->tableview()->layoutIfNeeded();
        return qobject_cast<BlogDetailTopBar *>(detail->tableview()->headerViewForSection(1));
    }

    // Delivers the answer directly to the alert's handler, where index 1 is the confirming button,
    // and then closes the alert. A failed assertion here ends only this helper and not the calling
    // test.
    static void confirmAlert()
    {
        ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        EXPECT_EQ(alert->message(), QStringLiteral("确定删除此微博吗？"));
        AlertViewBlock::alertViewDidDismissWithButtonIndex(alert, 1);
        alert->dismissQuietly(false);
    }

    // Set by open() and handed to the stage as its root. A second open() replaces it, so it refers
    // to the latest stack.
    NavigationController *navigation = nullptr;
};

} // namespace

TEST_F(Detail, TabsPageAndKeepALatePageOutOfTheOtherList)
{
    Stage stage;
    const BlogModel::Ptr post = serverPost(45);
    ASSERT_TRUE(post);
    BlogDetailController *detail = open(stage, post);
    TableView *table = detail->tableview();
    EXPECT_EQ(detail->title(), QStringLiteral("微博详情"));
    // Section 0 holds the post and section 1 the list of the selected tab. The first page brings
    // 20 of the 25 comments.
    EXPECT_EQ(table->numberOfRows(1), 20);
    EXPECT_FALSE(detail->footer()->isHidden()) << "25 comments: more to come";
    BlogDetailTopBar *bar = topBar(detail);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->btnComment()->title(), QStringLiteral("评论:25"));
    EXPECT_EQ(bar->btnPraise()->title(), QStringLiteral("赞:%1").arg(post->likeCount));
    EXPECT_TRUE(bar->btnComment()->isSelected());
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("blog_detail.png"))));

    // The praise tab asks for its first page once; back on comments, nothing is asked.
    const int commentPages = receivedCircle(QStringLiteral("comment/list/newest"));
    UiTest::click(bar->btnPraise());
    ASSERT_TRUE(waitUntil([&] { return post->holdsLikes(); }));
    stage.settle();
    // The same section now shows praises, so its row count follows the other list of the post.
    EXPECT_EQ(table->numberOfRows(1), int(post->likes.size()));
    UiTest::click(topBar(detail)->btnComment());
    stage.settle();
    EXPECT_EQ(table->numberOfRows(1), 20);
    // The comments were kept in the post, so going back to them costs no further request.
    EXPECT_EQ(receivedCircle(QStringLiteral("comment/list/newest")), commentPages);
    const int praisePages = receivedCircle(QStringLiteral("like/list/newest"));
    UiTest::click(topBar(detail)->btnComment());
    EXPECT_EQ(receivedCircle(QStringLiteral("like/list/newest")), praisePages) << "the shown tab again: nothing";

    // A further comment page that lands after the switch to praises stays in the post.
    detail->loadMoreCommentOrPraise();
    // Switches to the praises while the comment page is still on its way, which makes that page
    // arrive under the wrong tab.
    detail->setListType(2);
    ASSERT_TRUE(waitUntil([&] { return post->comments.size() == 25; }));
    stage.settle();
    // The five late comments are in the post by now, yet the table must still count praises.
    EXPECT_EQ(table->numberOfRows(1), int(post->likes.size()));
    detail->setListType(1);
    stage.settle();
    EXPECT_EQ(table->numberOfRows(1), 25);
    // All 25 comments are loaded, so the footer that offers more has to go.
    EXPECT_TRUE(detail->footer()->isHidden());

    // A reply row reads "回复@name：text" and is never lower than 65.
    const CommentModel::Ptr reply = *std::find_if(post->comments.cbegin(), post->comments.cend(),
                                                  [](const CommentModel::Ptr &c) { return c->isReply(); });
    EXPECT_EQ(CommentCell::shownText(*reply),
              QStringLiteral("回复@%1：%2").arg(reply->replyCommentAuthorName, reply->content));
    CommentCell measure;
    // The height is measured by a cell that is never shown; only the data matters.
    EXPECT_GE(measure.heightForData(*reply), CommentCell::minimumHeight);
}

TEST_F(Detail, CommentsRepliesPraiseAndOwnCommentDelete)
{
    Stage stage;
    // 张伟's post with three comments.
    const BlogModel::Ptr post = serverPost(43);
    ASSERT_TRUE(post);
    BlogDetailController *detail = open(stage, post);
    TableView *table = detail->tableview();

    // A comment is sent trimmed; the tab and the bottom bar follow the count.
    const qint64 comments = post->commentCount;
    UiTest::click(detail->bottomBar()->btnComment());
    stage.settle();
    // The writer lies over the navigation controller as a mask and is not pushed, so it is looked
    // up there. The cast gives null if another screen is shown.
    auto *writer = qobject_cast<BlogWriteCommentController *>(ViewControllerMask::maskViewController(navigation));
    ASSERT_TRUE(writer);
    writer->txtComment()->setText(QStringLiteral("  \n写得真好  "));
    UiTest::click(writer->btnSend());
    ASSERT_TRUE(waitUntil([&] { return post->commentCount == comments + 1; }));
    stage.settle();
    // The server keeps the newest comment first, so the one just sent is at the front, without its
    // outer spaces and line break.
    EXPECT_EQ(blogServer().post(43)->comments.first().content, QStringLiteral("写得真好"));
    EXPECT_EQ(topBar(detail)->btnComment()->title(), QStringLiteral("评论:%1").arg(comments + 1));

    // A tap on the own comment asks before deleting it.
    ASSERT_EQ(post->comments.first()->commentAuthorId, m_user->userId.toLongLong());
    // The new comment is also first in the post, which makes it row 0 of section 1.
    detail->didSelectRow(table, IndexPath::forRow(0, 1));
    stage.settle();
    auto *confirm = qobject_cast<DelCommentAlertConfirmController *>(ViewControllerMask::maskViewController(navigation));
    ASSERT_TRUE(confirm);
    // The test gives the confirming answer itself, so it also has to close the mask that the
    // button would otherwise leave to the screen.
    detail->confirmInAlertConfirmController(confirm);
    confirm->closeMask();
    // The count is back where it started, so the reply below is again expected to give comments +
    // 1.
    ASSERT_TRUE(waitUntil([&] { return post->commentCount == comments; }));
    stage.settle();
    EXPECT_EQ(table->numberOfRows(1), int(post->comments.size()));

    // Another's comment opens the reply writer; a reply goes exactly as typed.
    const int others = int(std::find_if(post->comments.cbegin(), post->comments.cend(),
                                        [&](const CommentModel::Ptr &c) {
                                            return c->commentAuthorId != m_user->userId.toLongLong();
                                        })
                           - post->comments.cbegin());
    // If all comments were the user's own, the search would end at the size of the list, and at()
    // would be out of range.
    ASSERT_LT(others, post->comments.size());
    const CommentModel::Ptr answered = post->comments.at(others);
    // Rows of section 1 follow the order of post->comments, so the position found there serves as
    // the row.
    detail->didSelectRow(table, IndexPath::forRow(others, 1));
    stage.settle();
    auto *replier = qobject_cast<BlogWriteCommentController *>(ViewControllerMask::maskViewController(navigation));
    ASSERT_TRUE(replier);
    // The writer holds the very comment that was tapped, and its id is what the server later
    // stores as the one replied to.
    EXPECT_EQ(replier->comment, answered);
    replier->txtComment()->setText(QStringLiteral(" 同意 "));
    UiTest::click(replier->btnSend());
    ASSERT_TRUE(waitUntil([&] { return post->commentCount == comments + 1; }));
    // Unlike the comment above, the reply keeps its spaces at both ends.
    EXPECT_EQ(blogServer().post(43)->comments.first().content, QStringLiteral(" 同意 "));
    EXPECT_EQ(blogServer().post(43)->comments.first().replyCommentId, answered->commentId);
    stage.settle();

    // Praise from the bottom bar, then withdrawn: the tab follows each answer.
    ASSERT_FALSE(post->isLiked);
    const qint64 likes = post->likeCount;
    UiTest::click(detail->bottomBar()->btnPraise());
    // The bar is locked by the click itself, before any answer, and opens again once the answer
    // has been handled.
    EXPECT_FALSE(detail->bottomBar()->isUserInteractionEnabled()) << "one praise request at a time";
    ASSERT_TRUE(waitUntil([&] { return post->isLiked; }));
    stage.settle();
    EXPECT_TRUE(detail->bottomBar()->isUserInteractionEnabled());
    EXPECT_EQ(topBar(detail)->btnPraise()->title(), QStringLiteral("赞:%1").arg(likes + 1));
    // The same button withdraws the praise, because the post is liked by now; the count returns to
    // its first value.
    UiTest::click(detail->bottomBar()->btnPraise());
    ASSERT_TRUE(waitUntil([&] { return !post->isLiked; }));
    stage.settle();
    EXPECT_EQ(topBar(detail)->btnPraise()->title(), QStringLiteral("赞:%1").arg(likes));
}

TEST_F(Detail, OwnPostDeletedTellsTheOpenerAndAMissingPostLeaves)
{
    Stage stage;
    const BlogModel::Ptr post = serverPost(45);
    // The post is put second in the shared list, so the opener must be told position 1.
    UniqueBlogModel::shareInstance()->blogs = {serverPost(44), post};
    DeleteListener listener;
    BlogDetailController *detail = open(stage, post, &listener);
    // The screen may be destroyed when it leaves. The guarded pointer then becomes null, whereas a
    // plain one would keep an address that could be used again.
    QPointer<BlogDetailController> alive(detail);

    // The own post floats "删除"; confirmed, the screen leaves and the opener is told.
    auto *cell = static_cast<BaseBlogCell *>(detail->tableview()->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    UiTest::click(cell->cellHeader()->btnMore());
    Button *remove = nullptr;
    // The floating window may hold several buttons, so the one tied to this post is picked out.
    for (Button *button : ViewFloatAtPoint::shareMaskWindow()->findChildren<Button *>()) {
        if (BlogPostActions::postOfButton(button) == post)
            remove = button;
    }
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->accessibilityLabel(), QStringLiteral("删除"));
    UiTest::click(remove);
    confirmAlert();
    // The listener is told only after the server has answered, so the store can be checked right
    // after this wait.
    ASSERT_TRUE(waitUntil([&] { return listener.deleted.size() == 1; }));
    EXPECT_EQ(listener.positions, QList<qsizetype>{1});
    EXPECT_EQ(listener.deleted.first(), post);
    EXPECT_FALSE(blogServer().post(45));
    stage.settle();
    EXPECT_NE(navigation->topViewController(), alive.data());

    // Opening it again: the service no longer has it.
    BlogDetailController *again = open(stage, post);
    ASSERT_TRUE(waitUntil([&] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("该微博已删除"); }));
    stage.settle();
    // Only the address is compared, so it does not matter whether the second screen still exists.
    EXPECT_NE(navigation->topViewController(), again);
}
