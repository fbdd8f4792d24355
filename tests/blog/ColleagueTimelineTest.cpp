/*
 * Drives the colleague timeline against the test server and checks it from three sides: the rows
 * on screen, the shared list in UniqueBlogModel and what blogServer() has recorded. Most tests
 * start with open(), which gives a screen holding a first page of 20 posts, then act by tap, wheel
 * or direct call and wait with waitUntil for the answer to show. The shared list is the one the
 * screen draws from, so some tests edit it directly to change the timeline under a running request
 * or an open alert. Rows follow such an edit only after a reload.
 */
#include "blog/BlogFixture.h"

#include "DevServer.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/BaseBlogCell.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "blog/screens/ColleagueBlogController.h"
#include "blog/screens/NewBlogController.h"
#include "core/net/AnswerCache.h"
#include "core/net/RequestOperation.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/Endpoints.h"
#include "platform/AppScoped.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/Window.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/ViewFloatAtPoint.h"
#include "toolkit/widget/ViewBadge.h"

#include <QHttpServerRequest>
#include <QImage>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QWheelEvent>
#include <QWidget>

using ControllerTest::Stage;

namespace {

// Clears what outlives a single screen around each test: the image loader, the progress HUD's
// record and alerts still showing. The helpers find posts, buttons and pictures by identity rather
// than by position.
class Timeline : public BlogTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the resets here run within its
        // lifetime.
        BlogTest::SetUp();
        resetAppScoped<ImageLoader>();
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        // A failed ASSERT returns from the test at once and can leave its alert up. Tests that
        // expect exactly one visible alert would then count the leftover too.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        resetAppScoped<ImageLoader>();
        BlogTest::TearDown();
    }

    // Puts a fresh timeline in a navigation controller on the stage and returns it once 20 rows
    // are in. The caller uses the pointer but does not delete it.
    ColleagueBlogController *open(Stage &stage)
    {
        // Only the network's answer: a first page kept by an earlier test would be shown first
        // and then replaced, under the rows a test has already picked.
        AnswerCache::clear();
        auto *screen = ColleagueBlogController::loadFromSB();
        stage.setRoot(new NavigationController(screen));
        stage.settle();
        // EXPECT, because ASSERT cannot be used in a function that returns a value. On a timeout
        // the test therefore goes on with whatever rows there are.
        EXPECT_TRUE(waitUntil([&] { return screen->tableView()->numberOfRows(0) == 20; }));
        stage.settle();
        return screen;
    }

    // Looks for the badge by its tag among the subviews of the message button's custom view. It
    // reads the state of this moment only, so a test waiting for the dot wraps it in waitUntil.
    static bool hasDot(ColleagueBlogController *screen)
    {
        for (View *child : screen->msg()->customView()->subviews()) {
            if (child->tag() == ViewBadge::badgeTag)
                return true;
        }
        return false;
    }

    // Comparing the two booleans lets one loop serve both cases: own true takes the first post by
    // authorId, own false the first by anybody else. The result is null when no post fits, so
    // callers assert it before use.
    static BlogModel::Ptr postBy(qint64 authorId, bool own)
    {
        for (const auto &post : UniqueBlogModel::shareInstance()->blogs) {
            if ((post->authorId == authorId) == own)
                return post;
        }
        return nullptr;
    }

    // The floating button made for a post, as a tap on its row's "more" button makes it.
    static Button *floatFor(ColleagueBlogController *screen, const BlogModel::Ptr &post)
    {
        // The post must be in the shared list, as indexOf gives -1 otherwise, and the table must
        // have been reloaded since the list last changed, or the index points at another post's
        // row.
        const int row = int(UniqueBlogModel::shareInstance()->blogs.indexOf(post));
        TableView *table = screen->tableView();
        // A row outside the visible part may have no cell, so it is scrolled in and laid out
        // before its cell is asked for.
        table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
        table->layoutIfNeeded();
        auto *cell = static_cast<BaseBlogCell *>(table->cellForRow(IndexPath::forRow(row, 0)));
        if (!cell)
            return nullptr;
        UiTest::click(cell->cellHeader()->btnMore());
        // The button sits in the shared mask window, not in the cell. Matching by postOfButton
        // passes over a button that belongs to another post.
        Window *window = ViewFloatAtPoint::shareMaskWindow();
        for (Button *button : window->findChildren<Button *>()) {
            if (ColleagueBlogController::postOfButton(button) == post)
                return button;
        }
        return nullptr;
    }

    // Turns the post's attachment addresses back into the file names they were uploaded under. The
    // outer loop runs over the attachments, so the names keep the post's order; an address that
    // matches no stored picture adds nothing and leaves the list shorter.
    QList<QString> uploadedNames(const BlogModel::Ptr &post)
    {
        QList<QString> names;
        for (const QString &path : post->attachments) {
            for (auto it = blogServer().pictures.cbegin(); it != blogServer().pictures.cend(); ++it) {
                if (blogServer().pictureAddress(it.key()) == path)
                    names << it.value().fileName;
            }
        }
        return names;
    }

    // Builds the map that sendNewBlog takes, with no receivers and the given number of small
    // pictures. With pictures at 0 the image list is there but empty.
    static QVariantMap handOver(const QString &text, int pictures)
    {
        QVariantList images;
        for (int i = 0; i < pictures; ++i) {
            QImage image(64, 48, QImage::Format_RGB32);
            // Each picture gets its own hue: 0, 40, 80 and so on. Hues end at 359, so this holds
            // for up to nine pictures; a tenth would ask for 360.
            image.fill(QColor::fromHsv(i * 40, 200, 200));
            images << image;
        }
        return {{NewBlogDelegate::BlogContent, text},
                {NewBlogDelegate::BlogReceivers, QVariantList()},
                {NewBlogDelegate::BlogImages, images}};
    }
};

} // namespace

