/*
 * Checks text fields and text views as a user meets them: gaining and losing the keyboard, typing,
 * pasting, composing with an input method, clearing and clicking. Input goes as key, mouse and
 * input method events to the inner editor widget, and the results are read from the outer view.
 * TextFixture puts keyboard notifications and delegate calls into one log, so their order can be
 * compared, while Limiter is a delegate that refuses text over a length. The first responder is
 * shared by the whole application, so each test gives it up at the end.
 */
#include "platform/ui/UiTestSupport.h"

#include "platform/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include <gtest/gtest.h>

namespace {

// Holds the root view the inputs are added to and the log the tests compare. The receiver object
// stands as the owner of the notification observers and of the logging delegates.
struct TextFixture : ::testing::Test
{
    View root{QRectF(0, 0, 375, 667)};
    QStringList log;
    QObject receiver;

    void SetUp() override
    {
        NotificationCenter *center = NotificationCenter::defaultCenter();
        center->observe(&receiver, Keyboard::willShowNotification, [this](const Notification &notice) {
            // Writes down the top edge of the keyboard's final frame, so a "show" entry tells
            // where it comes to rest and not just that it came.
            log.append(QStringLiteral("show ") + QString::number(notice.userInfo.value(Keyboard::frameEndKey).toRectF().top()));
        });
        center->observe(&receiver, Keyboard::willHideNotification, [this](const Notification &) { log.append(QStringLiteral("hide")); });
    }
    void TearDown() override
    {
        // The responder belongs to the application, not to the fixture, and would carry over into
        // the next test. Resigning here also happens while root and log still exist, since the
        // fixture's members are destroyed only after TearDown.
        if (View *responder = Application::shared()->firstResponder())
            responder->resignFirstResponder();
    }

    // Adds a field whose delegate allows everything and logs each call under the given name. The
    // lambdas copy the name because they outlive this call. A test that sets another delegate on
    // the field loses these log entries.
    TextField *field(const QString &name)
    {
        auto *made = new TextField(QRectF(10, 100, 300, 30));
        root.addSubview(made);
        TextField::Delegate delegate;
        delegate.shouldBeginEditing = [this, name](TextField *) { log.append(name + QStringLiteral(" shouldBegin")); return true; };
        delegate.didBeginEditing = [this, name](TextField *) { log.append(name + QStringLiteral(" didBegin")); };
        delegate.shouldEndEditing = [this, name](TextField *) { log.append(name + QStringLiteral(" shouldEnd")); return true; };
        delegate.didEndEditing = [this, name](TextField *) { log.append(name + QStringLiteral(" didEnd")); };
        made->setDelegate(&receiver, delegate);
        return made;
    }
};

// Accepts changes up to a length, recording what it was asked.
struct Limiter
{
    // The longest text accepted, counted in QString's UTF-16 units.
    qsizetype max = 5;
    QList<std::pair<TextRange, QString>> asked;

    TextField::Delegate delegate()
    {
        TextField::Delegate d;
        d.shouldChangeCharacters = [this](TextField *field, const TextRange &range, const QString &replacement) {
            // Recorded before the verdict, so refused changes are in the list as well.
            asked.append({range, replacement});
            // Works out the length the text would have: the present size less what is replaced
            // plus what comes in. With "abcde", typing "f" gives 5 - 0 + 1 = 6, over 5, and is
            // refused.
            return field->text().size() - range.length + replacement.size() <= max;
        };
        return d;
    }
};

} // namespace

