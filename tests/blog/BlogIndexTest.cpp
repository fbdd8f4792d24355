/*
 * Drives a user's microblog home page through its widgets: header, signature, paging, praise,
 * comment and deletion. The fixture puts pages on a navigation stack, with open() creating the
 * stack and push() adding a page and waiting until its name label is filled. Tests then click or
 * post notifications, wait for the models or rows to change, and compare the page with the values
 * read before. The image loader, progress display and alerts are shared by the application, so the
 * fixture resets them around each test.
 */
#include "blog/BlogFixture.h"

#include "blog/data/BlogIndexManager.h"
#include "blog/data/HomeNotifications.h"
#include "blog/screens/BlogIndexController.h"
#include "blog/screens/BlogPostActions.h"
#include "blog/screens/BlogWriteCommentController.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "endpoints/BlogServerStore.h"
#include "home/screens/HomeScreensStartup.h"
#include "home/screens/PersonalSignEditController.h"
#include "platform/AppScoped.h"
#include "platform/AttributedString.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/ViewFloatAtPoint.h"

#include <QImage>
#include <QWidget>

using ControllerTest::Stage;

namespace {

class BlogHome : public BlogTest
{
protected:
    void SetUp() override
    {
        BlogTest::SetUp();
        resetAppScoped<ImageLoader>();
        // Forgets earlier messages, so that lastErrorStatus() can only report one from the running
        // test.
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        // A test that stopped early may leave an alert open, which would upset the next test that
        // expects exactly one visible alert.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        resetAppScoped<ImageLoader>();
        BlogTest::TearDown();
    }

    // Starts a new stack with a plain controller at the bottom, so the home page is pushed on top
    // of something. It must run before push(), which uses the navigation member set here.
    BlogIndexController *open(Stage &stage, qint64 userId)
    {
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
        return push(stage, userId);
    }

    BlogIndexController *push(Stage &stage, qint64 userId)
    {
        auto *page = BlogIndexController::loadFromSB();
        // Set before the page is pushed, so the page knows whose posts to load when it appears.
        page->setAccountId(QString::number(userId));
        navigation->pushViewController(page, false);
        stage.settle();
        // The name label is empty until the page has its data, which makes it the sign that
        // loading is done. Settling once more afterwards lets the page lay out what arrived.
        EXPECT_TRUE(waitUntil([&] { return !page->lblName()->text().isEmpty(); }));
        stage.settle();
        return page;
    }

    // Opens the "more" menu of a row and returns the button in it that belongs to that row's post.
    // Gives null if the row has no cell or no button matches, so callers must check the result.
    Button *floatFor(BlogIndexController *page, int row)
    {
        // Scrolling to the row and forcing a layout comes first, as cellForRow() is asked for a
        // row that may have been off screen.
        page->tableView()->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
        page->tableView()->layoutIfNeeded();
        auto *cell = static_cast<BaseBlogCell *>(page->tableView()->cellForRow(IndexPath::forRow(row, 0)));
        if (!cell)
            return nullptr;
        UiTest::click(cell->cellHeader()->btnMore());
        const BlogModel::Ptr post = page->blogs().value(row);
        // The floating menu sits in a shared window and not inside the cell, so its buttons are
        // searched there and matched by the post they act on.
        for (Button *button : ViewFloatAtPoint::shareMaskWindow()->findChildren<Button *>()) {
            if (BlogPostActions::postOfButton(button) == post)
                return button;
        }
        return nullptr;
    }

    NavigationController *navigation = nullptr;
};

} // namespace

