/*
 * Drives views as a person would, with clicks, long presses, pasting and composed input, and
 * checks what the handlers hear and what is left on screen. The fixture gives each test a root
 * view, a log for handlers to write to and a clock that moves only when told, so long presses need
 * no real waiting. Several helpers take a view off the screen at once but delete it later, so
 * tests process events before they check that it is gone. The last test renders a form with a
 * floating button and reads a pixel from it.
 */
#include "platform/ui/UiTestSupport.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "toolkit/view/BarButtonItemImage.h"
#include "toolkit/view/ButtonImage.h"
#include "toolkit/view/ButtonStretchable.h"
#include "toolkit/view/KvAutoKeyboardView.h"
#include "toolkit/view/KvTextFieldInputDelegate.h"
#include "toolkit/view/MaskView.h"
#include "toolkit/view/ViewFloatAtPoint.h"
#include "toolkit/view/ViewResignResponder.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "toolkit/view/ViewStretchable.h"
#include "toolkit/view/ViewTap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Only the picture's size matters to these tests, as buttons take their frame and their stretch
// insets from it.
Image solid(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkGray);
    return Image(image);
}

// Shared setting for the tests: views are added to root, and handlers append to log so that the
// order of events can be compared.
struct InteractionFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    QStringList log;

    // The first responder is kept by the shared Application, not by the view tree, so it has to
    // resign while root still exists. The events are then run so that work queued by this test
    // does not reach the next one.
    void TearDown() override
    {
        if (View *responder = Application::shared()->firstResponder())
            responder->resignFirstResponder();
        QCoreApplication::processEvents();
    }
    // Puts a second between two clicks, so that the later one counts as a tap of its own.
    void pause() { clock.advance(1); }
};

} // namespace

TEST_F(InteractionFixture, TapsAreMadeOnceAndKeepTheirFirstTarget)
{
    auto *view = new View(QRectF(0, 0, 100, 100));
    // Switched off on purpose: adding a tap has to switch interaction on, as the view would
    // otherwise not hear it.
    view->setUserInteractionEnabled(false);
    root.addSubview(view);
    QObject first;
    QObject second;
    TapGestureRecognizer *tap = ViewTap::addTapGesWithTarget(view, &first, [&](GestureRecognizer *) { log.append(QStringLiteral("first")); });
    EXPECT_TRUE(view->isUserInteractionEnabled());
    EXPECT_TRUE(tap->cancelsTouchesInView());
    EXPECT_TRUE(tap->delaysTouchesBegan());
    // A view has one tap made by ViewTap. Asking again returns that same recognizer and drops the
    // new handler, so the click below logs only the first.
    EXPECT_EQ(ViewTap::addTapGesWithTarget(view, &second, [&](GestureRecognizer *) { log.append(QStringLiteral("second")); }), tap);
    // The callback cannot take over a tap made for another target.
    ViewTap::addTapCallBack(view, [&] { log.append(QStringLiteral("block")); });
    UiTest::click(view);
    EXPECT_EQ(log, QStringList{QStringLiteral("first")});

    auto *other = new View(QRectF(100, 0, 100, 100));
    root.addSubview(other);
    ViewTap::addTapCallBack(other, [&] { log.append(QStringLiteral("old block")); });
    // Here the tap was made by addTapCallBack itself, so a later callback takes the place of the
    // earlier one.
    ViewTap::addTapCallBack(other, [&] { log.append(QStringLiteral("new block")); });
    pause();
    UiTest::click(other);
    EXPECT_EQ(log.last(), QStringLiteral("new block"));

    LongPressGestureRecognizer *press = ViewTap::addLongPressGesWithTarget(other, nullptr, [&](GestureRecognizer *recognizer) {
        // The handler may be called for other states of the same press too, so only the start is
        // logged.
        if (recognizer->state() == GestureRecognizer::State::Began)
            log.append(QStringLiteral("long"));
    });
    EXPECT_EQ(press->minimumPressDuration(), 0.8);
    pause();
    UiTest::press(other, QPointF(50, 50));
    // Moves the clock by exactly the minimum duration, so the press is recognized while the finger
    // is still down.
    clock.advance(0.8);
    UiTest::release(other, QPointF(50, 50));
    EXPECT_EQ(log.last(), QStringLiteral("long"));

    // Taken off, the recognizers hear nothing; the view still hands back the same tap.
    ViewTap::removeAllGesture(view);
    EXPECT_TRUE(view->gestureRecognizers().isEmpty());
    log.clear();
    pause();
    UiTest::click(view);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(ViewTap::addTapGesWithTarget(view, &second, {}), tap);
}

