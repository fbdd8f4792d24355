/*
 * Measures the exam and practice pages as drawn: positions, computed styles, focus and accessible
 * names, read by scripts run in the page. CannedExamHost answers the page's requests itself, so
 * question lengths, time limit and right answers are known and the expected numbers can be worked
 * out. A typical test opens the host, begins the attempt, lets the layout settle and then looks,
 * since positions read too early may belong to the previous state. The practice test reuses the
 * same questions with a different controller.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "exam/screens/ExamStartController.h"
#include "exam/screens/PractiseController.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/PageAlertBanner.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ExamPage;

// What the exam page shows on the window, read from the page's layout and computed styles:
// the primary action of each state in view at the window's size, a question's top below the
// sticky bar, no sideways jump between a short and a long question, no text selected by a
// double click on a button, no frame around a heading the page focused unless the keyboard is
// in use, controls that are off out of the Tab order, the current question on the answer
// card, the learner's own choice marked in a marked sheet, and a timer named in minutes.
namespace {

// Repetition makes the text tall enough to overflow the window; zero times gives an empty string.
QString longText(const QString &part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// A question with four fixed options. They carry no letters of their own: the page letters them by
// position, so the second is B. At 25 points each, the four questions make the paper's 100.
QVariantMap choice(const QString &id, const QString &content)
{
    return {{QStringLiteral("exercise_id"), id},
            {QStringLiteral("exercise_type"), 1},
            {QStringLiteral("content"), content},
            {QStringLiteral("score"), 25},
            {QStringLiteral("options"), QVariantList{QVariantMap{{QStringLiteral("content"), QStringLiteral("第一个选项")}},
                                                     QVariantMap{{QStringLiteral("content"), QStringLiteral("第二个选项")}},
                                                     QVariantMap{{QStringLiteral("content"), QStringLiteral("第三个选项")}},
                                                     QVariantMap{{QStringLiteral("content"), QStringLiteral("第四个选项")}}}}};
}

// An exam host whose service is the test's: the paper has a long description, the attempt
// two long questions and two short ones, an hour and a half minute long; the right answer
// of each is A.
class CannedExamHost final : public ExamStartController
{
public:
    // Set here so that the host can be opened at once; it is the same id that paper() reports.
    CannedExamHost() { setExamId(1); }

    // Overrides the whole request path, so no request of this page reaches the dev server. An
    // unknown path is answered with a 404 status, so the page is not left waiting. The reply is
    // queued with this host as the timer's context, which drops it if the host is destroyed first;
    // callback and answer are captured by value because the arguments are gone by then.
    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override
    {
        const QString path = message.value(QStringLiteral("path")).toString();
        QVariant answer;
        if (path == QLatin1String("examtask/paper/get"))
            answer = paper();
        else if (path == QLatin1String("examtask/attempt/start"))
            answer = attempt();
        else if (path == QLatin1String("examtask/paper/submit"))
            answer = result(message.value(QStringLiteral("param")).toMap().value(QStringLiteral("answers")).toMap());
        else
            answer = QVariantMap{{QStringLiteral("appcall_status"), 404}, {QStringLiteral("message"), QStringLiteral("没有")}};
        // Answered on a later turn, as the network answers.
        QTimer::singleShot(0, this, [callback, answer] { callback(answer); });
    }

    // Public and static because the practice test hands the same list to its own controller. The
    // order matters to the tests: the first two overflow the window, while the third and fourth
    // are short.
    static QVariantList questions()
    {
        const QString longStem = longText(QStringLiteral("这是一道题干很长的题目，需要认真阅读每一个字。"), 60);
        return {choice(QStringLiteral("q1"), QStringLiteral("开头一行。") + longStem),
                choice(QStringLiteral("q2"), QStringLiteral("第二题开头。") + longStem),
                choice(QStringLiteral("q3"), QStringLiteral("短题。")),
                choice(QStringLiteral("q4"), QStringLiteral("最后一题。"))};
    }

private:
    // The null attempt means that none is running, so the page opens on the instructions. The
    // description is repeated until those are taller than the window, which the test of the
    // primary actions relies on.
    static QVariantMap paper()
    {
        return {{QStringLiteral("examtask_id"), 1},
                {QStringLiteral("exam_name"), QStringLiteral("说明很长的考试")},
                {QStringLiteral("duration"), 3630},
                {QStringLiteral("total_score"), 100},
                {QStringLiteral("pass_score"), 60},
                {QStringLiteral("has_history"), 0},
                {QStringLiteral("total_count"), 3},
                {QStringLiteral("rest_count"), 3},
                {QStringLiteral("exercise_count"), 4},
                {QStringLiteral("single_choice_count"), 4},
                {QStringLiteral("description"), longText(QStringLiteral("考试前请认真阅读学习资料，考试过程中不要离开页面。"), 12)},
                {QStringLiteral("can_start"), true},
                {QStringLiteral("attempt"), QVariant()}};
    }
    // 3630 seconds is an hour and 30 seconds. The spare half minute lets a few seconds tick by
    // while the timer is still named 1小时.
    static QVariantMap attempt()
    {
        return {{QStringLiteral("attempt_id"), QStringLiteral("c-1")},
                {QStringLiteral("time_left"), 3630},
                {QStringLiteral("duration"), 3630},
                {QStringLiteral("questions"), questions()}};
    }
    // Marks the sheet against A for every question, 25 points each: three right make 75 and pass
    // the mark of 60, two make 50 and fail. A question left out reads as an empty string and so
    // counts as wrong. One of the three attempts is reported as used.
    static QVariantMap result(const QVariantMap &answers)
    {
        QVariantList rows;
        double score = 0;
        for (const QString &id : {QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q3"), QStringLiteral("q4")}) {
            const bool right = answers.value(id).toString() == QLatin1String("A");
            score += right ? 25 : 0;
            rows.append(QVariantMap{{QStringLiteral("exercise_id"), id},
                                    {QStringLiteral("right"), right},
                                    {QStringLiteral("answer"), QStringLiteral("A")},
                                    {QStringLiteral("my_answer"), answers.value(id)},
                                    {QStringLiteral("gained"), right ? 25 : 0}});
        }
        return {{QStringLiteral("score"), score},         {QStringLiteral("total_score"), 100},
                {QStringLiteral("pass_score"), 60},       {QStringLiteral("passed"), score >= 60},
                {QStringLiteral("best_score"), score},    {QStringLiteral("total_count"), 3},
                {QStringLiteral("rest_count"), 2},        {QStringLiteral("results"), rows}};
    }
};

// Where a node lies on the window: its box against the window's, from the page's layout.
const QString kBoxes = QStringLiteral(R"JS(
const box = (node) => { const r = node.getBoundingClientRect(); return {top: r.top, bottom: r.bottom, left: r.left, right: r.right, width: r.width, height: r.height}; };
const inView = (node) => { const r = node.getBoundingClientRect(); return r.width > 0 && r.height > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= window.innerHeight && r.right <= window.innerWidth; };
const button = (name) => Array.from(document.querySelectorAll('button')).find((b) => (b.getAttribute('aria-label') || b.textContent).trim() === name);
)JS");

class ExamPageLook : public PageTest
{
protected:
    // Returns with the instructions showing. The waits are EXPECTs, because a function that
    // returns a value cannot use ASSERT.
    CannedExamHost *openCanned()
    {
        auto *host = new CannedExamHost;
        open(host);
        EXPECT_TRUE(waitForKitPage(host->webView()));
        EXPECT_TRUE(waitForScreen(host->webView(), QStringLiteral("instructions")));
        return host;
    }
    // An ASSERT that fails here leaves this helper but not the calling test, which goes on with
    // the failure recorded.
    void begin(WebView *page)
    {
        ASSERT_TRUE(press(page, QStringLiteral("开始考试")));
        ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    }
    // Runs one expression with the helpers above in reach. They are declared inside a function, so
    // the next call can declare the same names again. button() matches the aria-label where there
    // is one, otherwise the text, and needs the exact name; inView() needs the whole box inside
    // the window and a size above zero, so a hidden node does not count.
    QVariant look(WebView *page, const QString &expression)
    {
        return runScript(page, QStringLiteral("(() => {") + kBoxes + QStringLiteral("return ") + expression + QStringLiteral(";})()"));
    }
    // Lets the page draw what it shows (what is read of its layout is laid out on asking).
    void settled(WebView *page)
    {
        // The condition is never true, so this simply spends its 100 ms; the script that follows
        // is one more round trip to the page.
        waitUntil([] { return false; }, 100);
        runScript(page, QStringLiteral("true"));
    }
    // Moves the page's clock on until `left` seconds are left, as its clock shows them.
    void moveClockTo(WebView *page, int left)
    {
        // Folds the shown digits in base 60, so it reads both forms: 59:29 is 59 × 60 + 29 = 3569,
        // and 1:00:30 is 3630. From 3569 to 300 it advances the clock by 3269 seconds, given in
        // milliseconds. The target must lie below the time shown, or the advance would be
        // negative.
        look(page, QStringLiteral("(() => { const now = document.querySelector('.exam-clock').textContent.split(':').map(Number)"
                                  ".reduce((total, part) => total * 60 + part, 0); LumoraKit.clock.advance((now - %1) * 1000); return now; })()")
                       .arg(left));
    }
};

} // namespace

// Visits instructions, attempt and result in turn. Each of the first two is first shown to be
// taller than the window, since a button's being in view says nothing about a page that fits
// anyway.
TEST_F(ExamPageLook, ThePrimaryActionOfEachStateIsInViewAtTheWindowsSize)
{
    WebView *page = openCanned()->webView();
    settled(page);
    // The phone's 375 × 667 points less the bars.
    EXPECT_EQ(look(page, QStringLiteral("window.innerWidth")).toInt(), 375);
    EXPECT_LE(look(page, QStringLiteral("window.innerHeight")).toInt(), 667 - 44);
    EXPECT_GT(look(page, QStringLiteral("document.scrollingElement.scrollHeight")).toInt(),
              look(page, QStringLiteral("window.innerHeight")).toInt())
        << "the instructions are longer than the window";
    // Not scrolled yet, so the button is in view as the page opens and not because something moved
    // it there.
    EXPECT_EQ(look(page, QStringLiteral("window.scrollY")).toInt(), 0);
    EXPECT_TRUE(look(page, QStringLiteral("inView(button('开始考试'))")).toBool())
        << look(page, QStringLiteral("JSON.stringify(box(button('开始考试'))) + ' in ' + window.innerHeight")).toString().toStdString();

    begin(page);
    settled(page);
    EXPECT_EQ(shownQuestion(page), 1);
    EXPECT_GT(look(page, QStringLiteral("document.scrollingElement.scrollHeight")).toInt(),
              look(page, QStringLiteral("window.innerHeight")).toInt())
        << "the first question is longer than the window";
    // On the first question the way on, the card and the hand-in must show together, although the
    // question itself runs past the window.
    for (const QString &name : {QStringLiteral("下一题"), QStringLiteral("答题卡"), QStringLiteral("交卷")})
        EXPECT_TRUE(look(page, QStringLiteral("inView(button(%1))").arg(literal(name))).toBool()) << name.toStdString();
    EXPECT_TRUE(look(page, QStringLiteral("button('下一题').classList.contains('kit-btn-primary')")).toBool());
    // Scrolled to the question's end, the way on is still in view.
    look(page, QStringLiteral("window.scrollTo(0, document.scrollingElement.scrollHeight)"));
    // Sticky parts are placed again after a scroll, so the layout is given time before it is
    // measured.
    settled(page);
    EXPECT_TRUE(look(page, QStringLiteral("inView(button('下一题'))")).toBool());

    // The result: 再考一次 and 完成 show without scrolling.
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(press(page, QStringLiteral("确定交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    settled(page);
    // Both must show at once, without a scroll in between.
    EXPECT_TRUE(look(page, QStringLiteral("inView(button('再考一次')) && inView(button('完成'))")).toBool());
}

// Practice takes its questions straight from the test and involves no exam service.
TEST_F(ExamPageLook, APracticesHandInIsInViewAndItsResultHeadingUnframedAfterAClick)
{
    auto *host = new PractiseController;
    host->setExercise_list(CannedExamHost::questions());
    open(host);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice")));
    settled(page);
    // All four questions stand on one page, over two windows high, so a button placed after the
    // last of them would be out of sight here.
    EXPECT_GT(look(page, QStringLiteral("document.scrollingElement.scrollHeight")).toInt(),
              2 * look(page, QStringLiteral("window.innerHeight")).toInt());
    EXPECT_TRUE(look(page, QStringLiteral("inView(button('提交'))")).toBool());
    ASSERT_TRUE(answer(page, 1, QStringLiteral("A")));
    // A click, not a key press: whether a focused heading is framed depends on which kind of input
    // was used last.
    ASSERT_TRUE(click(page, QStringLiteral("提交")));
    // The confirming button exists only in the dialog, so that has to be open before it is
    // clicked.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('dialog[open]')")));
    ASSERT_TRUE(click(page, QStringLiteral("确定提交")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice-result")));
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("H2 练习结果")));
    settled(page);
    EXPECT_EQ(look(page, QStringLiteral("getComputedStyle(document.activeElement).outlineStyle")).toString(), QStringLiteral("none"));
    EXPECT_TRUE(look(page, QStringLiteral("inView(button('重新练习'))")).toBool());
}

TEST_F(ExamPageLook, AQuestionStartsBelowTheStickyBar)
{
    WebView *page = openCanned()->webView();
    begin(page);
    settled(page);
    // Every question is in the document and all but one are hidden, so the one not hidden is
    // measured. Its legend must begin at or below the bar's lower edge and above the window's end.
    const auto legendBelowBar = [&] {
        return look(page, QStringLiteral(
            "(() => { const legend = Array.from(document.querySelectorAll('fieldset.kit-question')).find((f) => !f.hidden).querySelector('legend');"
            " const bar = document.querySelector('.exam-bar').getBoundingClientRect();"
            " const top = legend.getBoundingClientRect().top;"
            " return top >= bar.bottom && top < window.innerHeight; })()")).toBool();
    };
    EXPECT_TRUE(legendBelowBar());
    // Read to its end, on to the next long question: its first line shows under the bar.
    look(page, QStringLiteral("window.scrollTo(0, document.scrollingElement.scrollHeight)"));
    settled(page);
    // Pressed from the end of the page on purpose: if the old scroll position were kept, the next
    // long question would open somewhere in its middle.
    ASSERT_TRUE(click(page, QStringLiteral("下一题")));
    ASSERT_TRUE(waitUntil([&] { return shownQuestion(page) == 2; }));
    settled(page);
    EXPECT_TRUE(legendBelowBar()) << look(page, QStringLiteral("window.scrollY")).toInt();
    // The focus moves to the new question's legend, and moving the focus can itself scroll the
    // page, so both are checked together.
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第2题")));
    // And back from its end.
    look(page, QStringLiteral("window.scrollTo(0, document.scrollingElement.scrollHeight)"));
    settled(page);
    ASSERT_TRUE(click(page, QStringLiteral("上一题")));
    ASSERT_TRUE(waitUntil([&] { return shownQuestion(page) == 1; }));
    settled(page);
    EXPECT_TRUE(legendBelowBar());
    // A control the focus reaches is not left under the bar: from the way on, back by Tab
    // into the long question, its last choice shows between the bar and the way on.
    look(page, QStringLiteral("window.scrollTo(0, 0)"));
    focusPage(page);
    // At the top of the page the choices lie below the long stem, out of sight. Going on to the
    // card button and then back makes the browser scroll a choice into view, where the bar or the
    // footer could cover it.
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 答题卡")));
    ASSERT_TRUE(tabTo(page, QStringLiteral("INPUT radio"), true));
    settled(page);
    // The focused choice must fit between the bar's lower edge and the footer's upper edge, not
    // merely be inside the window.
    EXPECT_TRUE(look(page, QStringLiteral(
        "(() => { const r = document.activeElement.getBoundingClientRect();"
        " return r.top >= document.querySelector('.exam-bar').getBoundingClientRect().bottom"
        " && r.bottom <= document.querySelector('.exam-footer').getBoundingClientRect().top; })()")).toBool());
}

TEST_F(ExamPageLook, TheCardsDoNotMoveSidewaysBetweenAShortAndALongQuestion)
{
    WebView *page = openCanned()->webView();
    begin(page);
    settled(page);
    // Edges and width are rounded to whole pixels so that fractions do not count as movement. The
    // fourth value tells whether the page scrolls, because a scrollbar that comes and goes is what
    // could shift the cards.
    const auto widths = [&] {
        return look(page, QStringLiteral("[Math.round(document.querySelector('.exam-bar').getBoundingClientRect().right),"
                                         " Math.round(Array.from(document.querySelectorAll('fieldset.kit-question')).find((f) => !f.hidden).getBoundingClientRect().width),"
                                         " Math.round(document.querySelector('.exam-bar').getBoundingClientRect().left),"
                                         " document.scrollingElement.scrollHeight > window.innerHeight]")).toList();
    };
    const QVariantList longOne = widths();
    ASSERT_TRUE(longOne.value(3).toBool()) << "the long question scrolls";
    ASSERT_TRUE(press(page, QStringLiteral("答题卡")));
    // Reached through the card, as the next question is a long one too and would prove nothing.
    ASSERT_TRUE(press(page, QStringLiteral("第3题，未答")));
    ASSERT_TRUE(waitUntil([&] { return shownQuestion(page) == 3; }));
    settled(page);
    const QVariantList shortOne = widths();
    // One question must scroll and the other must not; with two alike, equal edges would mean
    // nothing.
    ASSERT_FALSE(shortOne.value(3).toBool()) << "the short question fits";
    // Leaves out the fourth value, which is meant to differ.
    EXPECT_EQ(shortOne.mid(0, 3), longOne.mid(0, 3)) << "the bar's right edge, the card's width, the bar's left edge";
}

TEST_F(ExamPageLook, ADoubleClickOnAButtonSelectsNoText)
{
    WebView *page = openCanned()->webView();
    begin(page);
    settled(page);
    EXPECT_EQ(look(page, QStringLiteral("getComputedStyle(button('答题卡')).userSelect")).toString(), QStringLiteral("none"));
    EXPECT_EQ(look(page, QStringLiteral("getComputedStyle(button('交卷')).userSelect")).toString(), QStringLiteral("none"));
    ASSERT_TRUE(doubleClick(page, QStringLiteral("下一题")));
    // A double click may count as one step or two, so question 2 or a later one is accepted. What
    // matters is the selection left behind.
    ASSERT_TRUE(waitUntil([&] { return shownQuestion(page) >= 2; }));
    settled(page);
    EXPECT_EQ(look(page, QStringLiteral("window.getSelection().toString()")).toString(), QString());
}

// Goes from page start to pointer, to keyboard and back to pointer, because the frame must follow
// the latest input and not the first one seen.
TEST_F(ExamPageLook, AHeadingThePageFocusesIsFramedOnlyWhileTheKeyboardIsUsed)
{
    WebView *page = openCanned()->webView();
    // A heading focused by the page at its start, and after a click: no frame.
    begin(page);
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第1题")));
    EXPECT_EQ(look(page, QStringLiteral("getComputedStyle(document.activeElement).outlineStyle")).toString(), QStringLiteral("none"));
    ASSERT_TRUE(click(page, QStringLiteral("下一题")));
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第2题")));
    settled(page);
    // The page notes the kind of input on its root element; this tells a wrong note apart from a
    // wrong style.
    EXPECT_EQ(look(page, QStringLiteral("document.documentElement.dataset.input")).toString(), QStringLiteral("pointer"));
    EXPECT_EQ(look(page, QStringLiteral("getComputedStyle(document.activeElement).outlineStyle")).toString(), QStringLiteral("none"));
    // Pressed by the keyboard, the question the focus goes to is framed.
    focusPage(page);
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 下一题")));
    key(page, Qt::Key_Space);
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第3题")));
    settled(page);
    // Any style but none will do; which one is drawn is not fixed here.
    EXPECT_NE(look(page, QStringLiteral("getComputedStyle(document.activeElement).outlineStyle")).toString(), QStringLiteral("none"));
    // The result's heading after a click on 交卷: no frame.
    ASSERT_TRUE(click(page, QStringLiteral("交卷")));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('dialog[open]')")));
    ASSERT_TRUE(click(page, QStringLiteral("确定交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    // The keyboard was used just before, so an unframed heading here shows that a click switches
    // the frame off again.
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("H1 考试结果")));
    settled(page);
    EXPECT_EQ(look(page, QStringLiteral("getComputedStyle(document.activeElement).outlineStyle")).toString(), QStringLiteral("none"));
    EXPECT_EQ(look(page, QStringLiteral("getComputedStyle(document.activeElement).outlineWidth")).toString(), QStringLiteral("0px"));
}

TEST_F(ExamPageLook, ControlsThatAreOffAreOutOfTheTabOrder)
{
    WebView *page = openCanned()->webView();
    begin(page);
    // The page sets this focus itself. Starting the Tab walk earlier could have the focus pulled
    // away midway.
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第1题")));
    EXPECT_TRUE(look(page, QStringLiteral("button('上一题').disabled && !button('下一题').disabled")).toBool());
    focusPage(page);
    // Round the page by Tab: 上一题 is never reached, 答题卡 is.
    QStringList reached;
    // Each step is recorded, even one that does not move the focus, so a failure prints the whole
    // route. Meeting 答题卡 shows that the walk got as far as the footer, which gives weight to 上一题
    // not being met.
    for (int i = 0; i < 14; ++i)
        reached << tabOnce(page).value_or(QStringLiteral("(the focus did not move)"));
    EXPECT_TRUE(reached.contains(QStringLiteral("BUTTON 答题卡"))) << reached.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(reached.contains(QStringLiteral("BUTTON 上一题"))) << reached.join(QLatin1Char('|')).toStdString();

    // On the last question 下一题 is off and 交卷 the primary action.
    ASSERT_TRUE(press(page, QStringLiteral("答题卡")));
    // The exact label of an unanswered question that is not the current one; the page is still on
    // the first.
    ASSERT_TRUE(press(page, QStringLiteral("第4题，未答")));
    ASSERT_TRUE(waitUntil([&] { return shownQuestion(page) == 4; }));
    EXPECT_TRUE(look(page, QStringLiteral("button('下一题').disabled && !button('上一题').disabled")).toBool());
    EXPECT_TRUE(look(page, QStringLiteral("button('交卷').classList.contains('kit-btn-primary')")).toBool());
    EXPECT_FALSE(tabTo(page, QStringLiteral("BUTTON 下一题"), false, 14));
}

// Moves to the third question and compares its button with its neighbour's, since both are
// unanswered and differ only in being current.
TEST_F(ExamPageLook, TheAnswerCardShowsTheCurrentQuestion)
{
    WebView *page = openCanned()->webView();
    begin(page);
    ASSERT_TRUE(press(page, QStringLiteral("下一题")));
    ASSERT_TRUE(press(page, QStringLiteral("下一题")));
    ASSERT_TRUE(waitUntil([&] { return shownQuestion(page) == 3; }));
    ASSERT_TRUE(press(page, QStringLiteral("答题卡")));
    settled(page);
    // Indexes run from 0, so names[2] is question 3. The dialog has buttons besides the four
    // questions, hence at least four.
    const QStringList names = buttonNames(page);
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names[2], QStringLiteral("第3题，未答，当前题"));
    EXPECT_EQ(names[1], QStringLiteral("第2题，未答"));
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("当前第3题")));
    // Drawn apart from the others: a ring and a weight of its own.
    const QVariantList styles = look(page, QStringLiteral(
        "Array.from(document.querySelectorAll('dialog[open] .exam-card-grid button')).map((b) => { const s = getComputedStyle(b);"
        " return s.boxShadow + '|' + s.fontWeight + '|' + s.textDecorationLine; })")).toList();
    // Each entry is shadow, weight and decoration joined by bars. The shadow comes first, so an
    // entry beginning "none|" has no ring: question 2 must begin so and question 3 must not.
    ASSERT_EQ(styles.size(), 4);
    EXPECT_NE(styles[2], styles[1]);
    EXPECT_TRUE(styles[1].toString().startsWith(QStringLiteral("none|")));
    EXPECT_FALSE(styles[2].toString().startsWith(QStringLiteral("none|")));
    // The same button is marked for assistive technology through aria-current, and it must be
    // visible without scrolling the card.
    EXPECT_TRUE(look(page, QStringLiteral("inView(document.querySelector('dialog[open] [aria-current=step]'))")).toBool());
}

// Covers the three cases a marked sheet can show: a wrong choice, a right one and none.
TEST_F(ExamPageLook, TheMarkedSheetShowsTheLearnersOwnChoice)
{
    WebView *page = openCanned()->webView();
    begin(page);
    // Wrong on the first (B), right on the second (A); the rest left.
    ASSERT_TRUE(answer(page, 1, QStringLiteral("B")));
    ASSERT_TRUE(press(page, QStringLiteral("下一题")));
    ASSERT_TRUE(answer(page, 2, QStringLiteral("A")));
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(press(page, QStringLiteral("确定交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    settled(page);
    // Each chosen option carries a badge that shows and is read with the option.
    const QVariantList marks = look(page, QStringLiteral(
        "Array.from(document.querySelectorAll('fieldset.kit-question')).slice(0, 3).map((q) =>"
        " Array.from(q.querySelectorAll('.kit-option')).filter((row) => Array.from(row.querySelectorAll('.kit-option-badge'))"
        "   .some((b) => b.innerText.includes('你的选择') && b.getBoundingClientRect().width > 0 && getComputedStyle(b).backgroundColor !== 'rgba(0, 0, 0, 0)'))"
        "  .map((row) => row.dataset.letter + ':' + row.querySelector('label').innerText.replace(/\\s+/g, '')))")).toList();
    // One list for each of the first three questions, holding the options with a visible 你的选择
    // badge as letter, colon and label text without spaces. The wrong B on question 1 gives an
    // entry beginning "B:B.第二个选项". A badge counts only when it has a width and a background that
    // is not transparent.
    ASSERT_EQ(marks.size(), 3);
    // Exactly one option may be marked, and the size is asserted because the next lines index the
    // list.
    ASSERT_EQ(marks[0].toList().size(), 1);
    EXPECT_TRUE(marks[0].toList()[0].toString().startsWith(QStringLiteral("B:B.第二个选项")));
    EXPECT_TRUE(marks[0].toList()[0].toString().contains(QStringLiteral("你的选择")));
    ASSERT_EQ(marks[1].toList().size(), 1) << "a right choice is the learner's too";
    // A right choice carries both badges, so the mark for the right answer must not replace the
    // learner's own.
    EXPECT_TRUE(marks[1].toList()[0].toString().contains(QStringLiteral("正确答案")));
    EXPECT_TRUE(marks[1].toList()[0].toString().contains(QStringLiteral("你的选择")));
    EXPECT_TRUE(marks[2].toList().isEmpty()) << "nothing chosen, nothing marked";
    // The row of a choice is marked beyond the faint control: a bar down its side.
    EXPECT_NE(look(page, QStringLiteral("getComputedStyle(document.querySelector('.kit-option.is-mine')).boxShadow")).toString(),
              QStringLiteral("none"));
}

// The name a screen reader hears changes by the minute while the digits tick by the second. The
// page's clock is moved by script, so an hour passes without waiting for it.
TEST_F(ExamPageLook, TheTimerIsNamedInMinutesAndItsSecondsAreNotRead)
{
    CannedExamHost *host = openCanned();
    WebView *page = host->webView();
    begin(page);
    const auto name = [&] {
        return look(page, QStringLiteral("document.querySelector('[role=timer]').getAttribute('aria-label')")).toString();
    };
    // An hour and 30 seconds are left at the start: the name drops the seconds and does not round
    // up.
    EXPECT_EQ(name(), QStringLiteral("剩余时间 1小时"));
    EXPECT_EQ(look(page, QStringLiteral("document.querySelector('[role=timer]').getAttribute('aria-live')")).toString(),
              QStringLiteral("off"));
    EXPECT_EQ(look(page, QStringLiteral("document.querySelector('.exam-clock').closest('[aria-hidden=true]') !== null")).toBool(), true)
        << "the ticking digits are hidden from screen readers";
    // Seconds pass: the shown clock ticks, the name stays.
    look(page, QStringLiteral("(window.nameChanges = 0, new MutationObserver(() => window.nameChanges++)"
                              ".observe(document.querySelector('[role=timer]'), {attributes: true, attributeFilter: ['aria-label']}), true)"));
    // The observer set just above counts changes to the name. Its call returns nothing, so the
    // script ends in true to have a value.
    const QString before = look(page, QStringLiteral("document.querySelector('.exam-clock').textContent")).toString();
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelector('.exam-clock').textContent !== %1").arg(literal(before)), 3000));
    // With the wait for a tick, up to 3 seconds, a few seconds pass in all, well inside the half
    // minute above the hour. The name has no reason to change yet.
    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(look(page, QStringLiteral("window.nameChanges")).toInt(), 0);
    EXPECT_EQ(name(), QStringLiteral("剩余时间 1小时"));
    // A minute on: the name follows.
    look(page, QStringLiteral("LumoraKit.clock.advance(61 * 1000)"));
    // 3630 less 61 is 3569 seconds at most, which is 59 full minutes.
    EXPECT_EQ(name(), QStringLiteral("剩余时间 59分"));
    moveClockTo(page, 300);
    EXPECT_EQ(name(), QStringLiteral("剩余时间 5分"));
    // Joined, the list equals this one text, so the warning was given once and no other came
    // before it, though the clock jumped over most of the hour.
    EXPECT_EQ(look(page, QStringLiteral("LumoraKit.alerted.join('|')")).toString(), QStringLiteral("考试剩余时间5分钟"));
    // The banner pointer is tested first, because it may still be null while the alert is on its
    // way from the page to the host.
    ASSERT_TRUE(waitUntil([&] { return host->alertBanner() && host->alertBanner()->text() == QStringLiteral("考试剩余时间5分钟"); }));
    EXPECT_FALSE(host->alertBanner()->isHidden());
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(host->alertBanner());
    // Qt returns null for an object without an accessible interface, and the next lines
    // dereference it.
    ASSERT_TRUE(told);
    EXPECT_EQ(told->role(), QAccessible::AlertMessage) << "told as an alert";
    EXPECT_EQ(told->text(QAccessible::Name), QStringLiteral("考试剩余时间5分钟"));
    moveClockTo(page, 10);
    // Ten seconds make zero full minutes, which is worded as less than one and not as 0分.
    EXPECT_EQ(name(), QStringLiteral("剩余时间 不到1分钟"));
}