TEST_F(BlogHome, HeaderCountsAndSignatureByWhoseItIs)
{
    Stage stage;
    // 张伟 has no signature: another's page reads the placeholder and cannot edit it.
    BlogIndexController *other = open(stage, 10003);
    EXPECT_EQ(other->lblName()->text(), QStringLiteral("张伟"));
    EXPECT_EQ(other->lblLevel()->text(), QStringLiteral("新手"));
    EXPECT_EQ(other->lblSign()->text(), QStringLiteral("这家伙很懒什么也没留下..."));
    EXPECT_FALSE(other->btnSign()->isEnabled());
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    // The own page: counts line with only the numbers green; the signature can be edited.
    BlogIndexController *own = push(stage, 10001);
    EXPECT_TRUE(own->btnSign()->isEnabled());
    EXPECT_EQ(own->lblSign()->text(), QStringLiteral("每天进步一点点"));
    // Taken from the page instead of written as fixed numbers: the test is about how the line is
    // put together and coloured.
    const QString posts = QString::number(own->blogCount());
    const QString praises = QString::number(own->praiseCount());
    const AttributedString line = own->lblBlogInfo()->attributedText();
    EXPECT_EQ(line.string(), QStringLiteral("微博数：%1  获赞数：%2").arg(posts, praises));
    const QColor green = AppColor::colorWithHexString(QStringLiteral("#289b62"));
    // Checks each character in both directions: a digit must be green and anything else must not.
    // In "微博数：9" the 9 has to be green and the colon before it must not be.
    for (qsizetype i = 0; i < line.length(); ++i) {
        const bool digit = line.string().at(i).isDigit();
        EXPECT_EQ(line.attributesAt(i).foregroundColor == green, digit) << i;
    }

    // The signature and avatar notices reach the own page only.
    NotificationCenter::defaultCenter()->post(PersonalSignChangedNotification, nullptr,
                                              {{QStringLiteral("sign"), QStringLiteral("新的签名")}});
    EXPECT_EQ(own->lblSign()->text(), QStringLiteral("新的签名"));
    EXPECT_EQ(other->lblSign()->text(), QStringLiteral("这家伙很懒什么也没留下..."));
    // An empty signature brings back a placeholder. On the own page it is an invitation to edit,
    // not the text shown on another user's page.
    NotificationCenter::defaultCenter()->post(PersonalSignChangedNotification, nullptr,
                                              {{QStringLiteral("sign"), QString()}});
    EXPECT_EQ(own->lblSign()->text(), QStringLiteral("点击编辑签名"));
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(Qt::magenta);
    // Kept from before the notification, so that the other page can be shown to be unchanged by
    // it.
    const QImage otherBefore = other->ivPhoto()->image().toImage();
    NotificationCenter::defaultCenter()->post(QZNotiUserPhotoChanged, nullptr, {{QStringLiteral("photo"), photo}});
    EXPECT_EQ(own->ivPhoto()->image().toImage().pixelColor(5, 5), QColor(Qt::magenta));
    EXPECT_EQ(other->ivPhoto()->image().toImage(), otherBefore);

    // The signature editor is the home tab's, handed over at start-up.
    installHomeScreenHooks();
    // Opens the editor through the hook installed just before, so the order of these two calls
    // matters.
    own->actionSign();
    stage.settle();
    auto *editor = qobject_cast<PersonalSignEditController *>(navigation->topViewController());
    ASSERT_TRUE(editor);
    // The editor must receive the empty signature itself, not the placeholder that the label shows
    // for it.
    EXPECT_EQ(editor->sign(), QString()) << "the signature as last changed";
    navigation->popViewControllerAnimated(false);
    stage.settle();
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("blog_home_page.png"))));
}

TEST_F(BlogHome, PagingKeepsItsOwnHasMoreFlag)
{
    Stage stage;
    // 陈静 wrote 25 posts: a second page follows.
    BlogIndexController *trainer = open(stage, 30003);
    // The first page brings 20 of the 25 posts, so the footer for loading more has to be visible.
    EXPECT_EQ(trainer->blogs().size(), 20);
    EXPECT_FALSE(trainer->footer()->isHidden());

    // Another page opened meanwhile answers "no more" through the shared manager.
    BlogIndexController *few = push(stage, 10002);
    EXPECT_TRUE(few->footer()->isHidden());
    // The shared flag now holds the answer for the second page. The first page's footer must stay
    // visible after going back, so a page cannot read this flag later but has to remember its own
    // answer.
    EXPECT_FALSE(BlogIndexManager::shareInstance()->hasMoreData);
    navigation->popViewControllerAnimated(false);
    stage.settle();
    EXPECT_FALSE(trainer->footer()->isHidden());

    trainer->loadMoreData();
    // The second page is appended: 20 + 5 = 25 posts. With none left, the footer goes away.
    ASSERT_TRUE(waitUntil([&] { return trainer->blogs().size() == 25; }));
    EXPECT_TRUE(trainer->footer()->isHidden());
    for (const BlogModel::Ptr &post : trainer->blogs())
        EXPECT_EQ(post->authorId, 30003);
}