// Each case floats a new view, because the tap that closes the window also deletes the view it
// holds.
TEST_F(InteractionFixture, FloatingViewsHangFromTheirAnchorUntilATap)
{
    auto *screen = new View(QRectF(0, 64, 375, 603));
    root.addSubview(screen);
    // In the window the anchor starts at y 64 + 100 = 164 and ends at 184. Its centre is (320,
    // 174), so a view of 60 by 44 centred there starts at (320 - 30, 174 - 22) = (290, 152), and
    // one hanging below starts at y 184.
    auto *anchor = new View(QRectF(300, 100, 40, 20));
    screen->addSubview(anchor);
    struct Case
    {
        qint64 position;
        QRectF frame;
    };
    const QList<Case> cases{
        {0, {290, 152, 60, 44}},  // centred on the anchor's centre (320, 174)
        {2, {290, 184, 60, 44}},  // hanging below, centred
        {1, {10, 10, 60, 44}},    // keeps its own frame, now in the window
    };
    QPointer<Window> previous;
    for (const Case &c : cases) {
        QPointer<View> floated = new View(QRectF(10, 10, 60, 44));
        ViewFloatAtPoint::floatAtView(floated, anchor, c.position);
        Window *window = ViewFloatAtPoint::shareMaskWindow();
        // The window of the case before has been deleted and its pointer is null by now, so this
        // also makes sure that there is a window to use below.
        EXPECT_NE(window, previous.data());
        previous = window;
        EXPECT_EQ(floated->superview(), window);
        EXPECT_EQ(floated->frame(), c.frame) << c.position;
        EXPECT_TRUE(window->isKeyWindow());
        EXPECT_FALSE(window->isHidden());

        // A tap anywhere on the window puts it away.
        pause();
        // The point lies well away from all three frames, so the tap lands on the window and not
        // on the floated view.
        UiTest::click(window, QPointF(20, 600));
        QCoreApplication::processEvents();
        // An object given to deleteLater from the outermost level is not deleted by processEvents
        // alone, so these events are sent by hand before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(floated.isNull());
        EXPECT_TRUE(previous.isNull());
    }
}