TEST_F(Timeline, PagesOnAndShowsTheNoticeDot)
{
    // Without this a notice already on the server could put the dot on, and the check for no dot
    // below would fail.
    blogServer().notices.clear();
    Stage stage;
    ColleagueBlogController *screen = open(stage);
    EXPECT_EQ(screen->title(), QStringLiteral("同事圈"));
    EXPECT_FALSE(screen->footer()->isHidden());
    // A missing dot proves nothing until the server has been asked, so the request is awaited
    // first and the settling after it lets the answer be handled.
    ASSERT_TRUE(waitUntil([&] { return server().receivedCount(QStringLiteral("circle"), QStringLiteral("microblog/notices/hasUnRead")) > 0; }));
    stage.settle();
    EXPECT_FALSE(hasDot(screen));
    const QImage picture = Application::shared()->mainWidget()->grab().toImage();
    EXPECT_TRUE(picture.save(UiTest::screenFile(QStringLiteral("colleague_timeline.png"))));

    screen->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->numberOfRows(0) == 40; }));
    EXPECT_FALSE(screen->footer()->isHidden());
    screen->loadMoreData();
    // The pages bring 20, 20 and then 5 posts. The last one is short of a full page, which is what
    // hides the footer.
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->numberOfRows(0) == 45; }));
    EXPECT_TRUE(screen->footer()->isHidden());

    // An unread notice puts the dot on; opening the notices takes it off at once.
    blogServer().notify(m_user->userId.toLongLong(), BlogServerStore::NoticeKind::Like,
                        UniqueBlogModel::shareInstance()->blogs.first()->blogId, 0, 0, 10002);
    screen->loadUnreadMessageCount();
    ASSERT_TRUE(waitUntil([&] { return hasDot(screen); }));
    screen->actionMessageList();
    EXPECT_FALSE(hasDot(screen));
}