TEST_F(BlogHome, PraiseCommentAndDeleteMoveTheCounts)
{
    Stage stage;
    BlogIndexController *page = open(stage, 10001);
    ASSERT_GE(page->blogs().size(), 2);
    // The counts before any action. Later checks are relative to them, so they do not depend on
    // the exact sample numbers.
    const qint64 praises = page->praiseCount();
    const qint64 posts = page->blogCount();

    // Praise and withdraw: the header follows.
    page->tableView()->layoutIfNeeded();
    auto *cell = static_cast<BaseBlogCell *>(page->tableView()->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    const BlogModel::Ptr first = page->blogs().first();
    const bool liked = first->isLiked;
    UiTest::click(cell->cellFooter()->btnPraise());
    ASSERT_TRUE(waitUntil([&] { return first->isLiked != liked; }));
    // The click toggles, so the direction depends on the state before it: a post already liked
    // loses one praise, another gains one.
    EXPECT_EQ(page->praiseCount(), praises + (liked ? -1 : 1));
    // The deletion at the end needs a post that is praised. If the first click withdrew a praise,
    // a second click gives it again.
    if (!first->isLiked) {
        UiTest::click(cell->cellFooter()->btnPraise());
        ASSERT_TRUE(waitUntil([&] { return first->isLiked; }));
    }
    // Read again because the number of clicks above varies.
    const qint64 praisedNow = page->praiseCount();

    // A comment: 141 units after trimming is refused, 140 is sent.
    UiTest::click(cell->cellFooter()->btnComment());
    stage.settle();
    auto *writer = qobject_cast<BlogWriteCommentController *>(ViewControllerMask::maskViewController(navigation));
    ASSERT_TRUE(writer);
    const qint64 comments = first->commentCount;
    // 142 units are typed, but the leading space is trimmed. The remaining 141 are one over the
    // limit of 140.
    writer->txtComment()->setText(QStringLiteral(" ") + QString(141, QChar(u'字')));
    UiTest::click(writer->btnSend());
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("不能超过140字"));
    // Also 142 units as typed: a space, 140 characters and a line break. Trimming both ends leaves
    // exactly 140, the longest text allowed.
    writer->txtComment()->setText(QStringLiteral(" ") + QString(140, QChar(u'字')) + QStringLiteral("\n"));
    UiTest::click(writer->btnSend());
    ASSERT_TRUE(waitUntil([&] { return first->commentCount == comments + 1; }));
    stage.settle();

    // Deleting the praised own post lowers both counts and removes its row.
    ASSERT_TRUE(first->isLiked);
    Button *remove = floatFor(page, 0);
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->accessibilityLabel(), QStringLiteral("删除"));
    const int rows = page->tableView()->numberOfRows(0);
    UiTest::click(remove);
    // Deleting asks for confirmation first, so the row must not be expected to go before the alert
    // is answered.
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = AlertView::visibleAlerts().first();
    // Answers the alert by calling its handler directly with button index 1, the one that goes on
    // with the deletion. The alert itself is then closed separately.
    AlertViewBlock::alertViewDidDismissWithButtonIndex(alert, 1);
    alert->dismissQuietly(false);
    ASSERT_TRUE(waitUntil([&] { return page->tableView()->numberOfRows(0) == rows - 1; }));
    EXPECT_EQ(page->blogCount(), posts - 1);
    EXPECT_EQ(page->praiseCount(), praisedNow - 1);
    EXPECT_FALSE(page->blogs().contains(first));
}
