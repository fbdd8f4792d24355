/*
 * Drives the exam page in a web view and compares what it shows with two other accounts of the
 * same answer: the record in the user's PageStore and the attempt the dev server holds. The host
 * subclasses override the page-store handler to delay, refuse or count messages, and hand the rest
 * to ExamStartController. Tests about restoring open the exam twice, closing the first screen
 * before the second, so the second page can start only from what was kept. Work in the page
 * finishes on later turns, so most effects are waited for rather than read straight after the
 * action that causes them.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "endpoints/ExamDevState.h"
#include "endpoints/ExamQuestion.h"
#include "endpoints/QuestionSamples.h"
#include "exam/screens/ExamStartController.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/PageStore.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace ExamPage;

// The exam page's answers are the host's to keep: each goes to the host's store in the user's
// folder, and the answer card calls a question answered only once its answer is on the disk;
// a record an older version kept in the engine's storage is moved there once, and the records
// kept come with the page's start data. A start the server refuses updates what the page says
// of the attempts left.
namespace {

// An exam host whose store holds the page's writes until the test lets them through.
class HeldStoreHost final : public ExamStartController
{
public:
    // One write left unanswered. Message and callback are held by value, because the handler takes
    // both by reference and has returned long before the test replies.
    struct Held
    {
        QVariantMap message;
        ScriptBridge::ResponseCallback respond;
    };

    // Holds back "set" messages while the flag is up; every other action passes to the real store,
    // so the page can load and start as usual. A held write gets no response at all, which keeps
    // the page in its saving state.
    void handlePageStoreMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond) override
    {
        if (holding && message.value(QStringLiteral("action")).toString() == QLatin1String("set")) {
            held.append({message, respond});
            return;
        }
        ExamStartController::handlePageStoreMessage(message, respond);
    }
    // The flag drops first, so writes that arrive from now on go straight through. The list is
    // swapped out before it is walked, so nothing that happens during the replay can change it
    // underfoot. Writes are replayed in the order they came, so the newest record is stored last,
    // and the base handler is called by its qualified name to bypass the check above.
    void release()
    {
        holding = false;
        const QList<Held> waiting = std::exchange(held, {});
        for (const Held &write : waiting)
            ExamStartController::handlePageStoreMessage(write.message, write.respond);
    }

    // Up from the start, so the first answer is caught without any setup in the test.
    bool holding = true;
    // Oldest first. Tests wait for it to fill to learn that the page has sent its write.
    QList<Held> held;
};

class ExamKeptAnswers : public PageTest
{
protected:
    // Opened afresh at each call, so a test reads the store's present content and not an object
    // kept from earlier. An empty result means there is no store to read, which keptRecord treats
    // like having no record.
    std::optional<PageStore> store() const { return PageStore::forUser(*user, QStringLiteral("train/exam")); }

    // The record the host's store keeps of the exam's running attempt, or nothing.
    QJsonObject keptRecord(qint64 examId) const
    {
        // The slash after the id is part of the match: looking for exam 301 searches "/task-301/"
        // and so does not hit "/task-3016/". The staff id in the key is not compared and the first
        // match wins, so a test that plants another staff id's record must read its own
        // beforehand.
        const std::optional<PageStore> kept = store();
        if (!kept)
            return {};
        for (const QString &key : kept->keys(QStringLiteral("exam/"))) {
            if (key.contains(QStringLiteral("/task-%1/").arg(examId)))
                return kept->value(key)->toObject();
        }
        return {};
    }

    // A reference into the server's own state: tests read the running attempt's id from it, and by
    // writing restCount they change what the server answers next.
    ExamDevState::Progress &progress(qint64 examId)
    {
        return ExamDevState::of(server()).exams[ExamDevState::keyOf(10001, examId)];
    }

    // A template so that the caller keeps the concrete host type and can reach held or loads
    // without a cast. The exam id is set before the screen opens. The wait is an EXPECT, so the
    // host is returned even when the page did not load, with the failure already recorded.
    template<class Host>
    Host *openExam(Host *host, qint64 id)
    {
        host->setExamId(id);
        open(host);
        EXPECT_TRUE(waitForKitPage(host->webView()));
        return host;
    }

    // Questions are numbered from 1 and the buttons from 0, so question 1 reads button 0. With no
    // open card or no such button the script falls back to an empty object and gives an empty
    // string, so the comparison fails with a readable value instead of a script error.
    QString cardLabel(WebView *page, int number)
    {
        return runScript(page, QStringLiteral("(document.querySelectorAll('dialog[open] .exam-card-grid button')[%1] || {})"
                                              ".getAttribute ? document.querySelectorAll('dialog[open] .exam-card-grid button')[%1]"
                                              ".getAttribute('aria-label') : ''")
                                   .arg(number - 1))
            .toString();
    }
};

} // namespace

// Follows one answer through three stages: held by the host, written to disk, and removed on
// hand-in. The card is opened while the write is still held and stays open over the release, which
// shows that its labels change in place.
TEST_F(ExamKeptAnswers, AnAnswerReachesTheHostsDiskBeforeTheCardSaysAnswered)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3016);
    auto *host = openExam(new HeldStoreHost, 3016);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
    ASSERT_TRUE(press(page, QStringLiteral("开始考试")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    // Chooses a letter that is not the right answer: B when the key says A, otherwise A. The value
    // found in the record later can then come only from what was pressed here.
    const QString given = paper[0].answer.toString() == QStringLiteral("A") ? QStringLiteral("B") : QStringLiteral("A");
    ASSERT_TRUE(answer(page, 1, given));

    // The write is with the host, not yet on the disk: the card does not call it answered.
    ASSERT_TRUE(waitUntil([&] { return !host->held.isEmpty(); })) << "the answer goes to the host at once";
    // An empty object would also come back if the store could not be opened; the reads after
    // release() show that it can.
    EXPECT_TRUE(keptRecord(3016).isEmpty());
    ASSERT_TRUE(press(page, QStringLiteral("答题卡")));
    EXPECT_EQ(cardLabel(page, 1), QStringLiteral("第1题，已答，正在保存，当前题"));
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("正在保存1题")));

    // On the disk: the card, still open, says so; the file holds the answer.
    host->release();
    // Waited for, as the store's response still has to travel back to the page. Once the label has
    // changed the write is complete, so the record below is read without a wait.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelector('dialog[open] .exam-card-grid button')"
                                                   ".getAttribute('aria-label') === '第1题，已答，当前题'")));
    const QJsonObject record = keptRecord(3016);
    EXPECT_EQ(record.value(QStringLiteral("answers")).toObject().value(paper[0].id).toString(), given);
    // The record names the attempt that the server holds as running, which ties the kept answers
    // to it.
    EXPECT_EQ(record.value(QStringLiteral("attempt_id")).toString(), progress(3016).current);
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("已答1题")));
    EXPECT_TRUE(runScript(page, QStringLiteral("Object.keys(localStorage).filter((k) => k.startsWith('lumora.exam/')).length === 0"))
                    .toBool())
        << "nothing of it in the engine's storage";

    // Handed in, the record goes.
    ASSERT_TRUE(press(page, QStringLiteral("关闭")));
    // The card had to be closed first, because this button belongs to the page behind the dialog.
    // It opens a second dialog, whose button does the handing in.
    ASSERT_TRUE(press(page, QStringLiteral("交卷")));
    ASSERT_TRUE(press(page, QStringLiteral("确定交卷")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("result")));
    // The record may be removed a little after the result appears, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return keptRecord(3016).isEmpty(); }));
}

// Replies to the held write with a refusal and does not pass it on, so nothing reaches the disk.
// The page must keep the choice, mark it as unsaved and warn, then withdraw the warning once a
// later write succeeds.
TEST_F(ExamKeptAnswers, AWriteTheHostCannotKeepIsSaidAndNotCalledAnswered)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3017);
    auto *host = openExam(new HeldStoreHost, 3017);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
    ASSERT_TRUE(press(page, QStringLiteral("开始考试")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    ASSERT_TRUE(answer(page, 1, QStringLiteral("A")));
    // The write has to be with the host before it can be refused. The exchange below empties the
    // list before replying, so a write sent in response lands in a fresh list and not in the one
    // being walked.
    ASSERT_TRUE(waitUntil([&] { return !host->held.isEmpty(); }));
    // The disk refuses it.
    for (const HeldStoreHost::Held &write : std::exchange(host->held, {}))
        write.respond(QVariantMap{{QStringLiteral("ok"), false}, {QStringLiteral("message"), QStringLiteral("保存失败")}});
    ASSERT_TRUE(waitForText(page, QStringLiteral("答案未能保存到本机，请不要关闭应用")));
    ASSERT_TRUE(press(page, QStringLiteral("答题卡")));
    EXPECT_EQ(cardLabel(page, 1), QStringLiteral("第1题，已答，未保存，当前题"));
    ASSERT_TRUE(press(page, QStringLiteral("关闭")));

    // The next answer is kept: the notice goes.
    host->holding = false;
    // With the flag down this write runs through the real store; release() is not needed for that.
    ASSERT_TRUE(answer(page, 1, QStringLiteral("B")));
    ASSERT_TRUE(waitUntil([&] { return !keptRecord(3017).isEmpty(); }));
    // The note's element stays in the page and loses its text, so the check reads the text and not
    // whether the element exists.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelector('.exam-save-note').textContent === ''")));
}

// The first host exists to start an attempt on the server and to give the test a page through
// which to write localStorage. The second must resume that attempt from the planted record.
TEST_F(ExamKeptAnswers, ARecordAnOlderVersionKeptIsMovedToTheHostOnce)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3018);
    auto *first = openExam(new ExamStartController, 3018);
    ASSERT_TRUE(waitForScreen(first->webView(), QStringLiteral("instructions")));
    ASSERT_TRUE(press(first->webView(), QStringLiteral("开始考试")));
    ASSERT_TRUE(waitForScreen(first->webView(), QStringLiteral("attempt")));
    // Taken from the server because both the storage key and the record must name the attempt it
    // will offer again. An empty id would build a key for no attempt, so the test stops there.
    const QString attempt = progress(3018).current;
    ASSERT_FALSE(attempt.isEmpty());
    // What an older version left in the engine's storage: this user's record of the attempt,
    // and one under another staff id, which is never read.
    const QString staff = user->staff_id.toString();
    // "current" counts from 0, so 1 is the second question, as the check on shownQuestion below
    // confirms.
    const QJsonObject old{{QStringLiteral("attempt_id"), attempt},
                          {QStringLiteral("answers"), QJsonObject{{paper[0].id, QStringLiteral("B")}}},
                          {QStringLiteral("current"), 1},
                          {QStringLiteral("started_at"), 0}};
    // Differs from the user's own record wherever the test looks: reading it would open question 4
    // and show C, in place of question 2 and B.
    const QJsonObject others{{QStringLiteral("attempt_id"), attempt},
                             {QStringLiteral("answers"), QJsonObject{{paper[0].id, QStringLiteral("C")}, {paper[1].id, QStringLiteral("C")}}},
                             {QStringLiteral("current"), 3}};
    const QString mine = QStringLiteral("lumora.exam/%1/task-3018/%2").arg(staff, attempt);
    const QString theirs = QStringLiteral("lumora.exam/99999/task-3018/%1").arg(attempt);
    // literal() turns each value into a quoted script string, so the quotes inside the JSON
    // survive. All four are filled in by one arg() call, which does not search the inserted text
    // for further markers. The closing "true" gives the script a result to assert on.
    ASSERT_TRUE(runScript(first->webView(), QStringLiteral("localStorage.setItem(%1, %2); localStorage.setItem(%3, %4); true")
                                                .arg(literal(mine), literal(QString::fromUtf8(QJsonDocument(old).toJson(QJsonDocument::Compact))),
                                                     literal(theirs), literal(QString::fromUtf8(QJsonDocument(others).toJson(QJsonDocument::Compact)))))
                    .toBool());
    closeTop();

    auto *second = openExam(new ExamStartController, 3018);
    WebView *page = second->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    EXPECT_EQ(shownQuestion(page), 2) << "the question the old record was on";
    ASSERT_TRUE(waitUntil([&] { return !keptRecord(3018).isEmpty(); }));
    const QJsonObject moved = keptRecord(3018);
    // Compares the whole set, so an answer merged in from the other staff id, which has one for
    // the second question too, would show as a difference.
    EXPECT_EQ(moved.value(QStringLiteral("answers")).toObject(), old.value(QStringLiteral("answers")).toObject());
    EXPECT_EQ(moved.value(QStringLiteral("attempt_id")).toString(), attempt);
    ASSERT_TRUE(waitForScript(page, QStringLiteral("localStorage.getItem(%1) === null").arg(literal(mine))))
        << "moved, not copied";
    EXPECT_TRUE(runScript(page, QStringLiteral("localStorage.getItem(%1) !== null").arg(literal(theirs))).toBool())
        << "another staff id's record is not read";
    // Back from question 2 to question 1, to see the restored choice on the page as well as in the
    // store.
    ASSERT_TRUE(press(page, QStringLiteral("上一题")));
    EXPECT_EQ(answerShown(page, 1).toString(), QStringLiteral("B"));
}

// An exam host that counts the page's asks for its kept records.
class CountingStoreHost final : public ExamStartController
{
public:
    // Counts a "load" before passing it on, so the ask counts whatever the store replies.
    void handlePageStoreMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond) override
    {
        if (message.value(QStringLiteral("action")).toString() == QLatin1String("load"))
            ++loads;
        ExamStartController::handlePageStoreMessage(message, respond);
    }
    int loads = 0;
};

TEST_F(ExamKeptAnswers, TheKeptRecordsComeWithThePagesStartData)
{
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3019);
    auto *first = openExam(new ExamStartController, 3019);
    ASSERT_TRUE(waitForScreen(first->webView(), QStringLiteral("instructions")));
    ASSERT_TRUE(press(first->webView(), QStringLiteral("开始考试")));
    ASSERT_TRUE(waitForScreen(first->webView(), QStringLiteral("attempt")));
    const QString given = paper[0].answer.toString() == QStringLiteral("A") ? QStringLiteral("B") : QStringLiteral("A");
    ASSERT_TRUE(answer(first->webView(), 1, given));
    ASSERT_TRUE(press(first->webView(), QStringLiteral("下一题")));
    // Waits for the second question's index, not for just any record: the answer's own write may
    // come first with index 0. An absent record also reads as 0 and does not end the wait.
    ASSERT_TRUE(waitUntil([&] { return keptRecord(3019).value(QStringLiteral("current")).toInt() == 1; }));
    // Read before the other staff id's record goes in, since keptRecord could not tell the two
    // apart.
    const QString attempt = keptRecord(3019).value(QStringLiteral("attempt_id")).toString();
    // A record of the same attempt under another staff id, in the same store: never this page's.
    ASSERT_TRUE(store()->setValue(QStringLiteral("exam/99999/task-3019/%1").arg(attempt),
                                  QJsonObject{{QStringLiteral("attempt_id"), attempt},
                                              {QStringLiteral("answers"), QJsonObject{{paper[0].id, QStringLiteral("D")}}},
                                              {QStringLiteral("current"), 4}}));
    closeTop();

    auto *second = openExam(new CountingStoreHost, 3019);
    WebView *page = second->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("attempt")));
    EXPECT_EQ(shownQuestion(page), 2) << "the question the kept record was on";
    // Checked after the kept question is on screen, when the page has already used its record; a
    // zero seen earlier would prove little.
    EXPECT_EQ(second->loads, 0) << "the records came with the start data";
    ASSERT_TRUE(press(page, QStringLiteral("答题卡")));
    // Without 当前题, because the page is now on question 2.
    EXPECT_EQ(cardLabel(page, 1), QStringLiteral("第1题，已答")) << "on the disk, as handed";
    ASSERT_TRUE(press(page, QStringLiteral("关闭")));
    ASSERT_TRUE(press(page, QStringLiteral("上一题")));
    EXPECT_EQ(answerShown(page, 1).toString(), given);
}

TEST_F(ExamKeptAnswers, ARefusedStartSaysTheAttemptsLeftAndTurnsTheStartOff)
{
    auto *host = openExam(new ExamStartController, 3004);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("instructions")));
    ASSERT_TRUE(waitForText(page, QStringLiteral("可考3次，还剩2次")));
    // Meanwhile the attempts were used up elsewhere.
    progress(3004).restCount = 0;
    // Noted before the press so that the check below is a difference: one more request for the
    // paper, however many opening the page took.
    const int papers = trainingCount(QStringLiteral("examtask/paper/get"));
    focusPage(page);
    // Started by keyboard, so the focus is on the very button that is about to be disabled and has
    // to be moved somewhere useful.
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 开始考试")));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitForText(page, QStringLiteral("尝试次数已用尽")));
    ASSERT_TRUE(waitForText(page, QStringLiteral("可考3次，还剩0次")));
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/get")), papers + 1) << "the paper asked again";
    EXPECT_FALSE(shownText(page).contains(QStringLiteral("还剩2次")));
    // 开始考试 is off: disabled, out of the Tab order; the focus is on why.
    ASSERT_TRUE(waitForScript(page, QStringLiteral(
        "Array.from(document.querySelectorAll('button')).filter((b) => b.textContent === '开始考试').every((b) => b.disabled)")));
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("P 尝试次数已用尽")));
    const int starts = trainingCount(QStringLiteral("examtask/attempt/start"));
    // The result is ignored, as a disabled button may well refuse the press. The script after it
    // is a round trip through the page, giving a wrongly sent request time to leave before the
    // count is compared.
    press(page, QStringLiteral("开始考试"));
    EXPECT_TRUE(waitForScript(page, QStringLiteral("true")));
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/attempt/start")), starts);
    EXPECT_FALSE(tabTo(page, QStringLiteral("BUTTON 开始考试"), false, 12));
    EXPECT_EQ(screenOf(page), QStringLiteral("instructions"));
}