// A first page the app refuses as too large is a failed load: the timeline says so once the
// message box has gone, and its "重新加载" asks again.
TEST_F(Timeline, ARefusedFirstPageStaysSaidWithItsRetry)
{
    // The handler shares ownership of the flag, so a request that reaches it after the test has
    // returned still reads live memory.
    auto oversized = std::make_shared<bool>(true);
    server().addStreamHandler([oversized](const QHttpServerRequest &request, QTcpSocket *socket) {
        // Returning 0 leaves the request to the server's ordinary handling. That is how the retry
        // gets its 20 posts once the flag is off.
        if (!*oversized || !request.url().path().endsWith(QLatin1String("/microblog/list/newest")))
            return 0;
        // Spaces between brackets are a valid empty JSON array, so nothing but its size can make
        // the app refuse it. The body is kMaxAnswerBytes + 18 bytes long: 16 spaces over the limit
        // plus the two brackets.
        const QByteArray body = '[' + QByteArray(RequestOperation::kMaxAnswerBytes + 16, ' ') + ']';
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n");
        socket->write(body);
        socket->disconnectFromHost();
        return 200;
    });
    // Turns the oversized answer off however the test ends, including a return from a failed
    // ASSERT.
    const auto restore = qScopeGuard([oversized] { *oversized = false; });
    // A cached first page would fill the rows, and the empty timeline expected below would not
    // come about. open() is not used here because it waits for 20 rows.
    AnswerCache::clear();
    Stage stage;
    auto *screen = ColleagueBlogController::loadFromSB();
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    TableView *table = screen->tableView();
    // Both conditions are needed: the refresh has to be over, and the failure view has to be in
    // place before its labels and button are searched.
    ASSERT_TRUE(waitUntil([&] { return !screen->header()->isRefreshing() && table->backgroundView(); }));
    stage.settle();
    EXPECT_EQ(table->numberOfRows(0), 0);
    EXPECT_FALSE(VXProgressHUD::lastErrorStatus().isEmpty());
    Button *retry = nullptr;
    bool said = false;
    // The text is compared with the HUD's last error rather than a fixed string, so the timeline
    // must repeat the very message the user saw.
    for (Label *label : table->backgroundView()->findChildren<Label *>())
        said = said || label->text() == VXProgressHUD::lastErrorStatus();
    for (Button *button : table->backgroundView()->findChildren<Button *>()) {
        if (button->accessibilityLabel() == QStringLiteral("重新加载"))
            retry = button;
    }
    EXPECT_TRUE(said) << "the failure's message stays on the timeline";
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->isVisible());

    *oversized = false;
    // The flag is cleared before the tap; otherwise the retry would get the same oversized body
    // again.
    UiTest::click(retry);
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    stage.settle();
    EXPECT_FALSE(table->backgroundView()) << "rows take the failure's place";
}

TEST_F(Timeline, AsksForTheFirstPageOnceAndTheNextByTheWheel)
{
    // Counts requests under microblog/ that carry this user's ticket, so a request made with
    // another ticket does not disturb the exact counts below.
    auto asked = [this](const QString &path) {
        return receivedWithTicket(QStringLiteral("circle"), QStringLiteral("microblog/") + path, m_user->ticket());
    };
    Stage stage;
    ColleagueBlogController *screen = open(stage);
    // The rows can be there before the header has finished, so the first page's requests are
    // counted only after the refresh is over.
    ASSERT_TRUE(waitUntil([&] { return !screen->header()->isRefreshing(); }));
    stage.settle();
    EXPECT_EQ(asked(QStringLiteral("list/newest")), 1);
    EXPECT_FALSE(screen->footer()->isHidden());

    // A desktop user scrolls with the wheel, and on at the end: one next page is asked for.
    TableView *table = screen->tableView();
    // Each event is one wheel notch down, and 1500 of them go far past the last row. sendEvent
    // delivers them directly, one after another, so the end is hit many times with no wait for an
    // answer between. Still only one next page may be asked for.
    for (int i = 0; i < 1500; ++i) {
        const QPointF at(180, 300);
        QWheelEvent wheel(at, table->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table, &wheel);
    }
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 40; }));
    stage.settle();
    EXPECT_EQ(asked(QStringLiteral("list")), 1);
    // Index 19 is the last post of the first page. It keeps that index after the second page,
    // because new posts are added behind it.
    EXPECT_EQ(lastQuery(QStringLiteral("list")).queryItemValue(QStringLiteral("last_item_id")),
              QString::number(UniqueBlogModel::shareInstance()->blogs.at(19)->blogId));
    EXPECT_FALSE(screen->footer()->isRefreshing());
    EXPECT_EQ(asked(QStringLiteral("list/newest")), 1);
}