TEST_F(InteractionFixture, MaskViewAndBackgroundTapsPutThingsAway)
{
    QPointer<MaskView> mask = new MaskView(QRectF(0, 0, 375, 667));
    root.addSubview(mask);
    // The click takes the mask off its superview at once, while the object lives on until events
    // are processed. That is why it can still be asked for its superview here.
    UiTest::click(mask);
    EXPECT_EQ(mask->superview(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mask.isNull());

    auto *form = new KvAutoKeyboardView(QRectF(0, 0, 375, 667));
    root.addSubview(form);
    EXPECT_FALSE(form->showsVerticalScrollIndicator());
    // The content becomes as large as the view's own frame.
    form->setDefaultContentSize();
    EXPECT_EQ(form->contentSize(), QSizeF(375, 667));
    auto *field = new TextField(QRectF(20, 100, 300, 30));
    form->addSubview(field);
    auto *label = new Label(QRectF(20, 200, 300, 30));
    form->addSubview(label);
    QObject owner;
    // The handler records whether the field was still being edited when it was called. The plain
    // entry expected below proves that the keyboard goes away before the delegate is told.
    form->setDelegate(&owner, {[&](KvAutoKeyboardView *) {
                          log.append(field->isFirstResponder() ? QStringLiteral("tapped while editing")
                                                               : QStringLiteral("tapped"));
                      }});

    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(ViewResignResponder::getFirstResponder(&root), field);
    // The search covers the views below the given one, not the view itself.
    EXPECT_EQ(ViewResignResponder::getFirstResponder(field), nullptr);
    pause();
    // The tap lands on a label inside the form, and the form still hears it.
    UiTest::click(label);
    EXPECT_EQ(log, QStringList{QStringLiteral("tapped")});
    EXPECT_FALSE(field->isFirstResponder());

    ASSERT_TRUE(field->becomeFirstResponder());
    // Called on the root, it reaches a field two levels further down.
    ViewResignResponder::hideKeyBoard(&root);
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(InteractionFixture, InputLimitHoldsInEveryLanguage)
{
    auto *field = new TextField(QRectF(0, 0, 300, 30));
    root.addSubview(field);
    KvTextFieldInputDelegate limit(10);
    limit.attach(field);
    // Keys and input method events go to the widget that does the editing, not to the TextField
    // around it.
    QWidget *editor = field->editorWidget();

    // Each case starts with the text before, puts the cursor at the given place and pastes the
    // typed text there.
    struct Case
    {
        QString language;
        QString before;
        int cursor;
        QString typed;
        QString after;
    };
    const QList<Case> cases{
        {QStringLiteral("en-US"), QStringLiteral("123456789"), 9, QStringLiteral("0"), QStringLiteral("1234567890")},
        {QStringLiteral("en-US"), QStringLiteral("1234567890"), 10, QStringLiteral("x"), QStringLiteral("1234567890")},
        // A paste at an earlier place is cut to what fits.
        {QStringLiteral("en-US"), QStringLiteral("12345678"), 2, QStringLiteral("abcd"), QStringLiteral("12ab345678")},
        {QStringLiteral("zh-Hans"), QStringLiteral("123456789"), 9, QStringLiteral("ab"), QStringLiteral("123456789a")},
        // Half a surrogate pair never goes in.
        {QStringLiteral("en-US"), QStringLiteral("123456789"), 9, QStringLiteral("😀"), QStringLiteral("123456789")},
    };
    for (const Case &c : cases) {
        // The language is set for all text fields, not for this one, so every case sets it and the
        // end of the test puts English back.
        TextField::setInputLanguage(c.language);
        field->setText(c.before);
        field->setSelectedRange(TextRange{c.cursor, 0});
        // Pasting inserts the whole text in one edit, so the limit has to cut it. With 8
        // characters present and 4 pasted at place 2, two fit: "ab" goes in and the tail "345678"
        // is kept. The emoji takes two UTF-16 units where one is free, so nothing of it goes in.
        QGuiApplication::clipboard()->setText(c.typed);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), c.after) << c.typed.toStdString() << " " << c.language.toStdString();
    }

    // Deletions always pass, at the end of a full field too.
    field->setText(QStringLiteral("1234567890"));
    field->setSelectedRange(TextRange{10, 0});
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("123456789"));

    // Composing is left alone; the commit is cut to the maximum.
    TextField::setInputLanguage(QStringLiteral("zh-Hans"));
    KvTextFieldInputDelegate five(5);
    // From here the limit of 5 applies to the same field.
    five.attach(field);
    field->setText(QStringLiteral("课程"));
    field->setSelectedRange(TextRange{2, 0});
    QInputMethodEvent compose(QStringLiteral("xuexijihua"), {});
    QCoreApplication::sendEvent(editor, &compose);
    // Composing may run past the limit: 2 characters and 10 letters make 12, although the maximum
    // is 5.
    EXPECT_EQ(field->text(), QStringLiteral("课程xuexijihua"));
    QInputMethodEvent commit;
    // The commit replaces the letters being composed. Two characters are there already, so three
    // of these five fit, and the cursor ends behind them at 5.
    commit.setCommitString(QStringLiteral("学习计划表"));
    QCoreApplication::sendEvent(editor, &commit);
    EXPECT_EQ(field->text(), QStringLiteral("课程学习计"));
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(field->selectedRange(), (TextRange{5, 0}));
    TextField::setInputLanguage(QStringLiteral("en-US"));
}

