/*
 * Checks alerts and action sheets that answer through callbacks, the hook that keeps a single
 * alert up at a time, the photo picker sheet, and blocks stored on an object to run later.
 * AlertFixture enables the hook and supplies a manual clock and a log; most callbacks write to a
 * log, so a test compares which of them ran, in what order and with what index. Alerts and sheets
 * are held in QPointer because they can be deleted while a test still looks at them.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "common/TestSupport.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/alert/ActionSheetQBBlockAdditions.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewHook.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/alert/ObjectQBBlockAdditions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;

namespace {

// Closes whatever alert or sheet a test leaves on screen.
struct AlertFixture
{
    ScopedManualClock clock;
    QStringList log;

    AlertFixture() { AlertViewHook::enableHook(); }
    // An alert left up would become the earlier alert of the next test, where the hook could close
    // it and run callbacks that point to this fixture. The clock and the event-loop turn come
    // after the dismissal, so that its delayed part ends here too.
    ~AlertFixture()
    {
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        clock.advance(1);
        nextTurn();
    }

    // Makes a callback that logs the index under the alert's name. It captures this, so the
    // fixture must outlive the alert.
    AlertViewBlock::DismissBlock onDismiss(const QString &name)
    {
        return [this, name](int index) { log << QStringLiteral("%1 dismiss %2").arg(name).arg(index); };
    }
    AlertViewBlock::CancelBlock onCancel(const QString &name)
    {
        return [this, name] { log << name + QStringLiteral(" cancel"); };
    }
    // Clicks the real button and gives the closing a second to finish. The index counts all
    // buttons, cancel included, unlike the one the dismiss callback receives.
    void tap(AlertView *alert, int index)
    {
        UiTest::click(alert->buttonAtIndex(index));
        clock.advance(1);
    }
};

} // namespace

TEST(BlockAlert, ButtonsReportTheirPositionAmongTheOthers)
{
    struct Case
    {
        QString cancel;
        int tapped;
        QString heard;
    };
    // With a cancel button at 0 the others start at 1, so tapping 1 reports 0 and tapping 2
    // reports 1, while 0 runs the cancel callback instead. Without a cancel button nothing is
    // subtracted.
    const Case cases[] = {
        {QStringLiteral("取消"), 1, QStringLiteral("A dismiss 0")},
        {QStringLiteral("取消"), 2, QStringLiteral("A dismiss 1")},
        {QStringLiteral("取消"), 0, QStringLiteral("A cancel")},
        // Without a cancel button the first button is still the first of the others.
        {QString(), 0, QStringLiteral("A dismiss 0")},
        {QString(), 1, QStringLiteral("A dismiss 1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heard.toStdString() + " / " + std::to_string(c.tapped));
        // A new fixture for each case, so the log is empty and no earlier alert is up.
        AlertFixture f;
        QPointer<AlertView> alert = AlertViewBlock::alertViewWithTitle(
            QStringLiteral("提醒"), QStringLiteral("该计划即将开始"), c.cancel,
            {QStringLiteral("确定"), QStringLiteral("两小时后提醒")}, f.onDismiss(QStringLiteral("A")),
            f.onCancel(QStringLiteral("A")));
        ASSERT_TRUE(alert && alert->isShowing());
        f.tap(alert, c.tapped);
        EXPECT_EQ(f.log, QStringList{c.heard});
    }
}

TEST(BlockAlert, AbsentTitleAndCallbacksAndTheOneButtonNotice)
{
    AlertFixture f;
    QPointer<AlertView> plain = AlertViewBlock::alertViewWithTitle(QString(), QStringLiteral("m"));
    EXPECT_TRUE(plain->title().isEmpty());
    EXPECT_FALSE(plain->title().isNull()) << "an absent title becomes an empty one";
    EXPECT_EQ(plain->buttonTitleAtIndex(plain->cancelButtonIndex()), QStringLiteral("确定"))
        << "the bundle's string table words the one button";
    f.tap(plain, 0);

    // Both callbacks are empty here, and the tap must still close the alert without calling them.
    QPointer<AlertView> silent =
        AlertViewBlock::alertViewWithTitle(QStringLiteral("t"), QStringLiteral("no callbacks"), QStringLiteral("取消"),
                                           {QStringLiteral("确定")}, {}, {});
    f.tap(silent, 1);
    EXPECT_TRUE(f.log.isEmpty());

    QPointer<AlertView> notice = AlertViewTovak::alert(QStringLiteral("已保存"));
    EXPECT_TRUE(notice->isShowing());
    EXPECT_EQ(notice->title(), QString());
    EXPECT_EQ(notice->numberOfButtons(), 1);
    EXPECT_EQ(notice->buttonTitleAtIndex(0), QStringLiteral("确定"));
    // The only button is an ordinary one; -1 means there is no cancel button.
    EXPECT_EQ(notice->cancelButtonIndex(), -1);
}

TEST(AlertDeduplication, TheSameAlertShowsOnceWhileItIsUp)
{
    AlertFixture f;
    QPointer<AlertView> first = AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QStringLiteral("网络不可用"), QStringLiteral("取消"), {QStringLiteral("确定")},
        f.onDismiss(QStringLiteral("A")), f.onCancel(QStringLiteral("A")));
    // Differs from the first alert only in its callbacks, so these play no part in deciding
    // whether two alerts are the same.
    QPointer<AlertView> second = AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QStringLiteral("网络不可用"), QStringLiteral("取消"), {QStringLiteral("确定")},
        f.onDismiss(QStringLiteral("B")), f.onCancel(QStringLiteral("B")));
    EXPECT_TRUE(first->isShowing());
    // The caller still gets a usable object for the alert that was held back, and can ask it
    // things until the next turn of the event loop.
    EXPECT_FALSE(second->isShowing());
    EXPECT_EQ(AlertView::visibleAlerts(), QList<AlertView *>{first.data()});
    nextTurn();
    EXPECT_TRUE(second.isNull()) << "never shown, so gone at the next turn, its callbacks unrun";

    // Once the first is closed, the same alert shows again.
    f.tap(first, 0);
    nextTurn();
    QPointer<AlertView> again = AlertViewBlock::alertViewWithTitle(QStringLiteral("提示"), QStringLiteral("网络不可用"),
                                                                   QStringLiteral("取消"));
    EXPECT_TRUE(again->isShowing());
    // A single entry: the tap on the first alert. Nothing was logged for B, whose alert never came
    // up.
    EXPECT_EQ(f.log, QStringList{QStringLiteral("A cancel")});
}

TEST(AlertDeduplication, ADifferentAlertClosesTheEarlierAsIfButtonZero)
{
    AlertFixture f;
    QPointer<AlertView> a = AlertViewBlock::alertViewWithTitle(
        QStringLiteral("删除"), QStringLiteral("确定删除吗？"), QStringLiteral("取消"), {QStringLiteral("确定")},
        f.onDismiss(QStringLiteral("A")), f.onCancel(QStringLiteral("A")));
    // Shares its title with the first alert, so the differing message is enough to make it another
    // one. The first closes as if its button 0 had been tapped, which here is cancel.
    QPointer<AlertView> b = AlertViewBlock::alertViewWithTitle(QStringLiteral("删除"), QStringLiteral("另一条消息"),
                                                               QStringLiteral("取消"), {}, {},
                                                               f.onCancel(QStringLiteral("B")));
    EXPECT_EQ(f.log, QStringList{QStringLiteral("A cancel")}) << "before B shows";
    // The pointer is tested first, as the closed alert may already be deleted.
    EXPECT_FALSE(a && a->isShowing());
    EXPECT_TRUE(b->isShowing());
    EXPECT_EQ(AlertViewHook::lastShownAlert(), b.data());

    // Absent messages never match, so such alerts replace each other.
    QPointer<AlertView> c = AlertViewBlock::alertViewWithTitle(QStringLiteral("t"), QString(), QStringLiteral("取消"));
    QPointer<AlertView> d = AlertViewBlock::alertViewWithTitle(QStringLiteral("t"), QString(), QStringLiteral("取消"));
    EXPECT_FALSE(c && c->isShowing());
    EXPECT_TRUE(d->isShowing());
}

TEST(AlertDeduplication, AQuietAlertClosesWithoutRunningAnything)
{
    AlertFixture f;
    // The download choice sits in the cancel place, button 0. Closing this prompt the usual way
    // would therefore run the callback that goes on with the download, which is why it is marked
    // as quiet before another alert replaces it.
    QPointer<AlertView> prompt = AlertViewBlock::alertViewWithTitle(
        QStringLiteral("课程"), QStringLiteral("不是WiFi"), QStringLiteral("继续下载"), {QStringLiteral("稍后下载")},
        f.onDismiss(QStringLiteral("P")), f.onCancel(QStringLiteral("P")));
    AlertViewHook::setClosesQuietlyWhenReplaced(prompt);
    AlertViewTovak::alert(QStringLiteral("别的消息"));
    EXPECT_FALSE(prompt && prompt->isShowing());
    EXPECT_TRUE(f.log.isEmpty()) << "no download the user did not choose";
}

TEST(BlockActionSheet, ButtonsAndIndicesWithAndWithoutADestructiveOne)
{
    struct Case
    {
        QString destructive;
        QStringList buttons;
        QStringList titles;
        int tapped;
        QString heard;
    };
    // Buttons are ordered with the destructive one first, then the others, and cancel last. As
    // cancel comes last, the tapped position is reported unchanged: tapping 1 gives 1, with no
    // shift as in alerts. The cancel title is not passed in; the helper adds it.
    const Case cases[] = {
        {QStringLiteral("删除答案"), {}, {QStringLiteral("删除答案"), QStringLiteral("取消")}, 0, QStringLiteral("dismiss 0")},
        {QString(),
         {QStringLiteral("拍照"), QStringLiteral("从手机相册选择")},
         {QStringLiteral("拍照"), QStringLiteral("从手机相册选择"), QStringLiteral("取消")},
         1,
         QStringLiteral("dismiss 1")},
        {QString(),
         {QStringLiteral("拍照"), QStringLiteral("从手机相册选择")},
         {QStringLiteral("拍照"), QStringLiteral("从手机相册选择"), QStringLiteral("取消")},
         2,
         QStringLiteral("cancel")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heard.toStdString());
        AlertFixture f;
        View host(QRectF(0, 0, 375, 667));
        QPointer<ActionSheet> sheet = ActionSheetQBBlockAdditions::actionSheetWithTitle(
            QStringLiteral("操作"), QStringLiteral("not shown"), c.destructive, c.buttons, &host,
            [&](int index) { f.log << QStringLiteral("dismiss %1").arg(index); },
            [&] { f.log << QStringLiteral("cancel"); });
        QStringList titles;
        for (int i = 0; i < sheet->numberOfButtons(); ++i)
            titles << sheet->buttonTitleAtIndex(i);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(sheet->cancelButtonIndex(), c.titles.size() - 1);
        // Lets the sheet finish opening before the tap, so that the click meets the button in its
        // final place.
        f.clock.advance(1);
        UiTest::click(sheet->buttonAtIndex(c.tapped));
        f.clock.advance(1);
        EXPECT_EQ(f.log, QStringList{c.heard});
    }
}

TEST(BlockActionSheet, EachSheetKeepsItsOwnCallbacks)
{
    AlertFixture f;
    View host(QRectF(0, 0, 375, 667));
    // Both sheets are up at once, so callbacks kept in one shared place would make the second
    // answer for the first.
    QPointer<ActionSheet> first = ActionSheetQBBlockAdditions::actionSheetWithTitle(
        {}, {}, {QStringLiteral("一")}, &host, [&](int i) { f.log << QStringLiteral("first %1").arg(i); }, {});
    QPointer<ActionSheet> second = ActionSheetQBBlockAdditions::actionSheetWithTitle(
        {}, {}, {QStringLiteral("二")}, &host, [&](int i) { f.log << QStringLiteral("second %1").arg(i); }, {});
    // Closed without animation, so the log can be read straight away with no step of the clock.
    first->dismissWithClickedButtonIndex(0, false);
    second->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("first 0"), QStringLiteral("second 0")}));
}

TEST(BlockActionSheet, PhotoPickerOffersTheAlbumAndHandsOverThePickedPicture)
{
    AlertFixture f;
    QTemporaryDir pictures;
    ImagePicker::setPhotoLibraryFolder(pictures.path());
    // Three times as wide as high, so the square edited result of 10 by 10 can be told from the
    // original.
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(pictures.filePath(QStringLiteral("p.png"))));

    ControllerTest::Stage stage;
    auto *screen = new ViewController;
    stage.setRoot(screen);
    QList<Image> picked;
    int cancelled = 0;
    // Opens the sheet anew for each round, one ending in a pick and one in a cancel, with the same
    // callbacks.
    auto open = [&] {
        return ActionSheetQBBlockAdditions::photoPickerWithTitle(
            QStringLiteral("选择照片"), screen->view(), screen, [&](const Image &image) { picked << image; },
            [&] { ++cancelled; });
    };

    QPointer<ActionSheet> sheet = open();
    EXPECT_EQ(sheet->tag(), ActionSheetQBBlockAdditions::photoPickerTag);
    ASSERT_EQ(sheet->numberOfButtons(), 2) << "no camera here";
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), QStringLiteral("从相册选择"));
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);
    // Button 0 is the album; tapping it presents the picker on the screen controller, where the
    // next line finds it.
    sheet->dismissWithClickedButtonIndex(0, false);
    auto *picker = qobject_cast<ImagePicker *>(screen->presentedViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->allowsEditing());
    EXPECT_EQ(picker->sourceType(), ImagePicker::SourceType::SavedPhotosAlbum);
    picker->pickPhotoAt(0);
    // The picture arrives later and not within the call, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return picked.size() == 1; }));
    EXPECT_EQ(picked.first().size(), QSizeF(10, 10)) << "the edited picture";
    stage.settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    sheet = open();
    sheet->dismissWithClickedButtonIndex(0, false);
    picker = qobject_cast<ImagePicker *>(screen->presentedViewController());
    ASSERT_NE(picker, nullptr);
    picker->cancel();
    stage.settle();
    // Counted over both rounds, so the pick in the first one did not run the cancel callback.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // The folder is a setting shared by all pickers, and the temporary one is deleted when the
    // test ends, so it is reset here.
    ImagePicker::setPhotoLibraryFolder(QString());
}

TEST(PerformBlock, OneSlotForNowAndLater)
{
    ScopedManualClock clock;
    QObject object;
    QStringList log;
    ObjectQBBlockAdditions::performBlock(&object, [&] { log << QStringLiteral("now"); });
    EXPECT_EQ(log, QStringList{QStringLiteral("now")});
    // Each object has one slot for a block. The second call replaces the first block, but both
    // timers stay: the one at 1 second runs "second" and empties the slot, and the one at 2
    // seconds finds nothing to run.
    ObjectQBBlockAdditions::performBlockAfterDelay(&object, [&] { log << QStringLiteral("first"); }, 1);
    ObjectQBBlockAdditions::performBlockAfterDelay(&object, [&] { log << QStringLiteral("second"); }, 2);
    clock.advance(1);
    EXPECT_EQ(log.last(), QStringLiteral("second")) << "the newest block, at the first firing";
    clock.advance(1);
    EXPECT_EQ(log.size(), 2) << "the later firing finds the slot empty";
    // Calling with an empty slot does nothing, so the log keeps its two entries.
    ObjectQBBlockAdditions::callBlock(&object);
    EXPECT_EQ(log.size(), 2);
}