TEST_F(TextFixture, FirstResponderRaisesAndLowersTheKeyboard)
{
    TextField *a = field(QStringLiteral("a"));
    TextField *b = field(QStringLiteral("b"));
    ASSERT_TRUE(a->becomeFirstResponder());
    EXPECT_TRUE(a->isFirstResponder());
    EXPECT_TRUE(a->isEditing());
    // Passing from one input to another keeps the keyboard up.
    ASSERT_TRUE(b->becomeFirstResponder());
    ASSERT_TRUE(b->resignFirstResponder());
    // The new input is asked before the old one is told to end, so a refusal could leave the old
    // one untouched. The handover gives a second "show" with no "hide" between, and the keyboard
    // notice comes before didBegin and, when it goes, before didEnd.
    EXPECT_EQ(log, (QStringList{QStringLiteral("a shouldBegin"), QStringLiteral("show 451"), QStringLiteral("a didBegin"),
                                QStringLiteral("b shouldBegin"), QStringLiteral("a shouldEnd"), QStringLiteral("a didEnd"),
                                QStringLiteral("show 451"), QStringLiteral("b didBegin"), QStringLiteral("b shouldEnd"),
                                QStringLiteral("hide"), QStringLiteral("b didEnd")}));
    EXPECT_EQ(Application::shared()->firstResponder(), nullptr);

    // A delegate that says no keeps things as they are.
    log.clear();
    // This takes the place of the logging delegate on a, so an empty log afterwards means that no
    // keyboard notification was sent.
    TextField::Delegate refuse;
    refuse.shouldBeginEditing = [](TextField *) { return false; };
    a->setDelegate(nullptr, refuse);
    EXPECT_FALSE(a->becomeFirstResponder());
    EXPECT_TRUE(log.isEmpty());

    // Removing or destroying the first responder puts the keyboard away.
    ASSERT_TRUE(b->becomeFirstResponder());
    // Removal ends editing but does not destroy the field; b is still read here and deleted by
    // hand further down.
    b->removeFromSuperview();
    EXPECT_FALSE(b->isFirstResponder());
    EXPECT_EQ(log.last(), QStringLiteral("b didEnd"));
    auto *c = new TextField(QRectF(0, 0, 100, 30));
    root.addSubview(c);
    ASSERT_TRUE(c->becomeFirstResponder());
    log.clear();
    delete c;
    delete b;
    // The field c has no delegate, so its destruction shows only as the keyboard's "hide".
    // Deleting b adds nothing, as it had stopped being first responder when it was removed.
    EXPECT_EQ(log, QStringList{QStringLiteral("hide")});
}

TEST_F(TextFixture, EveryChangeIsPutToTheDelegateFirst)
{
    auto *input = new TextField(QRectF(0, 0, 300, 30));
    root.addSubview(input);
    Limiter limiter;
    input->setDelegate(nullptr, limiter.delegate());
    int changes = 0;
    input->addTarget(nullptr, Control::EditingChanged, [&](Control *) { ++changes; });
    QWidget *editor = input->editorWidget();

    QTest::keyClicks(editor, QStringLiteral("abcdefg"));
    EXPECT_EQ(input->text(), QStringLiteral("abcde"));
    // All seven keys were put to the delegate, but only the five accepted ones count as changes.
    EXPECT_EQ(changes, 5);
    // Entry 5 is the refused "f": the cursor stood at 5 with nothing selected, hence an empty
    // range there.
    EXPECT_EQ(limiter.asked.at(5).first, (TextRange{5, 0}));

    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);
    // Left moves the cursor from 5 to 4, so Backspace asks to replace the one character at 3, the
    // "d", with nothing.
    EXPECT_EQ(limiter.asked.last(), (std::pair{TextRange{3, 1}, QString()}));
    EXPECT_EQ(input->text(), QStringLiteral("abce"));

    // A paste too long is refused whole; one that fits goes in at the cursor.
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    // Four characters and three more make 7, over the limit of 5, and none of the three may go in.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input->text(), QStringLiteral("abce"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    // 4 + 1 = 5 just fits. The cursor still stands at 3 after the refused paste, so the "x" lands
    // between "c" and "e".
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input->text(), QStringLiteral("abcxe"));
    EXPECT_EQ(limiter.asked.last(), (std::pair{TextRange{3, 0}, QStringLiteral("x")}));

    // Setting the text in code asks nothing.
    const auto asked = limiter.asked.size();
    input->setText(QStringLiteral("0123456789"));
    EXPECT_EQ(limiter.asked.size(), asked);
}

