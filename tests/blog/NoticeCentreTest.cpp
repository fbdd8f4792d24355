/*
 * Checks the notice centre and the timeline against the blog fixture's server: what a notice row
 * shows, when unread dots come and go, how quoted posts wrap, and where taps lead. The three tabs
 * (0 praise, 1 comment, 2 @me) and the timeline all read from the one shared UniqueBlogModel, so
 * tests compare what is on screen with that store and change it to set up a state. Rows are mostly
 * opened by calling the table delegate methods directly, and each push is undone with a pop before
 * the next step.
 */
#include "blog/BlogFixture.h"

#include "blog/data/BlogMessageCellModel.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/AtMeController.h"
#include "blog/screens/BaseBlogCell.h"
#include "blog/screens/BaseMsgController.h"
#include "blog/screens/BlogDetailController.h"
#include "blog/screens/BlogIndexController.h"
#include "blog/screens/BlogMessageCell.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "blog/screens/ColleagueBlogController.h"
#include "blog/screens/CommentController.h"
#include "blog/screens/MsgListController.h"
#include "blog/screens/PraiseController.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/SubBlogView.h"
#include "core/net/AnswerCache.h"
#include "endpoints/BlogServerStore.h"
#include "platform/AppScoped.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/container/KvTabBarView.h"
#include "toolkit/dialog/ChooseViewController.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/widget/ViewBadge.h"

#include <QWidget>

using ControllerTest::Stage;

namespace {

// The ImageLoader is reset before and after each test, so pictures or pending loads from one do
// not reach another.
class Notices : public BlogTest
{
protected:
    void SetUp() override
    {
        BlogTest::SetUp();
        resetAppScoped<ImageLoader>();
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        resetAppScoped<ImageLoader>();
        BlogTest::TearDown();
    }

    // Opens the centre above an empty root controller and returns it once all three lists have
    // arrived. A server without notices of one kind would make the wait fail. That is an EXPECT,
    // as the function returns a value, so the caller goes on regardless.
    MsgListController *open(Stage &stage)
    {
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
        auto *centre = new MsgListController;
        navigation->pushViewController(centre, false);
        stage.settle();
        UniqueBlogModel *store = UniqueBlogModel::shareInstance();
        EXPECT_TRUE(waitUntil([&] {
            return !store->praiseMsgs.isEmpty() && !store->commentMsgs.isEmpty() && !store->atMeMsgs.isEmpty();
        }));
        stage.settle();
        return centre;
    }

    // Adds up the badges in a tab's title, each match counting as 1. A dot added twice gives 2,
    // which a mere check for presence would miss.
    static int dots(MsgListController *centre, int tab)
    {
        int found = 0;
        for (View *child : centre->barView()->tabItemViews().at(tab)->titleLabel()->subviews())
            found += child->tag() == ViewBadge::badgeTag;
        return found;
    }

    // Gives the page at an index, or null if it is not of the type asked for. A common base class
    // such as BaseMsgController works for every tab.
    template<class List>
    static List *list(MsgListController *centre, int index)
    {
        return qobject_cast<List *>(centre->viewControllers().at(index));
    }

    NavigationController *navigation = nullptr;
};

// Builds a notice by hand. A null comment or praise means the notice has no such part.
BlogMessageModel::Ptr notice(const BlogModel::Ptr &blog, const CommentModel::Ptr &comment, const PraiseModel::Ptr &praise)
{
    auto made = std::make_shared<BlogMessageModel>();
    made->noticeId = 1;
    made->blog = blog;
    made->comment = comment;
    made->praise = praise;
    return made;
}

} // namespace

