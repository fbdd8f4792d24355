/*
 * Checks a scroll view that gives way to the keyboard, a label with tappable links and a progress
 * bar that moves by timer. Each test creates a manual clock before its widgets and moves it with
 * advance, so what must hold at once and what holds only after some time are checked apart. Taps
 * come from UiTest helpers: click aims at a given widget, while clickOnScreen takes a screen point
 * and leaves the choice of widget to the window.
 */
#include "platform/ui/UiTestSupport.h"

#include "platform/NotificationCenter.h"
#include "platform/ui/AnimatedProgressBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/KeyboardAvoidingScrollView.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

TEST(KeyboardAvoidingScrollView, MakesRoomForTheKeyboardAndPutsItAway)
{
    ScopedManualClock clock;
    View root(QRectF(0, 0, 375, 667));
    auto *form = new KeyboardAvoidingScrollView(QRectF(0, 64, 375, 603));
    form->setContentSize(QSizeF(375, 603));
    root.addSubview(form);
    auto *field = new TextField(QRectF(20, 540, 335, 30));
    form->addSubview(field);

    // In root coordinates the field spans 604 to 634 (64 + 540, then 30 more), below the
    // keyboard's top at 451, so the form has to scroll.
    ASSERT_TRUE(field->becomeFirstResponder());
    // The keyboard's top at 451 covers the form from 387 of its own points down.
    EXPECT_EQ(form->contentInset().bottom(), 667 - 451.0);
    // The inset is expected at once, the scrolled position only after the clock has moved.
    clock.advance(1);
    const QRectF shown = field->convertRectTo(field->bounds(), nullptr);
    EXPECT_LE(shown.bottom() + KeyboardAvoidingScrollView::responderMargin, 451.0 + 0.01);

    // A touch on the background puts the keyboard away and gives the room back.
    UiTest::click(form, form->contentOffset() + QPointF(10, 10));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(form->contentInset().bottom(), 0.0);
    clock.advance(1);
    EXPECT_EQ(form->contentOffset(), QPointF(0, 0));

    // Notices posted by hand move it too; a second show does not stack the room.
    const QVariantMap info{{Keyboard::frameEndKey, QRectF(0, 367, 375, 300)}};
    // The form ends at 667 and this frame starts at 367, which covers 300; added up, the two posts
    // would give 600.
    NotificationCenter::defaultCenter()->post(Keyboard::willShowNotification, nullptr, info);
    NotificationCenter::defaultCenter()->post(Keyboard::willShowNotification, nullptr, info);
    EXPECT_EQ(form->contentInset().bottom(), 300.0);
    NotificationCenter::defaultCenter()->post(Keyboard::willHideNotification);
    EXPECT_EQ(form->contentInset().bottom(), 0.0);
}

TEST(LinkLabel, ReportsTapsOnLinksAndDrawsThemAsLinks)
{
    ScopedManualClock clock;
    View root(QRectF(0, 0, 375, 100));
    root.setBackgroundColor(Qt::white);
    auto *label = new LinkLabel(QRectF(0, 0, 375, 100));
    label->setFont(Font::systemFont(20));
    label->setNumberOfLines(0);
    label->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    root.addSubview(label);
    label->setText(QStringLiteral("#ABC# and <b>#设计#</b>"), [](AttributedString &text) {
        AttributedString::Attributes bold;
        bold.font = Font::boldSystemFont(20);
        text.addAttributes(0, 5, bold);
    });
    label->addLink(QStringLiteral("ABC/0"), TextRange{0, 5});
    // Markup signs count as characters, so the # before 设计 stands at 13 and a length of 4 reaches
    // the # at 16.
    label->addLink(QStringLiteral("%E8%AE%BE%E8%AE%A1/1"), TextRange{13, 4});
    // The text has only 21 characters, so a range from 40 is refused and the count stays at two.
    label->addLink(QStringLiteral("outside"), TextRange{40, 3});
    EXPECT_EQ(label->links().size(), 2);
    // The text is shown as it is, markup signs included.
    EXPECT_EQ(label->text(), QStringLiteral("#ABC# and <b>#设计#</b>"));

    QStringList tapped;
    QObject owner;
    label->setDelegate(&owner, {[&](LinkLabel *, const QString &url) { tapped.append(url); }});
    UiTest::click(label, QPointF(4, 10));
    clock.advance(1);
    UiTest::click(label, QPointF(370, 90));
    EXPECT_EQ(tapped, QStringList{QStringLiteral("ABC/0")});
    ASSERT_TRUE(label->linkAtPoint(QPointF(4, 10)));
    EXPECT_FALSE(label->linkAtPoint(QPointF(4, 90)));

    const QImage shot = root.screenshot();
    shot.save(UiTest::screenFile(QStringLiteral("link-label.png")));
    // White has a red of 255 and fails the second condition, so only a strongly blue pixel counts.
    // The corner searched holds the start of the top-aligned text, where #ABC# is drawn.
    bool blue = false;
    for (int x = 0; x < 60 && !blue; ++x) {
        for (int y = 0; y < 30 && !blue; ++y) {
            const QColor color = shot.pixelColor(x, y);
            blue = color.blue() > 200 && color.red() < 80;
        }
    }
    EXPECT_TRUE(blue);

    // New text drops the old links, so links have to be added after setText, not before.
    label->setText(QStringLiteral("plain"));
    EXPECT_TRUE(label->links().isEmpty());
}