TEST_F(TextFixture, ComposedTextIsShownButOnlyItsCommitIsAsked)
{
    auto *input = new TextField(QRectF(0, 0, 300, 30));
    root.addSubview(input);
    Limiter limiter;
    limiter.max = 6;
    input->setDelegate(nullptr, limiter.delegate());
    input->setText(QStringLiteral("我们"));
    QWidget *editor = input->editorWidget();

    QInputMethodEvent compose(QStringLiteral("nihao"), {});
    QCoreApplication::sendEvent(editor, &compose);
    // text() includes the letters still being composed. The marked range covers just those: it
    // starts after the two settled characters and is five long.
    EXPECT_EQ(input->text(), QStringLiteral("我们nihao"));
    EXPECT_EQ(input->markedTextRange(), (TextRange{2, 5}));
    EXPECT_TRUE(limiter.asked.isEmpty());

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你好"));
    QCoreApplication::sendEvent(editor, &commit);
    // The commit is asked as one change that replaces the composed letters, 7 - 5 + 2 = 4, within
    // the limit of 6. The composing itself was never asked about.
    EXPECT_EQ(limiter.asked, (QList<std::pair<TextRange, QString>>{{TextRange{2, 5}, QStringLiteral("你好")}}));
    EXPECT_EQ(input->text(), QStringLiteral("我们你好"));
    EXPECT_FALSE(input->markedTextRange());

    // A refused commit drops the composed text too.
    QInputMethodEvent more(QStringLiteral("shijie"), {});
    QCoreApplication::sendEvent(editor, &more);
    QInputMethodEvent refused;
    refused.setCommitString(QStringLiteral("世界世界"));
    // Composing has brought the text to 4 + 6 = 10, which is shown although it exceeds the limit.
    // The commit would leave 10 - 6 + 4 = 8, over 6, so it is refused and the text falls back to
    // the four settled characters.
    QCoreApplication::sendEvent(editor, &refused);
    EXPECT_EQ(input->text(), QStringLiteral("我们你好"));
    EXPECT_FALSE(input->markedTextRange());
}