TEST_F(Notices, CellSaysWhoDidWhatAndEmbedsWhatItIsAbout)
{
    auto post = BlogModel::create();
    post->blogId = 7;
    post->authorName = QStringLiteral("李雷");
    post->content = QStringLiteral("原帖内容");
    auto comment = std::make_shared<CommentModel>();
    comment->commentAuthorName = QStringLiteral("韩梅梅");
    comment->content = QStringLiteral("@李雷 说得对 @李雷");
    // Two receivers are named, but only "李雷" occurs in the text, and there twice. The link check
    // at the end of the test depends on both facts.
    comment->receivers = {Receiver::make(10001, QStringLiteral("李雷")), Receiver::make(10004, QStringLiteral("赵敏"))};
    auto reply = std::make_shared<CommentModel>();
    reply->content = QStringLiteral("同意");
    // A reply carries the id and the text of the comment it answers. The row then quotes that text
    // and not the post.
    reply->replyCommentId = 3;
    reply->replyCommentAuthorName = QStringLiteral("李雷");
    reply->replyCommentContent = QStringLiteral("我的评论");
    auto praise = std::make_shared<PraiseModel>();
    praise->likeUserName = QStringLiteral("王芳");

    struct Case
    {
        const char *name;
        BlogMessageModel::Ptr message;
        int type;
        int hint;
        bool text;
        QString embedded;
    };
    // The number is the kind of list the notice is shown in: 1 praise, 2 comment, 3 mention.
    // "comment" and "mention" are built from the same parts, so the number alone decides between
    // their hints.
    const Case cases[] = {
        {"praise", notice(post, nullptr, praise), 1, CellHeaderModel::PraisedYourPost, false, QStringLiteral("原帖内容")},
        {"comment", notice(post, comment, nullptr), 2, CellHeaderModel::CommentedYourPost, true, QStringLiteral("原帖内容")},
        {"reply", notice(post, reply, nullptr), 2, CellHeaderModel::RepliedYourComment, true, QStringLiteral("我的评论")},
        {"mention", notice(post, comment, nullptr), 3, CellHeaderModel::MentionedYouInComment, true, QStringLiteral("原帖内容")},
    };
    // One cell serves all the cases, as in a scrolling table, so anything a case leaves behind
    // shows in the next. It does not come from a table and has to be awakened by hand.
    BlogMessageCell cell;
    TableView::awakeTree(&cell);
    for (const Case &c : cases) {
        const auto model = BlogMessageCellModel::initWithMessage(*c.message, c.type);
        ASSERT_TRUE(model->cellHeaderModel) << c.name;
        EXPECT_EQ(model->cellHeaderModel->hintType, c.hint) << c.name;
        EXPECT_EQ(model->content.has_value(), c.text) << c.name;
        ASSERT_TRUE(model->subBlogViewModel) << c.name;
        EXPECT_EQ(model->subBlogViewModel->content, c.embedded) << c.name;

        cell.prepareForReuse();
        cell.setMessageCellModel(model);
        cell.layoutIfNeeded();
        // A praise has no text of its own. It comes first, so the next case also shows that the
        // label returns after having been hidden.
        EXPECT_EQ(cell.lblContent()->isHidden(), !c.text) << c.name;
        if (!c.text) {
            // Hiding the label is not enough: without a height of 0 it would leave a gap above the
            // quote, whose top must meet the label's bottom.
            EXPECT_EQ(cell.lblContent()->frame().height(), 0) << c.name;
        }
        EXPECT_EQ(cell.subBlogView()->frame().top(), cell.lblContent()->frame().bottom()) << c.name;
        // Layout may run any number of times, so it must not build on the frames of the pass
        // before.
        const QRectF laidOut = cell.subBlogView()->frame();
        cell.layoutIfNeeded();
        EXPECT_EQ(cell.subBlogView()->frame(), laidOut) << "a second pass changes nothing";
        EXPECT_GT(cell.heightForData(*model), float(CellHeader::height)) << c.name;
    }
    // Only the first "@李雷" is linked; 赵敏 is not mentioned.
    cell.setMessageCellModel(BlogMessageCellModel::initWithMessage(*cases[1].message, 2));
    cell.layoutIfNeeded();
    ASSERT_EQ(cell.lblContent()->links().size(), 1);
    // In "@李雷 说得对 @李雷" the two mentions start at 0 and 8; the link must be the one at 0.
    EXPECT_EQ(cell.lblContent()->links().first().range.location, 0);
}