// A further page comes in under the rows shown: they stay where they are on the window, in the
// cells that showed them, and the new posts follow in order. When the list changed while the page
// was asked for, the timeline is shown anew from what it holds.
TEST_F(Timeline, AFurtherPageFollowsTheRowsShownWhichStayInPlace)
{
    Stage stage;
    ColleagueBlogController *screen = open(stage);
    TableView *table = screen->tableView();
    // True when the table has as many rows as the list has posts and each visible cell shows the
    // content of the post at its row. Rows off screen are covered by the count alone, so the test
    // scrolls to the new ones before asking again.
    auto rowsShowTheirPosts = [&] {
        const QList<BlogModel::Ptr> &posts = UniqueBlogModel::shareInstance()->blogs;
        if (table->numberOfRows(0) != posts.size())
            return false;
        for (const IndexPath &path : table->indexPathsForVisibleRows()) {
            auto *cell = static_cast<BaseBlogCell *>(table->cellForRow(path));
            if (!cell || !cell->cellModel() || cell->cellModel()->content != posts.at(path.row)->content)
                return false;
        }
        return true;
    };
    // A row in the middle of the screen, below the top.
    const IndexPath shown = IndexPath::forRow(1, 0);
    TableViewCell *shownCell = table->cellForRow(shown);
    ASSERT_TRUE(shownCell);
    QWidget *window = Application::shared()->mainWidget();
    // Two positions are kept for the row: on the window, which a jump in scrolling would change,
    // and in the table, which a changed row height above it would change.
    const QPoint shownAt = shownCell->mapTo(window, QPoint(0, 0));
    const QRectF shownRect = table->rectForRow(shown);
    const double lastBottom = table->rectForRow(IndexPath::forRow(19, 0)).bottom();

    screen->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 40; }));
    stage.settle();
    EXPECT_EQ(table->cellForRow(shown), shownCell) << "the row shown keeps its cell";
    EXPECT_EQ(shownCell->mapTo(window, QPoint(0, 0)), shownAt) << "and its place on the window";
    EXPECT_EQ(table->rectForRow(shown), shownRect);
    EXPECT_TRUE(rowsShowTheirPosts());
    // Brings the first row of the new page to the top, since the check of contents only reaches
    // visible rows.
    table->setContentOffset(QPointF(0, table->rectForRow(IndexPath::forRow(20, 0)).top()));
    table->layoutIfNeeded();
    stage.settle();
    EXPECT_TRUE(table->indexPathsForVisibleRows().contains(IndexPath::forRow(20, 0)));
    EXPECT_TRUE(rowsShowTheirPosts()) << "the new page's posts, in order";
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(20, 0)).top(), lastBottom) << "right after the rows held";

    // The first post goes while the next page is asked for: the rows are not the ones the page
    // followed, so the timeline shows what it holds anew.
    screen->loadMoreData();
    // Removed before the answer can be handled: 40 posts become 39, and the last page's 5 make 44.
    // Merely adding 5 rows to the 40 shown would give 45 and no longer match the list.
    UniqueBlogModel::shareInstance()->blogs.removeFirst();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 44; }));
    stage.settle();
    EXPECT_TRUE(rowsShowTheirPosts());
}

TEST_F(Timeline, PraiseAndCommentFromARow)
{
    Stage stage;
    ColleagueBlogController *screen = open(stage);
    TableView *table = screen->tableView();
    auto *cell = static_cast<ColleagueBlogCell *>(table->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    const BlogModel::Ptr post = UniqueBlogModel::shareInstance()->blogs.first();
    // Copied before the tap, because the post is shared with the screen and the praise changes it
    // in place.
    const bool liked = post->isLiked;
    const qint64 likes = post->likeCount;
    UiTest::click(cell->cellFooter()->btnPraise());
    // The footer takes no taps while the request is out, so a second tap cannot send another
    // praise. Its coming back is the sign that the answer has been handled.
    EXPECT_FALSE(cell->cellFooter()->isUserInteractionEnabled());
    ASSERT_TRUE(waitUntil([&] { return cell->cellFooter()->isUserInteractionEnabled(); }));
    EXPECT_EQ(post->isLiked, !liked);
    // The tap toggles: from 5 likes a post already liked goes to 4, one not yet liked to 6.
    EXPECT_EQ(post->likeCount, likes + (liked ? -1 : 1));

    // A reload in between may have handed the row's cell to another row: take row 0 afresh.
    stage.settle();
    // The same object must still be first, or the comment counts below would be read from a post
    // other than the one in row 0.
    ASSERT_EQ(UniqueBlogModel::shareInstance()->blogs.first(), post);
    cell = static_cast<ColleagueBlogCell *>(table->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    UiTest::click(cell->cellFooter()->btnComment());
    stage.settle();
    // The writer is laid over the navigation controller as a mask, not pushed, so it is not found
    // on the navigation stack. The cast gives null if something else is shown.
    auto *writer = qobject_cast<BlogWriteCommentController *>(ViewControllerMask::maskViewController(screen->navigationController()));
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->txtComment()->placeholder(), QStringLiteral("回复：%1").arg(post->authorName));
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("blog_comment_writer.png"))));

    const qint64 comments = post->commentCount;
    struct Case
    {
        QString text;
        QString message;
        bool sent;
    };
    // The first text is 141 characters once its spaces and newline are trimmed, one over the
    // limit. The second is short enough and is refused for its words.
    const Case cases[] = {
        {QStringLiteral("  ") + QString(141, QChar(u'长')) + QStringLiteral("\n"), QStringLiteral("不能超过140字"), false},
        {QStringLiteral("spam 与 SPAM 违禁词"), QStringLiteral("内容包含敏感词"), false},
    };
    // Added in lower case only; the text also holds it in capitals, and both are expected to be
    // caught.
    blogServer().refusedWords << QStringLiteral("spam");
    for (const Case &c : cases) {
        writer->txtComment()->setText(c.text);
        UiTest::click(writer->btnSend());
        ASSERT_TRUE(waitUntil([&] { return writer->btnSend()->isEnabled(); }));
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), c.message);
        EXPECT_EQ(ViewControllerMask::maskViewController(screen->navigationController()), writer);
    }
    // The refused text is handed back with one star for each character of a refused word: four for
    // spam, four for SPAM and three for 违禁词. The rest, spaces included, stays as typed.
    EXPECT_EQ(writer->txtComment()->text(), QStringLiteral("**** 与 **** ***"));
    EXPECT_EQ(post->commentCount, comments);

    // 140 after trimming is sent; the row shows the new count and the writer closes.
    QPointer<BlogWriteCommentController> open(writer);
    writer->txtComment()->setText(QStringLiteral(" ") + QString(140, QChar(u'好')) + QStringLiteral(" \n"));
    UiTest::click(writer->btnSend());
    ASSERT_TRUE(waitUntil([&] { return post->commentCount == comments + 1; }));
    stage.settle();
    // The QPointer becomes null if the writer is deleted. A writer that still exists also counts
    // as closed when it has no view or its view is no longer in a parent.
    EXPECT_TRUE(!open || !open->viewIfLoaded() || !open->viewIfLoaded()->superview());
    EXPECT_EQ(cell->cellFooter()->btnComment()->title(), QString::number(comments + 1));
}