TEST_F(InteractionFixture, ButtonsFromPicturesAndStretchableBackgrounds)
{
    auto *plain = new Button(QRectF(0, 0, 50, 30));
    auto *framed = new Button(QRectF(0, 40, 100, 30));
    // The insets are half of each side, rounded down: 21 / 2 = 10 for left and right, 11 / 2 = 5
    // for top and bottom.
    framed->setBackgroundImage(solid(QSize(21, 11)));
    auto *holder = new View(QRectF(0, 100, 200, 100));
    auto *nested = new Button(QRectF(0, 0, 100, 30));
    // Only the highlighted state has a picture here. It must become stretchable while the normal
    // state stays without one.
    nested->setBackgroundImage(solid(QSize(8, 8)), Control::Highlighted);
    // Placed inside another view, so the call on the root has to search below its direct subviews.
    holder->addSubview(nested);
    root.addSubview(plain);
    root.addSubview(framed);
    root.addSubview(holder);

    ViewStretchable::enableButtonStretch(&root);
    EXPECT_TRUE(plain->backgroundImage().isNull());
    EXPECT_EQ(framed->backgroundImage().capInsets(), QMarginsF(10, 5, 10, 5));
    EXPECT_TRUE(framed->backgroundImage(Control::Highlighted).isResizable());
    EXPECT_EQ(nested->backgroundImage(Control::Highlighted).capInsets(), QMarginsF(4, 4, 4, 4));
    EXPECT_TRUE(nested->backgroundImage().isNull());

    Button *pictured = ButtonImage::buttonWithImage(solid(QSize(30, 20)), solid(QSize(30, 20)));
    root.addSubview(pictured);
    // A button made from a picture takes the picture's size and starts at the origin.
    EXPECT_EQ(pictured->frame(), QRectF(0, 0, 30, 20));
    int backs = 0;
    ButtonImage::addTarget(pictured, nullptr, [&](Control *) { ++backs; });
    UiTest::click(pictured);
    EXPECT_EQ(backs, 1);

    BarButtonItem *item = BarButtonItemImage::barItemWithImage(solid(QSize(20, 20)), Image(), nullptr, [&](Control *) { ++backs; });
    auto *button = qobject_cast<Button *>(item->customView());
    ASSERT_NE(button, nullptr);
    const QFont font = Font::systemFont(14);
    BarButtonItemImage::appendTitle(item, QStringLiteral("返回"), font, Qt::white);
    const double titleWidth = Label::sizeWithFont(QStringLiteral("返回"), font, QSizeF(200, 20)).width();
    // The button widens from the picture's 20 by the measured title and a gap of 5, and the same 5
    // shows up as the title's left inset.
    EXPECT_EQ(button->frame().width(), 20 + titleWidth + 5);
    EXPECT_EQ(button->title(), QStringLiteral("返回"));
    EXPECT_EQ(button->titleEdgeInsets(), QMarginsF(5, 0, 0, 0));
    // The item was not handed to any bar, so the test deletes it itself.
    delete item;
}

TEST_F(InteractionFixture, ComposedFormPicture)
{
    root.setBackgroundColor(QColor(235, 235, 241));
    auto *form = new KvAutoKeyboardView(QRectF(0, 64, 375, 603));
    root.addSubview(form);
    auto *name = new TextField(QRectF(20, 20, 335, 36));
    name->setBorderStyle(TextField::BorderStyle::RoundedRect);
    name->setPlaceholder(QStringLiteral("用户名"));
    form->addSubview(name);
    auto *submit = new Button(QRectF(20, 80, 335, 44));
    submit->setBackgroundColor(QColor(40, 155, 98));
    submit->setTitle(QStringLiteral("提交"));
    ViewRoundCorner::enableRoundCornerBorderColor(submit, Qt::white, 1);
    form->addSubview(submit);
    auto *anchor = new Label(QRectF(20, 140, 120, 30));
    anchor->setText(QStringLiteral("更多"));
    form->addSubview(anchor);
    auto *pop = new Button(QRectF(0, 0, 60, 44));
    pop->setBackgroundColor(Qt::white);
    pop->setTitle(QStringLiteral("删除"));
    pop->setTitleColor(QColor(0xfe, 0x42, 0x0f));
    ViewFloatAtPoint::floatAtView(pop, anchor, 2);
    // Held through a QPointer so that the end of the test can see the window being deleted.
    QPointer<Window> window = ViewFloatAtPoint::shareMaskWindow();

    // The floating window lies over the form: draw both into one picture.
    QImage picture = root.screenshot();
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, window->screenshot());
    }
    picture.save(UiTest::screenFile(QStringLiteral("form-with-float.png")));
    // The submit button starts at y 64 + 80 = 144, so this point is 10 below its top edge. It is
    // left of the centred title and above the floated button, so the green must show through the
    // window drawn on top.
    EXPECT_EQ(picture.pixelColor(60, 64 + 90), QColor(40, 155, 98));
    // Puts the floating window away without a tap. As after a tap, the deletion needs the events
    // below.
    ViewFloatAtPoint::cancel(pop);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