TEST_F(Notices, DotsFollowTheUnreadCountsPerTab)
{
    UniqueBlogModel *store = UniqueBlogModel::shareInstance();
    // The counts are set before the centre opens, because showing a tab clears its count.
    store->unreadPraiseMsgCount = 2;
    store->unreadCommentMsgCount = 0;
    store->unreadAtMeMsgCount = 5;
    Stage stage;
    MsgListController *centre = open(stage);
    EXPECT_EQ(centre->title(), QStringLiteral("消息列表"));
    EXPECT_EQ(store->unreadPraiseMsgCount, 0) << "the praise tab shows first";
    EXPECT_EQ(dots(centre, 0), 0);
    EXPECT_EQ(dots(centre, 1), 0);
    // Five unread mentions still give a single dot: it says that there are some, not how many.
    EXPECT_EQ(dots(centre, 2), 1);

    // However often the centre appears, one dot and one widening.
    Label *title = centre->barView()->tabItemViews().at(2)->titleLabel();
    // The width is taken with the dot already there, so any further widening on a repeated
    // selection shows as a difference.
    const double wide = title->frame().width();
    for (int i = 0; i < 3; ++i)
        centre->didSelectAtIndex(0);
    EXPECT_EQ(dots(centre, 2), 1);
    EXPECT_EQ(title->frame().width(), wide);

    // Selecting the tab clears both the stored count and the dot.
    centre->didSelectAtIndex(2);
    EXPECT_EQ(store->unreadAtMeMsgCount, 0);
    EXPECT_EQ(dots(centre, 2), 0);

    for (int tab = 0; tab < 3; ++tab) {
        centre->showSubViewCtrlAtIndex(tab, false);
        stage.settle();
        const QString name = QStringList{QStringLiteral("praise"), QStringLiteral("comment"), QStringLiteral("at_me")}.at(tab);
        EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(
            UiTest::screenFile(QStringLiteral("blog_notices_%1.png").arg(name))));
    }
}

// On every tab the quoted post sits inside its row and its text wraps inside the quote, so
// no word at a line's end runs past the window; the row is as tall as what it draws.
TEST_F(Notices, TheQuotedPostWrapsInsideTheWindow)
{
    Stage stage;
    MsgListController *centre = open(stage);
    int quotes = 0;
    for (int tab = 0; tab < 3; ++tab) {
        centre->showSubViewCtrlAtIndex(tab, false);
        stage.settle();
        auto *page = list<BaseMsgController>(centre, tab);
        ASSERT_TRUE(page) << tab;
        page->tableView()->layoutIfNeeded();
        for (TableViewCell *row : page->tableView()->visibleCells()) {
            // Posts on the @me tab use a different cell, so the cast gives null and they are
            // skipped, as are rows without a visible quote.
            auto *message = qobject_cast<BlogMessageCell *>(row);
            if (!message || !message->subBlogView() || message->subBlogView()->isHidden())
                continue;
            ++quotes;
            SubBlogView *quote = message->subBlogView();
            const int windowWidth = quote->window()->width();
            // The last pixel column of a window is its width minus 1: in one 375 wide, that is
            // 374.
            EXPECT_LE(OnWindow::areaOf(quote).right(), windowWidth - 1) << tab;
            for (Label *label : {quote->lblBlogger(), quote->lblContent()}) {
                const QString text = label->text();
                // Checked twice on purpose: first inside the quote, then on the window, because a
                // label can fit its quote while the quote itself sits too far right.
                EXPECT_LE(label->frame().right(), quote->bounds().right()) << tab << " " << text.toStdString();
                EXPECT_LE(OnWindow::areaOf(label).right(), windowWidth - 1) << tab << " " << text.toStdString();
            }
            Label *content = quote->lblContent();
            // sizeThatFits() gives the height the text needs at the label's present width. A
            // smaller frame would cut off the last lines.
            EXPECT_GE(content->frame().height(), content->sizeThatFits(QSizeF(content->frame().width(), 0)).height())
                << tab << " " << content->text().toStdString();
            EXPECT_LE(message->rootView()->frame().bottom(), message->frame().height()) << tab;
        }
    }
    // Without this the test would pass when no quote was found and none of the checks above had
    // run.
    EXPECT_GT(quotes, 0);
}