TEST_F(Timeline, FloatingButtonActsOnlyOnItsOwnPost)
{
    Stage stage;
    ColleagueBlogController *screen = open(stage);
    const qint64 me = m_user->userId.toLongLong();

    // Another's post: "举报", reported once.
    const BlogModel::Ptr other = postBy(me, false);
    ASSERT_TRUE(other);
    Button *report = floatFor(screen, other);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->accessibilityLabel(), QStringLiteral("举报"));
    UiTest::click(report);
    ASSERT_TRUE(waitUntil([&] { return blogServer().reports.size() == 1; }));
    EXPECT_EQ(blogServer().reports.first().first, other->blogId);

    // An own post: "删除"; when the post has left the list before "确定", nothing is deleted.
    const BlogModel::Ptr own = postBy(me, true);
    ASSERT_TRUE(own);
    Button *remove = floatFor(screen, own);
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->accessibilityLabel(), QStringLiteral("删除"));
    UiTest::click(remove);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = AlertView::visibleAlerts().first();
    EXPECT_EQ(alert->message(), QStringLiteral("确定删除此微博吗？"));
    const qsizetype before = blogServer().posts.size();
    // The post leaves the list after the alert is up, so the answer to the alert has to look at
    // the list again and not rely on what was true when the button was tapped.
    UniqueBlogModel::shareInstance()->blogs.removeAll(own);
    screen->tableView()->reloadData();
    // The alert's handler is called directly with index 1, the confirming button. The alert is
    // then put away, so that the later check for exactly one visible alert counts only the new
    // one.
    AlertViewBlock::alertViewDidDismissWithButtonIndex(alert, 1);
    alert->dismissQuietly(false);
    // Gives a deletion sent by mistake time to show before the server's posts are counted.
    stage.settle();
    EXPECT_EQ(blogServer().posts.size(), before);

    // Listed again at "确定": deleted, and its row leaves.
    UniqueBlogModel::shareInstance()->blogs.prepend(own);
    // The post comes back at row 0, wherever it stood before. The reload is needed because
    // floatFor takes the row from the list and the cell from the table.
    screen->tableView()->reloadData();
    const BlogModel::Ptr listed = own;
    const int rows = screen->tableView()->numberOfRows(0);
    Button *again = floatFor(screen, listed);
    ASSERT_TRUE(again);
    UiTest::click(again);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *confirm = AlertView::visibleAlerts().first();
    AlertViewBlock::alertViewDidDismissWithButtonIndex(confirm, 1);
    confirm->dismissQuietly(false);
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->numberOfRows(0) == rows - 1; }));
    // One less than at the start, since the first confirmation deleted nothing.
    EXPECT_EQ(blogServer().posts.size(), before - 1);
    EXPECT_FALSE(UniqueBlogModel::shareInstance()->blogs.contains(listed));
}