TEST(LinkLabel, APressThatHitsNoLinkReachesWhatLiesBelow)
{
    // A label over a button that covers the whole row, as the Q&A rows lay them out; the
    // clicks go to the window, which finds the widget under the pointer as for a real click.
    ScopedManualClock clock;
    Window window;
    window.setBackgroundColor(Qt::white);
    auto *row = new Button(QRectF(0, 100, 375, 120));
    window.addSubview(row);
    auto *label = new LinkLabel(QRectF(20, 120, 300, 60));
    label->setFont(Font::systemFont(20));
    label->setNumberOfLines(0);
    label->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    window.addSubview(label);
    window.makeKeyAndVisible();

    int rowTaps = 0;
    row->addTarget(&window, Control::TouchUpInside, [&](Control *) { ++rowTaps; });
    QStringList links;
    QObject owner;
    label->setDelegate(&owner, {[&](LinkLabel *, const QString &url) { links.append(url); }});

    // A negative x in the point tells the loop to look for the link itself, since its place
    // depends on the width of the glyphs before it.
    struct Case
    {
        const char *what;
        QString text;
        bool linked;
        QPointF point; // in the label
        int rowTaps;
        QStringList links;
    };
    // "学习" comes before the link, whose "#" starts past the first two glyphs.
    const Case cases[] = {
        {"the text of a label without links", QStringLiteral("学习管理的心得"), false, QPointF(5, 10), 1, {}},
        {"the plain text of a label with a link", QStringLiteral("学习#MBA#的心得"), true, QPointF(5, 10), 1, {}},
        {"the label beside its text", QStringLiteral("学习#MBA#的心得"), true, QPointF(280, 50), 1, {}},
        {"the link", QStringLiteral("学习#MBA#的心得"), true, QPointF(-1, -1), 0, {QStringLiteral("MBA/0")}},
    };
    for (const Case &c : cases) {
        // This also drops the link of the previous case; the range 2, 5 then covers #MBA#.
        label->setText(c.text);
        if (c.linked)
            label->addLink(QStringLiteral("MBA/0"), TextRange{2, 5});
        QPointF point = c.point;
        // Walks along the first line one point at a time until a link answers, then goes 3 points
        // further in, off its edge: a first hit at 41 gives 44. Without a hit x stays negative and
        // the assertion ends the test.
        if (point.x() < 0) {
            for (double x = 0; x < 300 && point.x() < 0; x += 1) {
                if (label->linkAtPoint(QPointF(x, 10)))
                    point = QPointF(x + 3, 10);
            }
            ASSERT_TRUE(label->linkAtPoint(point)) << c.what;
        } else {
            ASSERT_FALSE(label->linkAtPoint(point)) << c.what;
        }
        rowTaps = 0;
        links.clear();
        clock.advance(1);
        UiTest::clickOnScreen(label->convertPointTo(point, nullptr));
        EXPECT_EQ(rowTaps, c.rowTaps) << c.what;
        EXPECT_EQ(links, c.links) << c.what;
        EXPECT_FALSE(row->isHighlighted()) << c.what;
    }
}

TEST(AnimatedProgressBar, MovesByTimerAndReportsArrival)
{
    ScopedManualClock clock;
    // The appearance is shared and is read when a bar is built: the bar stays flat although the
    // saved copy is put back right after construction. Settings must therefore be changed before
    // the constructor runs.
    AnimatedProgressBar::Appearance saved = AnimatedProgressBar::appearance();
    AnimatedProgressBar::appearance().flat = true;
    AnimatedProgressBar::appearance().animate = true;
    AnimatedProgressBar bar(QRectF(0, 0, 200, 10));
    AnimatedProgressBar::appearance() = saved;
    EXPECT_TRUE(bar.isFlat());

    int finished = 0;
    bar.setOnProgressFinish([&] { ++finished; });
    bar.setProgress(0.6);
    EXPECT_EQ(bar.progress(), 0.0);
    clock.advance(0.25);
    EXPECT_GT(bar.progress(), 0.0);
    EXPECT_LT(bar.progress(), 0.6);
    clock.advance(1);
    EXPECT_EQ(bar.progress(), 0.6);
    EXPECT_EQ(finished, 1);

    // Set directly: at once and without the finish call, even with the animation on.
    bar.setProgressValue(0.2);
    EXPECT_EQ(bar.progress(), 0.2);
    // With animation off the value jumps and the finish callback stays silent, so the count is
    // still 1 two seconds later.
    bar.setAnimate(false);
    bar.setProgress(0.9);
    EXPECT_EQ(bar.progress(), 0.9);
    clock.advance(2);
    EXPECT_EQ(finished, 1);
}
