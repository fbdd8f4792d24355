/*
 * Drives the exam page in its web view through the host controllers and checks what the learner
 * sees against what the development server received and scored. A typical run opens a host, waits
 * for a named screen, starts an attempt, enters answers and hands them in, then compares the
 * page's text with the last request body and the server's own records. Buttons are pressed by
 * their visible label and state is read back by scripts run in the page, so wording, class names
 * and screen names are part of what is tested. Page, host and server move at their own pace, so
 * most steps wait for a condition before the next one relies on it. Some tests also shift the
 * server's clock or make one request path fail, and those settings hold for the requests that
 * follow.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "course/data/records/CourseModel.h"
#include "core/config/AppConfig.h"
#include "endpoints/ExamDevState.h"
#include "endpoints/ExamQuestion.h"
#include "endpoints/QuestionSamples.h"
#include "exam/screens/ExamHistoryController.h"
#include "exam/screens/ExamNotifications.h"
#include "exam/screens/ExamStartController.h"
#include "exam/screens/ExamViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/PageAlertBanner.h"
#include "toolkit/html5/PageStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ExamPage;

// Exams sat in the shipped exam page against the development back end: the page shows what
// the server scores and keeps the learner's answers until a submission is taken.
namespace {

// An answer the server marks right, as the learner enters it.
QVariant rightAnswer(const ExamQuestion &question)
{
    // The result's shape follows the kind of question: a list with one entry per blank for a
    // completion, plain text for the others. The same value is used to enter an answer and to
    // compare with what the page shows later.
    switch (question.kind) {
    case ExamQuestion::Kind::Completion: {
        QVariantList blanks;
        // A blank may list several accepted wordings parted by '|', and the first is taken: "甲|乙"
        // is entered as "甲".
        for (const QJsonValue &blank : question.answer.toArray())
            blanks.append(blank.toString().section(QLatin1Char('|'), 0, 0));
        return blanks;
    }
    case ExamQuestion::Kind::ShortAnswer:
        // Joining all the key words puts every one of them into the answer, so the score does not
        // hang on which of them the server looks for.
        return question.keyWords.join(QStringLiteral("，"));
    default:
        return question.answer.toString();
    }
}

// An answer the server marks wrong.
QVariant wrongAnswer(const ExamQuestion &question)
{
    // The default branch serves the choice kinds and judgement, where the wrong answer has to be
    // an option the learner can really pick.
    switch (question.kind) {
    case ExamQuestion::Kind::Completion:
        // The list has one entry however many blanks the question has; the further blanks are left
        // out.
        return QVariantList{QStringLiteral("不知道")};
    case ExamQuestion::Kind::ShortAnswer:
        return QStringLiteral("不知道");
    default:
        // The letter must differ from the right one: "B" turns into "A", while "A", "C" or a
        // multiple answer such as "AB" turns into "B".
        return question.answer.toString() == QStringLiteral("B") ? QStringLiteral("A") : QStringLiteral("B");
    }
}

// The answers the page sent with its last submission of the path.
QJsonObject sentAnswers(const DevServer &server, const QString &path)
{
    // Only the latest request of the path is looked at, so a test that compares two submissions
    // must read the first before it causes the second. With no request, or a body that isn't a
    // JSON object, the result is an empty object, and the caller's checks on its members fail
    // instead of crashing.
    const DevServer::Received *request = server.lastReceived(QStringLiteral("training"), path);
    return request ? QJsonDocument::fromJson(request->body).object() : QJsonObject();
}

// Adds to the page fixture what an exam needs: opening a host by exam id, reading the facts, the
// progress and the kept records, and starting an attempt. The server's clock offset is the one
// setting it puts back itself.
class ExamSitting : public PageTest
{
protected:
    // GoogleTest runs this after a failed ASSERT too, so an offset set halfway through a test is
    // always put back. The base comes last because the reset still needs the server.
    void TearDown() override
    {
        ExamDevState::of(server()).clockOffsetSeconds = 0;
        PageTest::TearDown();
    }

    // The id is set before the host is opened, as the page loads with it. The wait is an EXPECT
    // because GoogleTest's ASSERT macros only work in functions returning void; on a timeout the
    // host is still returned and the caller's next wait fails. The pointer is handed to open() and
    // isn't deleted here, so callers don't use it after closing the host.
    ExamStartController *openExam(qint64 id)
    {
        auto *host = new ExamStartController;
        host->setExamId(id);
        open(host);
        EXPECT_TRUE(waitForKitPage(host->webView()));
        return host;
    }

    // The attempts' records the host keeps for the page in the user's folder.
    QStringList keptAttempts(WebView *)
    {
        // Reads the store on disk and not the page, which is why the view goes unused. No store
        // gives the same empty list as a store without records.
        const std::optional<PageStore> store = PageStore::forUser(*user, QStringLiteral("train/exam"));
        return store ? store->keys(QStringLiteral("exam/")) : QStringList();
    }

    // The facts the page lists: term → value.
    QVariantMap factsOf(WebView *page)
    {
        // Each row becomes a pair of its dt and dd text, and the pairs become one object that
        // arrives here as a map. A term that isn't on the page gives an invalid QVariant, which
        // reads as an empty string in the comparisons.
        return runScript(page, QStringLiteral("Object.fromEntries(Array.from(document.querySelectorAll('.kit-facts > div'))"
                                              ".map((row) => [row.querySelector('dt').innerText, row.querySelector('dd').innerText]))"))
            .toMap();
    }

    // "第N题/共M题" of the attempt.
    QString progressOf(WebView *page)
    {
        // The empty object stands in for a missing element, so a screen without progress gives an
        // empty string and not a script error.
        return runScript(page, QStringLiteral("(document.querySelector('.exam-progress') || {}).innerText || ''")).toString();
    }

    bool dialogOpen(WebView *page)
    {
        return runScript(page, QStringLiteral("!!document.querySelector('dialog[open]')")).toBool();
    }

    // Presses 开始考试 and waits for the attempt.
    void begin(WebView *page)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // and fails at its next own step, so the first failure reported is the one to look at.
        ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
        ASSERT_TRUE(press(page, QStringLiteral("开始考试")));
        ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    }
};

} // namespace

TEST_F(ExamSitting, AnExamIsSatScoredByTheServerAndReviewed)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3001);
    // The answer card is used below to jump to question 5, so a shorter paper could not carry this
    // test.
    ASSERT_GE(paper.size(), 5);
    auto *host = openExam(3001);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("安全生产月度考试")));
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/get")), 1) << "the page read the paper its host asked for";
    // Taken before the submission, since the later checks compare with this count less one.
    const qint64 restBefore = ExamDevState::of(server()).exams.value(ExamDevState::keyOf(10001, 3001)).restCount;
    // With no attempts left the page offers no 开始考试 and nothing below could run.
    ASSERT_GT(restBefore, 0);
    const QVariantMap facts = factsOf(page);
    EXPECT_EQ(facts.value(QStringLiteral("考试时长")).toString(), QStringLiteral("90分钟")) << "90 minutes and 30 seconds, as the detail counts them";
    EXPECT_EQ(facts.value(QStringLiteral("及格分")).toString(), QStringLiteral("60分"));
    EXPECT_EQ(facts.value(QStringLiteral("总分")).toString(), QStringLiteral("100分"));
    EXPECT_EQ(facts.value(QStringLiteral("考试次数")).toString(), QStringLiteral("可考3次，还剩%1次").arg(restBefore));
    EXPECT_EQ(facts.value(QStringLiteral("题目数量")).toString(), QStringLiteral("共%1题").arg(paper.size()));
    // These counts are written out, 10 + 5 + 5 + 3 + 2 = 25, while the total above comes from the
    // paper itself. A change to the sample paper has to be carried over to this line by hand.
    EXPECT_EQ(facts.value(QStringLiteral("题型")).toString(), QStringLiteral("单选题10题、多选题5题、判断题5题、填空题3题、简答题2题"));
    ASSERT_TRUE(waitUntil([&] { return !host->ifLockBackButton(); })) << "no attempt runs yet";

    // A second press while the start is on its way is ignored.
    ASSERT_TRUE(runScript(page, QStringLiteral("(() => { const start = Array.from(document.querySelectorAll('button'))"
                                               ".find((b) => b.textContent === '开始考试'); start.click(); start.click(); return true; })()"))
                    .toBool());
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    // Both clicks ran within one script, so no reply could be handled between them. A count of one
    // therefore shows that the second click sent nothing.
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/attempt/start")), 1);
    ASSERT_TRUE(waitUntil([&] { return host->ifLockBackButton(); })) << "locked while the attempt runs";
    EXPECT_EQ(progressOf(page), QStringLiteral("第1题/共%1题").arg(paper.size()));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("剩余时间")));
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第1题")));
    EXPECT_EQ(shownQuestion(page), 1);

    // The first right, the second wrong; the answer card says which are answered.
    ASSERT_TRUE(answer(page, 1, rightAnswer(paper[0])));
    ASSERT_TRUE(press(page, QStringLiteral("下一题")));
    EXPECT_EQ(progressOf(page), QStringLiteral("第2题/共%1题").arg(paper.size()));
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第2题")));
    ASSERT_TRUE(answer(page, 2, wrongAnswer(paper[1])));
    // Two answers have been entered by now and there is still one record: the store holds one per
    // attempt, not one per question.
    EXPECT_TRUE(waitUntil([&] { return keptAttempts(page).size() == 1; })) << "kept from the first answer on";
    ASSERT_TRUE(press(page, QStringLiteral("答题卡")));
    ASSERT_TRUE(dialogOpen(page));
    // Answers still on their way to the disk are not yet called answered.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!/正在保存/.test(document.querySelector('dialog[open]').innerText)")));
    const QStringList card = buttonNames(page);
    // With the card open the list holds a button for each question and 关闭 at the end: 26 names for
    // a paper of 25.
    ASSERT_EQ(card.size(), paper.size() + 1);
    EXPECT_EQ(card[0], QStringLiteral("第1题，已答"));
    EXPECT_EQ(card[1], QStringLiteral("第2题，已答，当前题"));
    EXPECT_EQ(card[2], QStringLiteral("第3题，未答"));
    EXPECT_EQ(card.last(), QStringLiteral("关闭"));
    // Answered means filled in, not right: the wrong second answer counts as well, leaving 23 of
    // 25 open.
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("已答2题，未答%1题").arg(paper.size() - 2)));
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("BUTTON 第2题，已答"))) << "the card opens on the current question";
    ASSERT_TRUE(press(page, QStringLiteral("第5题，未答")));
    EXPECT_FALSE(dialogOpen(page));
    EXPECT_EQ(progressOf(page), QStringLiteral("第5题/共%1题").arg(paper.size()));
    EXPECT_EQ(shownQuestion(page), 5);

    // Unanswered questions: the page asks; 继续答题 keeps the attempt.
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(dialogOpen(page));
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("还有%1题未作答，确定交卷吗？").arg(paper.size() - 2)));
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("BUTTON 继续答题")));
    ASSERT_TRUE(press(page, QStringLiteral("继续答题")));
    EXPECT_FALSE(dialogOpen(page));
    EXPECT_EQ(screenOf(page), QStringLiteral("attempt"));
    // Checked after the dialog was declined, so asking alone must not have sent anything.
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/submit")), 0);

    // 确定交卷: the server scores what was sent.
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(press(page, QStringLiteral("确定交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    const QJsonObject sent = sentAnswers(server(), QStringLiteral("examtask/paper/submit"));
    EXPECT_EQ(sent.value(QStringLiteral("examtask_id")).toInteger(), 3001);
    EXPECT_TRUE(sent.value(QStringLiteral("attempt_id")).toString().startsWith(QStringLiteral("a-")));
    const QJsonObject answers = sent.value(QStringLiteral("answers")).toObject();
    // Only answered questions are sent; the others are absent rather than empty. QJsonObject
    // returns its keys sorted, so this comparison also needs the ids of the sample paper to sort
    // in paper order.
    EXPECT_EQ(answers.keys(), (QStringList{paper[0].id, paper[1].id}));
    // The first answer is right, the second wrong and the rest blank, so the first question's
    // score is the whole result.
    const double expected = paper[0].score;
    const ExamDevState::Progress after = ExamDevState::of(server()).exams.value(ExamDevState::keyOf(10001, 3001));
    EXPECT_EQ(after.restCount, restBefore - 1) << "the attempts left drop at the server";
    EXPECT_EQ(after.sheet.value(QStringLiteral("score")).toDouble(), expected);
    const QString result = shownText(page);
    EXPECT_TRUE(result.contains(QStringLiteral("考试结果")));
    // QString::number writes a whole double without decimals, so a score of 4.0 is looked for as
    // "4分".
    EXPECT_TRUE(result.contains(QString::number(expected) + QStringLiteral("分"))) << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("未通过")));
    EXPECT_TRUE(result.contains(QStringLiteral("还剩%1次").arg(restBefore - 1)));
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("H1 考试结果")));
    EXPECT_TRUE(waitUntil([&] { return keptAttempts(page).isEmpty(); })) << "the submission was taken";
    ASSERT_TRUE(waitUntil([&] { return !host->ifLockBackButton(); }));
    // The button must match the attempts left in both directions: with 3 before, 2 remain and it
    // is offered; with 1 before, none remain and it must be gone.
    EXPECT_EQ(hasButton(page, QStringLiteral("再考一次")), restBefore - 1 > 0);
    EXPECT_FALSE(hasButton(page, QStringLiteral("评价课程"))) << "a course exam's";
    const QVariantList verdicts = runScript(page, QStringLiteral(
        "Array.from(document.querySelectorAll('.kit-question-result')).slice(0, 3).map((r) => r.innerText)")).toList();
    // The first three results cover the three outcomes: right, wrong and unanswered.
    ASSERT_EQ(verdicts.size(), 3);
    EXPECT_TRUE(verdicts[0].toString().contains(QStringLiteral("回答正确")));
    EXPECT_TRUE(verdicts[1].toString().contains(QStringLiteral("回答错误")));
    EXPECT_TRUE(verdicts[1].toString().contains(QStringLiteral("正确答案：")));
    EXPECT_TRUE(verdicts[2].toString().contains(QStringLiteral("你的答案：未作答")));

    // 完成 leaves; the review shows the same sheet, read only.
    ASSERT_TRUE(press(page, QStringLiteral("完成")));
    // Leaving takes the exam's host off the stack, so host and page aren't used from here on; the
    // review brings its own view.
    ASSERT_TRUE(waitUntil([&] { return depth() == 1; }));
    auto *review = new ExamHistoryController;
    review->setExamId(3001);
    open(review);
    ASSERT_TRUE(waitForScreen(review->webView(), QStringLiteral("review")));
    const QString sheet = shownText(review->webView());
    EXPECT_TRUE(sheet.contains(QStringLiteral("答卷回顾")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("安全生产月度考试")));
    EXPECT_TRUE(sheet.contains(QString::number(expected) + QStringLiteral("分")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("交卷时间")));
    EXPECT_EQ(runScript(review->webView(), QStringLiteral("document.querySelectorAll('fieldset.kit-question').length")).toInt(),
              paper.size());
    EXPECT_EQ(answerShown(review->webView(), 1), rightAnswer(paper[0]));
    // The learner's own choice is marked beyond its faint control, for the eye and for a reader.
    EXPECT_TRUE(runScript(review->webView(), QStringLiteral(
        "Array.from(document.querySelector('fieldset.kit-question[data-number=\"1\"]').querySelectorAll('.kit-option'))"
        ".filter((row) => row.querySelector('input').checked)"
        ".every((row) => row.classList.contains('is-mine') && row.querySelector('label').innerText.includes('你的选择')"
        " && row.querySelector('.is-mine-badge').getBoundingClientRect().width > 0)")).toBool());
    // Its heading has the focus the page gave it, drawn without a frame.
    EXPECT_TRUE(waitForFocus(review->webView(), QStringLiteral("H1 答卷回顾")));
    // The script reads the style of whichever element has the focus, so it only speaks of the
    // heading once the wait above has passed.
    EXPECT_EQ(runScript(review->webView(), QStringLiteral("getComputedStyle(document.activeElement).outlineStyle")).toString(),
              QStringLiteral("none"));
    // Choices are blocked by disabled, text fields may also be read-only, so either one satisfies
    // the check.
    EXPECT_TRUE(runScript(review->webView(), QStringLiteral(
        "Array.from(document.querySelectorAll('fieldset input')).every((i) => i.disabled || i.readOnly)")).toBool());
    EXPECT_FALSE(hasButton(review->webView(), QStringLiteral("交卷")));
    // The paper's pictures come from the service's web address.
    EXPECT_TRUE(waitForScript(review->webView(), QStringLiteral(
        "document.images.length > 0 && Array.from(document.images).every((i) => i.complete && i.naturalWidth > 0"
        " && i.src.startsWith('http://127.0.0.1:'))")));
}

TEST_F(ExamSitting, ACoursePassIsToldToTheCourseListAndTheEvaluationKeepsThePage)
{
    // A course's paper is found by the course id, and the host below is given the course itself in
    // place of an exam id.
    const QList<ExamQuestion> paper = QuestionSamples::coursePaper(115);
    auto course = CourseModel::create();
    course->course_id = 115;
    auto *host = new ExamViewController;
    host->setCourse(course);
    QList<Notification> seen;
    // The handler appends to seen by reference, so the list must outlive the observation. The
    // receiver is declared after it and is therefore destroyed first. Observing starts before the
    // host opens, so no notice can be missed.
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, H5ExamPassedNotification,
                                                 [&](const Notification &notice) { seen.append(notice); });
    open(host);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
    // The types are checked, not only the values: an id passed to the page as "115" would report
    // string here.
    EXPECT_EQ(runScript(page, QStringLiteral("typeof LumoraKit.page.startData.course_id + ' ' + typeof LumoraKit.page.startData.is_practice")).toString(),
              QStringLiteral("number boolean"));
    const QVariantMap facts = factsOf(page);
    EXPECT_EQ(facts.value(QStringLiteral("考试次数")).toString(), QStringLiteral("不限次数"));
    EXPECT_EQ(facts.value(QStringLiteral("考试时长")).toString(), QStringLiteral("60分钟"));
    // In the query the flag is the text "0"; in the submission further down it is a JSON boolean.
    EXPECT_EQ(lastQuery(QStringLiteral("exam/paper/get")).queryItemValue(QStringLiteral("is_practice")), QStringLiteral("0"));
    EXPECT_EQ(trainingCount(QStringLiteral("exam/paper/get")), 1) << "the page read the paper its host asked for";
    ASSERT_TRUE(press(page, QStringLiteral("开始考试")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));

    // Every question right, moving on with 下一题; all answered, 交卷 asks nothing.
    for (int n = 1; n <= paper.size(); ++n) {
        // Question numbers start at 1 and the paper's index at 0, so question 1 takes paper[0].
        // This check also proves that 下一题 moved the page before the next answer is entered.
        ASSERT_EQ(shownQuestion(page), n);
        ASSERT_TRUE(answer(page, n, rightAnswer(paper[n - 1])));
        // The last question is left without 下一题, as there is nothing to move on to.
        if (n < paper.size()) {
            ASSERT_TRUE(press(page, QStringLiteral("下一题")));
        }
    }
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    const QJsonObject sent = sentAnswers(server(), QStringLiteral("exam/paper/submit"));
    EXPECT_EQ(sent.value(QStringLiteral("course_id")).toInteger(), 115);
    // Comparing with a JSON false also fails when the member is missing or is 0; toBool() would
    // turn both into false and hide the difference.
    EXPECT_EQ(sent.value(QStringLiteral("is_practice")), QJsonValue(false));
    EXPECT_EQ(sent.value(QStringLiteral("answers")).toObject().size(), paper.size());
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("100分")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("考试通过")));

    // The server's answer goes to the course list.
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].userInfo.value(QStringLiteral("passed")), QVariant(true));
    EXPECT_EQ(seen[0].userInfo.value(QStringLiteral("score")).toDouble(), 100);
    // The notice must speak of the attempt that was just handed in, so its id is matched with the
    // one in the request body.
    EXPECT_EQ(seen[0].userInfo.value(QStringLiteral("attempt_id")).toString(), sent.value(QStringLiteral("attempt_id")).toString());

    // The evaluation composer over the page, and back: the result is still there.
    const int papers = trainingCount(QStringLiteral("exam/paper/get"));
    ASSERT_TRUE(press(page, QStringLiteral("评价课程")));
    // Depth 1 is what lies under the exam and 2 is the exam's host, so 3 means the composer is on
    // top.
    ASSERT_TRUE(waitUntil([&] { return depth() == 3; }));
    stage->settle();
    closeTop();
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(screenOf(page), QStringLiteral("result"));
    EXPECT_EQ(trainingCount(QStringLiteral("exam/paper/get")), papers);
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("考试通过")));

    // Attempts are unlimited: another one starts and locks again.
    ASSERT_TRUE(press(page, QStringLiteral("再考一次")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    ASSERT_TRUE(waitUntil([&] { return host->ifLockBackButton(); }));
    EXPECT_EQ(answerShown(page, 1).toString(), QString()) << "a new attempt starts empty";
}

TEST_F(ExamSitting, AtZeroThePageSubmitsByItselfAfterReadingTheTimeOut)
{
    // The exam runs 5430 seconds. The page's clock is moved on in three steps, 5130, 240 and 60
    // seconds, to stop at five minutes, at one minute and at zero.
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3008);
    auto *host = openExam(3008);
    WebView *page = host->webView();
    begin(page);
    ASSERT_TRUE(answer(page, 1, rightAnswer(paper[0])));
    // The ARIA timer role isn't a live region by default, so a screen reader stays silent while
    // the digits change. The marks that should be heard are announced separately.
    EXPECT_TRUE(runScript(page, QStringLiteral("document.querySelector('.exam-timer').getAttribute('role')")).toString()
                == QStringLiteral("timer"));
    // Joining all the announcements so far lets one comparison check their number, their order and
    // their wording.
    const auto announced = [&] { return runScript(page, QStringLiteral("LumoraKit.announced.join('|')")).toString(); };
    EXPECT_EQ(announced(), QString()) << "the time is not read out every second";

    // 90:30 → 5:00 left.
    runScript(page, QStringLiteral("LumoraKit.clock.advance((5430 - 300) * 1000); true"));
    // Moves only the page's clock; the server's offset stays at zero throughout this test.
    EXPECT_TRUE(waitForScript(page, QStringLiteral("document.querySelector('.exam-clock').innerText === '05:00'")));
    EXPECT_EQ(announced(), QStringLiteral("考试剩余时间5分钟"));
    // Told by the host, over the page, as an alert.
    ASSERT_TRUE(waitUntil([&] { return host->alertBanner() && host->alertBanner()->text() == QStringLiteral("考试剩余时间5分钟"); }));
    // isHidden() asks about the banner itself, whereas isVisible() would also be false if a widget
    // above it were not shown.
    EXPECT_FALSE(host->alertBanner()->isHidden());
    runScript(page, QStringLiteral("LumoraKit.clock.advance(240 * 1000); true"));
    // The first announcement is still in the list, so this also proves that neither mark was
    // announced twice.
    EXPECT_EQ(announced(), QStringLiteral("考试剩余时间5分钟|考试剩余时间1分钟"));

    // A dialog open at zero goes; what was answered is sent.
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(dialogOpen(page));
    // The last 60 seconds run out with the question still open. Nobody presses 确定交卷, so the
    // submission that follows is the page's own.
    runScript(page, QStringLiteral("LumoraKit.clock.advance(60 * 1000); true"));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    EXPECT_FALSE(dialogOpen(page));
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/submit")), 1);
    const QJsonObject sent = sentAnswers(server(), QStringLiteral("examtask/paper/submit"));
    EXPECT_EQ(sent.value(QStringLiteral("answers")).toObject().keys(), QStringList{paper[0].id});
    // The three steps add up to the full time: 5130 + 240 + 60 = 5430 seconds.
    EXPECT_EQ(sent.value(QStringLiteral("time_spend")).toInteger(), 5430);
    EXPECT_TRUE(announced().contains(QStringLiteral("考试时间到")));
    ASSERT_TRUE(waitUntil([&] { return !host->ifLockBackButton(); }));
}

TEST_F(ExamSitting, AFailedSubmissionKeepsTheAnswersUntilItIsSentAgain)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3009);
    auto *host = openExam(3009);
    WebView *page = host->webView();
    begin(page);
    // Each round ends with 下一题, so the paper needs at least four questions and the attempt is left
    // on the fourth.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(answer(page, n, rightAnswer(paper[n - 1])));
        ASSERT_TRUE(press(page, QStringLiteral("下一题")));
    }

    // The fault is tied to the submission's path and set only now, so loading the paper and
    // starting the attempt were not touched by it.
    faults().setFault(QStringLiteral("examtask/paper/submit"), CourseDevData::FaultKind::ServerError);
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(press(page, QStringLiteral("确定交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("submit-failed")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("交卷失败")));
    EXPECT_TRUE(hasButton(page, QStringLiteral("重新提交")));
    EXPECT_TRUE(waitUntil([&] { return keptAttempts(page).size() == 1; }));
    EXPECT_TRUE(host->ifLockBackButton()) << "the attempt still runs";
    // Kept here because the second submission will replace it as the last one received.
    const QJsonObject first = sentAnswers(server(), QStringLiteral("examtask/paper/submit"));

    faults().clearFaults();
    ASSERT_TRUE(press(page, QStringLiteral("重新提交")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    // The refused request counts too: one failed and one taken make two.
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/submit")), 2);
    const QJsonObject second = sentAnswers(server(), QStringLiteral("examtask/paper/submit"));
    EXPECT_EQ(second.value(QStringLiteral("answers")), first.value(QStringLiteral("answers")));
    // The same attempt id shows that the page sent the running attempt again and did not begin
    // another.
    EXPECT_EQ(second.value(QStringLiteral("attempt_id")), first.value(QStringLiteral("attempt_id")));
    EXPECT_EQ(second.value(QStringLiteral("answers")).toObject().size(), 3);
    EXPECT_TRUE(waitUntil([&] { return keptAttempts(page).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !host->ifLockBackButton(); }));
}

TEST_F(ExamSitting, AnAttemptResumesAfterARestartAndIsSubmittedOnceItsTimeIsOver)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3010);
    auto *first = openExam(3010);
    begin(first->webView());
    ASSERT_TRUE(answer(first->webView(), 1, rightAnswer(paper[0])));
    ASSERT_TRUE(press(first->webView(), QStringLiteral("下一题")));
    ASSERT_TRUE(answer(first->webView(), 2, rightAnswer(paper[1])));
    ASSERT_TRUE(press(first->webView(), QStringLiteral("下一题")));
    ASSERT_EQ(progressOf(first->webView()), QStringLiteral("第3题/共%1题").arg(paper.size()));
    // Closes the host in the middle of the attempt without handing in; what comes back later can
    // only have been kept.
    closeTop();

    // The app again: the page goes straight back into the attempt, with what was answered.
    auto *second = openExam(3010);
    WebView *page = second->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    EXPECT_EQ(progressOf(page), QStringLiteral("第3题/共%1题").arg(paper.size()));
    // The page resumes on question 3, so 上一题 is pressed first and shows question 2, then question
    // 1.
    for (int n = 2; n >= 1; --n) {
        ASSERT_TRUE(press(page, QStringLiteral("上一题")));
        EXPECT_EQ(answerShown(page, n), rightAnswer(paper[n - 1]));
    }
    // Going back into an attempt also asks the server to start, so two openings make two calls
    // although the learner pressed 开始考试 once.
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/attempt/start")), 2);
    EXPECT_TRUE(second->ifLockBackButton());
    for (int n = 1; n <= 2; ++n)
        ASSERT_TRUE(press(page, QStringLiteral("下一题")));
    // This answer is added after the resume, so the final submission must join answers from both
    // openings.
    ASSERT_TRUE(answer(page, 3, rightAnswer(paper[2])));
    closeTop();

    // Closed until just after the end (by the time the test took so far): the next opening
    // submits what was kept, at once, within the grace the server gives a hand-in.
    ExamDevState::of(server()).clockOffsetSeconds = 5430;
    // No begin() here: the page goes to the result without showing the instructions or waiting for
    // a press.
    auto *third = openExam(3010);
    ASSERT_TRUE(waitForScreen(third->webView(), QStringLiteral("result")));
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/submit")), 1);
    const QJsonObject answers = sentAnswers(server(), QStringLiteral("examtask/paper/submit")).value(QStringLiteral("answers")).toObject();
    EXPECT_EQ(answers.keys(), (QStringList{paper[0].id, paper[1].id, paper[2].id}));
    // Three right answers, two from before the first closing and one from after it, make up the
    // score.
    const double expected = paper[0].score + paper[1].score + paper[2].score;
    EXPECT_TRUE(shownText(third->webView()).contains(QString::number(expected) + QStringLiteral("分")));
    ASSERT_TRUE(waitUntil([&] { return !third->ifLockBackButton(); }));
}

TEST_F(ExamSitting, AHandInTheServerRefusesAsTooLateEndsTheAttempt)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3010);
    auto *host = openExam(3010);
    WebView *page = host->webView();
    begin(page);
    ASSERT_TRUE(answer(page, 1, rightAnswer(paper[0])));
    // The record has to be on disk before the refusal; otherwise the empty list checked later
    // could mean that nothing had ever been written.
    ASSERT_TRUE(waitUntil([&] { return keptAttempts(page).size() == 1; }));

    // Handed in hours after the end (the machine slept with the page open): the server has
    // closed the attempt and refuses it. Sending it again could only be refused again: the page
    // says the exam is over, forgets what it kept, and leads back to the exam's facts.
    ExamDevState::of(server()).clockOffsetSeconds = 3 * 3600;
    // The server is now 10800 seconds ahead against an exam of 5430, far past the end. The page's
    // own clock was not moved, so its timer still runs and 交卷 can still be pressed.
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(press(page, QStringLiteral("确定交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("submit-refused"))) << screenOf(page).toStdString();
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/submit")), 1);
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("考试时间已过")));
    EXPECT_FALSE(hasButton(page, QStringLiteral("重新提交")));
    EXPECT_TRUE(waitUntil([&] { return keptAttempts(page).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !host->ifLockBackButton(); }));
    ASSERT_TRUE(press(page, QStringLiteral("返回考试信息")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
}

TEST_F(ExamSitting, ACachedPaperStaysShownWhenTheFreshOneFails)
{
    auto *host = openExam(3011);
    // The first opening has to get as far as showing the paper, since that is the copy the second
    // one falls back on.
    ASSERT_TRUE(waitForScreen(host->webView(), QStringLiteral("instructions")));
    closeTop();

    AppConfig::sharedConfig()->setIsReachAble(false);
    faults().setFault(QStringLiteral("examtask/paper/get"), CourseDevData::FaultKind::ServerError);
    auto *again = openExam(3011);
    WebView *page = again->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
    // The failure came after the kept copy: said above it, wiping nothing.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.getElementById('kit-stale')")));
    // One request for each opening: the page asked again even though the app was marked as
    // offline, and it is this second request that failed.
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/get")), 2);
    EXPECT_EQ(screenOf(page), QStringLiteral("instructions"));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("第4期业务知识考试")));
    EXPECT_TRUE(hasButton(page, QStringLiteral("开始考试")));
    // 重新加载 belongs to the error screen, which must not replace a paper that can still be shown.
    EXPECT_FALSE(hasButton(page, QStringLiteral("重新加载")));
}

TEST_F(ExamSitting, AnExamThatCannotStartSaysWhyAndLetsTheLearnerLeave)
{
    // The first two exams exist and show their facts without a way to start; the third id is
    // unknown to the server and leads to the error screen.
    const struct
    {
        qint64 id;
        QString screen;
        QString text;
    } cases[] = {
        {3002, QStringLiteral("instructions"), QStringLiteral("考试未开始")},
        {3003, QStringLiteral("instructions"), QStringLiteral("尝试次数已用尽")},
        {9999, QStringLiteral("error"), QStringLiteral("考试不存在")},
    };
    for (const auto &c : cases) {
        // Adds the exam's id to any failure inside this round, as the checks are the same lines
        // for all three.
        SCOPED_TRACE(c.id);
        auto *host = openExam(c.id);
        WebView *page = host->webView();
        ASSERT_TRUE(waitForScreen(page, c.screen));
        EXPECT_TRUE(shownText(page).contains(c.text));
        EXPECT_FALSE(hasButton(page, QStringLiteral("开始考试")));
        // Checked both ways: loading again is offered on the error screen and must be absent where
        // the facts are shown.
        EXPECT_EQ(hasButton(page, QStringLiteral("重新加载")), c.screen == QStringLiteral("error"));
        ASSERT_TRUE(waitUntil([&] { return !host->ifLockBackButton(); }));
        closeTop();
    }
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/attempt/start")), 0);
}

TEST_F(ExamSitting, AReviewWithoutASheetSaysSoAndLoadsAgain)
{
    auto *review = new ExamHistoryController;
    review->setExamId(3014);
    open(review);
    WebView *page = review->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("error")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("暂无答卷")));
    ASSERT_TRUE(press(page, QStringLiteral("重新加载")));
    // The error screen is already up when the button is pressed, so waiting for it alone would
    // prove nothing. The second request is awaited first: one from opening, one from the button.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("examtask/sheet/get")) == 2; }));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("error")));
}

TEST_F(ExamSitting, AnExamByKeyboardAlone)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3012);
    // The answer card leads to question 3 further down, so the paper must reach that far.
    ASSERT_GE(paper.size(), 3);
    auto *host = openExam(3012);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
    // Real key events follow, and they only reach the page while its view has the focus.
    focusPage(page);
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("H1 第5期业务知识考试"))) << "the title is read first";
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 开始考试")));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第1题")));

    // Each question's controls, in order; arrows move within a radio group, Space ticks.
    const auto answerByKeys = [&](int number) {
        const ExamQuestion &question = paper[number - 1];
        // Counts on the focus resting on the question's legend, from where one Tab reaches the
        // first control. Callers therefore wait for the legend first.
        key(page, Qt::Key_Tab);
        switch (question.kind) {
        case ExamQuestion::Kind::SingleChoice:
        case ExamQuestion::Kind::Judgement:
            // Tab only puts the focus on A. The arrow then moves to B and selects it in one go,
            // which is how a browser's radio groups behave.
            ASSERT_TRUE(waitForFocus(page, QStringLiteral("INPUT radio A")));
            key(page, Qt::Key_Down);
            ASSERT_TRUE(waitForFocus(page, QStringLiteral("INPUT radio B")));
            ASSERT_TRUE(waitUntil([&] { return answerShown(page, number).toString() == QStringLiteral("B"); }));
            break;
        case ExamQuestion::Kind::MultipleChoice:
            ASSERT_TRUE(waitForFocus(page, QStringLiteral("INPUT checkbox A")));
            // A checkbox is ticked where the focus stands, so the answer is A and no arrow is
            // needed.
            key(page, Qt::Key_Space);
            ASSERT_TRUE(waitUntil([&] { return answerShown(page, number).toString() == QStringLiteral("A"); }));
            break;
        default:
            ASSERT_TRUE(waitForFocus(page, question.kind == ExamQuestion::Kind::Completion ? QStringLiteral("INPUT text")
                                                                                            : QStringLiteral("TEXTAREA")));
            // The keystrokes are sent to the focus proxy, the widget that takes the keyboard input
            // on behalf of the page's widget.
            QTest::keyClicks(page->pageWidget()->focusProxy(), QStringLiteral("abc"));
            // A short answer comes back as text, but a completion comes back as a list, whose
            // toString() is no help. The second half looks at the first blank instead.
            ASSERT_TRUE(waitUntil([&] { return answerShown(page, number).toString().contains(QStringLiteral("abc"))
                                               || answerShown(page, number).toList().value(0).toString() == QStringLiteral("abc"); }));
        }
    };
    answerByKeys(1);
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 下一题")));
    key(page, Qt::Key_Space);
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第2题"))) << "the focus follows the question";
    EXPECT_EQ(progressOf(page), QStringLiteral("第2题/共%1题").arg(paper.size()));
    answerByKeys(2);

    // 交卷 asks; Escape is 继续答题 and gives the focus back.
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 交卷")));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("BUTTON 继续答题")));
    ASSERT_TRUE(dialogOpen(page));
    // The dialog must be open before this key, or Escape would prove nothing about closing it.
    key(page, Qt::Key_Escape);
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("BUTTON 交卷")));
    EXPECT_FALSE(dialogOpen(page));
    EXPECT_EQ(screenOf(page), QStringLiteral("attempt"));

    // The answer card by keys: the current question first, the next one a Tab away.
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 答题卡"), true));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("BUTTON 第2题，已答")));
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 第3题，未答")));
    key(page, Qt::Key_Return);
    // Choosing from the card moves the focus into the question, not back to the button that opened
    // the card.
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("LEGEND 第3题")));
    EXPECT_FALSE(dialogOpen(page));

    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 交卷")));
    key(page, Qt::Key_Return);
    // The focus starts on the harmless choice, so pressing Return once more would not hand in;
    // 确定交卷 has to be reached by Tab.
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("BUTTON 继续答题")));
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 确定交卷")));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    ASSERT_TRUE(waitForFocus(page, QStringLiteral("H1 考试结果")));
    // Question 3 was only visited, so the answers to questions 1 and 2 are all that is sent.
    EXPECT_EQ(sentAnswers(server(), QStringLiteral("examtask/paper/submit")).value(QStringLiteral("answers")).toObject().size(), 2);
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 完成")));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return depth() == 1; }));
}