TEST_F(Timeline, SendPutsUploadsBackInOrder)
{
    Stage stage;
    ColleagueBlogController *screen = open(stage);
    // Answers come 2, 0, 1.
    blogServer().uploadDelays = {{QStringLiteral("0.jpg"), 200}, {QStringLiteral("1.jpg"), 400}};
    const qsizetype before = blogServer().posts.size();
    // Called directly with what a composer would hand over, so none has to be opened.
    screen->sendNewBlog(handOver(QStringLiteral("  三张图片  "), 3));
    ASSERT_TRUE(waitUntil([&] { return blogServer().posts.size() == before + 1; }));
    // The server's record and the row are awaited separately, as the post is stored before the
    // timeline can show it. 21 is the first page plus the new post.
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->numberOfRows(0) == 21; }));
    const BlogModel::Ptr sent = UniqueBlogModel::shareInstance()->blogs.first();
    EXPECT_EQ(sent->content, QStringLiteral("三张图片"));
    // The names must stand in the order the pictures were handed over, 0, 1, 2, although the
    // answer for 2.jpg is the first to arrive.
    EXPECT_EQ(uploadedNames(sent), (QList<QString>{QStringLiteral("0.jpg"), QStringLiteral("1.jpg"), QStringLiteral("2.jpg")}));
    EXPECT_EQ(sent->authorId, m_user->userId.toLongLong());
}

TEST_F(Timeline, AFailedOrForeignUploadPublishesNothing)
{
    Stage stage;
    ColleagueBlogController *screen = open(stage);
    screen->actionNewBlog();
    stage.settle();
    NewBlogController *composer = screen->blogController();
    ASSERT_TRUE(composer);
    // Has the composer's view built before the test works with its bar button.
    composer->view();
    const qsizetype before = blogServer().posts.size();

    struct Case
    {
        const char *what;
        std::function<void()> arm;
    };
    // Three pictures go up as 0.jpg, 1.jpg and 2.jpg. In the second case 0.jpg is answered as
    // 7.jpg, which was not sent; in the third as 1.jpg, so that name comes twice and 0.jpg not at
    // all.
    const Case cases[] = {
        {"failing upload", [&] { blogServer().failingUploads = {QStringLiteral("1.jpg")}; }},
        {"answer naming another picture", [&] { blogServer().uploadAnswerNames = {{QStringLiteral("0.jpg"), QStringLiteral("7.jpg")}}; }},
        {"answer repeating a picture", [&] { blogServer().uploadAnswerNames = {{QStringLiteral("0.jpg"), QStringLiteral("1.jpg")}}; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are emptied before a case arms its own, so each case fails for its own
        // reason. The HUD's record is reset for the same purpose.
        blogServer().failingUploads.clear();
        blogServer().uploadAnswerNames.clear();
        c.arm();
        VXProgressHUD::resetRecord();
        // sendNewBlog is called without a tap on this button, so the test disables it by hand. Its
        // being enabled again then shows that the failure was handled.
        composer->navigationItem()->rightBarButtonItem()->setEnabled(false);
        const int uploads = server().receivedCount(QStringLiteral("circle"), QStringLiteral("microblog/uploadImage"));
        screen->sendNewBlog(handOver(QStringLiteral("图片"), 3));
        ASSERT_TRUE(waitUntil([&] { return composer->navigationItem()->rightBarButtonItem()->isEnabled(); }));
        // The button can come back at the first failure while other uploads are still on their
        // way. Waiting for all three keeps a late one out of the next case's count.
        ASSERT_TRUE(waitUntil([&] {
            return server().receivedCount(QStringLiteral("circle"), QStringLiteral("microblog/uploadImage")) == uploads + 3;
        }));
        EXPECT_FALSE(VXProgressHUD::lastErrorStatus().isEmpty());
        EXPECT_EQ(blogServer().posts.size(), before);
    }
    // The composer must survive all three failures, so that what was written is not lost with it.
    EXPECT_EQ(screen->blogController(), composer);
    // Stricter than the unchanged number of posts: not even a request to publish may have been
    // sent.
    EXPECT_EQ(server().receivedCount(QStringLiteral("circle"), QStringLiteral("microblog/post")), 0);
}