TEST_F(Notices, RowsOpenThePostOrOfferReplyAndADeletedPostLeavesEveryList)
{
    Stage stage;
    MsgListController *centre = open(stage);
    UniqueBlogModel *store = UniqueBlogModel::shareInstance();

    // A praise opens the post at once.
    auto *praises = list<PraiseController>(centre, 0);
    praises->didSelectRow(praises->tableView(), IndexPath::forRow(0, 0));
    stage.settle();
    auto *detail = qobject_cast<BlogDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // This compares pointers: the detail gets the store's own post and not a copy, so both see the
    // same changes.
    EXPECT_EQ(detail->colleagueBlogItem(), store->praiseMsgs.first()->blog);
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // A comment offers "回复" and "查看微博"; the second opens the post with the list told.
    auto *comments = list<CommentController>(centre, 1);
    comments->didSelectRow(comments->tableView(), IndexPath::forRow(0, 0));
    stage.settle();
    auto *chooser = qobject_cast<ChooseViewController *>(ViewControllerMask::maskViewController(navigation));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->items(), (QStringList{QStringLiteral("回复"), QStringLiteral("查看微博")}));
    // Index 1 is "查看微博" in the list above. The choice is reported by hand, without a tap in the
    // dialog, so the test closes the mask itself.
    comments->didSelectInChooseViewController(chooser, 1);
    chooser->closeMask();
    stage.settle();
    detail = qobject_cast<BlogDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // The list is converted to its delegate base before comparing, since with several base classes
    // the addresses of the parts can differ. As the detail's delegate, the list can be told when
    // the post is deleted.
    EXPECT_EQ(detail->delegate(), static_cast<BlogDetailControllerDelegate *>(comments));
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // @me: a mention in a post is the post itself, in a comment a notice row.
    auto *atMe = list<AtMeController>(centre, 2);
    atMe->tableView()->layoutIfNeeded();
    for (int row = 0; row < std::min<int>(4, int(store->atMeMsgs.size())); ++row) {
        // Only rows on screen are sure to have a cell, so each one is scrolled to the top and laid
        // out before it is fetched.
        atMe->tableView()->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
        atMe->tableView()->layoutIfNeeded();
        TableViewCell *cell = atMe->tableView()->cellForRow(IndexPath::forRow(row, 0));
        if (store->atMeMsgs.at(row)->comment) {
            auto *message = qobject_cast<BlogMessageCell *>(cell);
            ASSERT_TRUE(message) << row;
            EXPECT_EQ(message->cellHeader()->lblHint()->text(), QStringLiteral("在评论中提到了你"));
        } else {
            EXPECT_TRUE(qobject_cast<ColleagueBlogCell *>(cell)) << row;
        }
    }

    // A post deleted in its detail leaves all three lists, however many notices it had.
    const BlogModel::Ptr gone = store->commentMsgs.first()->blog;
    // Counts by blogId and not by pointer, as notices may hold separate objects for the same post.
    auto about = [&](const QList<BlogMessageModel::Ptr> &notices) {
        return std::count_if(notices.cbegin(), notices.cend(),
                             [&](const BlogMessageModel::Ptr &n) { return n->blog->blogId == gone->blogId; });
    };
    ASSERT_GE(about(store->commentMsgs) + about(store->praiseMsgs) + about(store->atMeMsgs), 1);
    // Only the comment list is told, yet the praise and @me lists must lose the post as well. The
    // sum above was at least 1, so a 0 here means something was really removed.
    comments->didDeleteBlog(gone);
    EXPECT_EQ(about(store->commentMsgs) + about(store->praiseMsgs) + about(store->atMeMsgs), 0);
    // The table has to be reloaded along with the store, or it would ask for rows that no longer
    // exist.
    EXPECT_EQ(comments->tableView()->numberOfRows(0), int(store->commentMsgs.size()));
}

TEST_F(Notices, TimelineOpensTheDetailTheHomePageAndTheCentre)
{
    Stage stage;
    // Cached answers are dropped so that the first page does not come from one kept earlier.
    AnswerCache::clear();
    auto *timeline = ColleagueBlogController::loadFromSB();
    auto *nav = new NavigationController(timeline);
    stage.setRoot(nav);
    stage.settle();
    // The first page holds 20 posts, so this count marks the load as finished.
    ASSERT_TRUE(waitUntil([&] { return timeline->tableView()->numberOfRows(0) == 20; }));
    stage.settle();

    const BlogModel::Ptr first = UniqueBlogModel::shareInstance()->blogs.first();
    timeline->didSelectRow(timeline->tableView(), IndexPath::forRow(0, 0));
    stage.settle();
    auto *detail = qobject_cast<BlogDetailController *>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->colleagueBlogItem(), first) << "the timeline's own post object";
    nav->popViewControllerAnimated(false);
    stage.settle();

    // The pop brought the timeline back, and its first row needs a cell before the button in its
    // header can be clicked.
    timeline->tableView()->layoutIfNeeded();
    auto *cell = static_cast<BaseBlogCell *>(timeline->tableView()->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    UiTest::click(cell->cellHeader()->btnIndex());
    stage.settle();
    auto *home = qobject_cast<BlogIndexController *>(nav->topViewController());
    ASSERT_TRUE(home);
    // The home page keeps the account as a string while the post has a number, hence the
    // conversion.
    EXPECT_EQ(home->accountId(), QString::number(first->authorId));
    nav->popViewControllerAnimated(false);
    stage.settle();

    timeline->actionMessageList();
    stage.settle();
    EXPECT_TRUE(qobject_cast<MsgListController *>(nav->topViewController()));
}