TEST_F(TextFixture, TextViewReportsUserChangesAndScrollsToARange)
{
    auto *view = new TextView(QRectF(0, 0, 200, 60));
    root.addSubview(view);
    view->setPlaceholder(QStringLiteral("写点什么"));
    int changes = 0;
    TextView::Delegate delegate;
    delegate.didChange = [&](TextView *) { ++changes; };
    view->setDelegate(&receiver, delegate);
    root.layoutIfNeeded();

    // Text set in code is not reported; each of the two keys typed below is.
    view->setText(QStringLiteral("set in code"));
    EXPECT_EQ(changes, 0);
    QTest::keyClicks(view->editorWidget(), QStringLiteral("ab"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(view->placeholder(), QStringLiteral("写点什么"));

    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    // Forty lines are more than a box 60 high can show, so reaching the end has to move the
    // offset.
    view->setText(lines.join(QLatin1Char('\n')));
    view->scrollRangeToVisible(TextRange{0, 1});
    EXPECT_EQ(view->verticalScrollOffset(), 0.0);
    view->scrollRangeToVisible(TextRange{view->text().size() - 10, 10});
    EXPECT_GT(view->verticalScrollOffset(), 0.0);

    ASSERT_TRUE(view->becomeFirstResponder());
    // The delegate here logs nothing, so the keyboard's notice stands alone.
    EXPECT_EQ(log, QStringList{QStringLiteral("show 451")});
}

TEST_F(TextFixture, TheClearButtonShowsOverTextWhileEditingAndAsksBeforeEmptying)
{
    TextField *input = field(QStringLiteral("search"));
    input->setClearButtonMode(TextField::ViewMode::WhileEditing);
    Button *clear = input->clearButton();
    EXPECT_EQ(clear->accessibilityLabel(), QStringLiteral("清除文字"));
    input->setText(QStringLiteral("ab"));
    EXPECT_TRUE(clear->isHidden()) << "not while the field is not edited";
    ASSERT_TRUE(input->becomeFirstResponder());
    EXPECT_FALSE(clear->isHidden());

    // Captured by reference, so the answer can be changed between the two clicks without setting a
    // new delegate.
    bool allow = false;
    int asked = 0;
    int changes = 0;
    TextField::Delegate delegate;
    delegate.shouldClear = [&](TextField *) {
        ++asked;
        return allow;
    };
    input->setDelegate(nullptr, delegate);
    input->addTarget(nullptr, Control::EditingChanged, [&](Control *) { ++changes; });
    input->layoutIfNeeded();
    UiTest::click(clear);
    EXPECT_EQ(input->text(), QStringLiteral("ab")) << "a delegate that says no keeps the text";
    allow = true;
    UiTest::click(clear);
    // Both clicks reached the delegate, but only the allowed one changed the text, which is why
    // changes below is 1.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(input->text(), QString());
    EXPECT_EQ(changes, 1) << "emptying is the user's change";
    EXPECT_TRUE(clear->isHidden()) << "nothing left to clear";
}

// A form often ends editing on a tap anywhere around its inputs; a click in an input is the
// input's own, so it begins editing there and stays so after the release.
TEST_F(TextFixture, AClickInAnInputBeginsEditingUnderATapThatEndsIt)
{
    auto *form = new View(QRectF(0, 0, 375, 400));
    root.addSubview(form);
    // Hides the fixture's field() helper; these inputs have no delegate.
    auto *field = new TextField(QRectF(10, 10, 300, 30));
    auto *box = new TextView(QRectF(10, 60, 300, 120));
    form->addSubview(field);
    form->addSubview(box);
    int endings = 0;
    auto *tap = new TapGestureRecognizer(nullptr, [&](GestureRecognizer *) {
        ++endings;
        field->resignFirstResponder();
        box->resignFirstResponder();
    });
    // Lets a click reach the input as well as the recognizer; the recognizer must then leave
    // clicks on inputs alone by itself.
    tap->setCancelsTouchesInView(false);
    form->addGestureRecognizer(tap);
    root.layoutIfNeeded();

    struct Case
    {
        // One input to try. The click goes to editor and the typing to keys, which differ for the
        // text view; text is a function because it is read after the typing.
        const char *name;
        View *input;
        QWidget *editor;
        QWidget *keys;
        std::function<QString()> text;
    };
    auto *lineEditor = field->editorWidget();
    // A plain text edit is clicked on its viewport, as a real click finds it.
    QWidget *boxEditor = qobject_cast<QAbstractScrollArea *>(box->editorWidget())->viewport();
    const QList<Case> cases{{"text field", field, lineEditor, lineEditor, [&] { return field->text(); }},
                            {"text view", box, boxEditor, box->editorWidget(), [&] { return box->text(); }}};
    // The second pass starts with the field still first responder, so it also covers a click that
    // moves editing from one input to the other.
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        QTest::mouseClick(each.editor, Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_TRUE(each.input->isFirstResponder());
        QTest::keyClicks(each.keys, QStringLiteral("ok"));
        EXPECT_EQ(each.text(), QStringLiteral("ok"));
    }
    // Checked after both passes: no press or release on an input may have set off the form's tap.
    EXPECT_EQ(endings, 0);

    // Around the inputs the tap still ends editing.
    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(300, 300));
    // The point lies below the text view, which ends at 180, so only the form is hit. The text
    // view was left editing by the last pass and must now have stopped.
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(box->isFirstResponder());
}
