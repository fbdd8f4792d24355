/*
 * Checks the exam, practice, exercise and daily-rule endpoints by sending the requests a page
 * sends and comparing what different answers say about the same attempt. The fixture adds request
 * helpers and a server clock that tests hold and move, so times and deadlines come out exactly
 * without waiting. A sitting goes through start, which gives an attempt id and the questions, then
 * a submission under that id, then the detail, lists, ranking and sheet, which must agree. The
 * expected answers come from QuestionSamples in the test process, because the questions sent to a
 * learner carry no key.
 */
#include "SampleWorldFixture.h"

#include "endpoints/ExamDevState.h"
#include "endpoints/ExamQuestion.h"
#include "endpoints/QuestionSamples.h"
#include "world/SampleCalendar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

// The exams, practices, exercise runs and the 21-times rule as the pages use them, over HTTP:
// the server keeps the key, scores, and every answer about an exam agrees after a submission.
namespace {

// Gives an empty object when the body is not a JSON object, so a missing field then shows up as a
// failed expectation on its default value and not as a parse error.
QJsonObject examAnswerObject(const DevClient::Answer &answer)
{
    return answer.json().object();
}

QByteArray examBody(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The answers a learner who knows everything gives: the key, alternatives left out.
QJsonObject rightAnswers(const QList<ExamQuestion> &paper)
{
    QJsonObject answers;
    for (const ExamQuestion &question : paper) {
        // The key of a blank lists its alternatives in one text, parted by a bar. Taking the
        // section before the first bar turns "客户|顾客" into "客户", which is one answer and not the
        // whole list.
        if (question.kind == ExamQuestion::Kind::Completion) {
            QJsonArray blanks;
            for (const QJsonValue &blank : question.answer.toArray())
                blanks.append(blank.toString().section(QLatin1Char('|'), 0, 0));
            answers.insert(question.id, blanks);
        } else if (question.kind == ExamQuestion::Kind::ShortAnswer) {
            // A short answer is marked by the key words it contains, so naming all of them earns
            // full marks; the model answer itself is not needed.
            answers.insert(question.id, question.keyWords.join(QStringLiteral("，")));
        } else {
            answers.insert(question.id, question.answer);
        }
    }
    return answers;
}

// Adds the training service's requests and control of the server's clock to the sample world. The
// clock belongs to the state of the shared s_server, which the test reaches directly and not over
// HTTP.
class ExamService : public SampleWorld
{
protected:
    void TearDown() override
    {
        // The server is reached through a static pointer and can outlive one test, so a clock left
        // held or moved would shift the times of the next. Both parts are put back here, which
        // also covers a test that stopped early at an ASSERT.
        ExamDevState::of(*s_server).clockOffsetSeconds = 0;
        ExamDevState::of(*s_server).clockHeldAt = QDateTime();
    }

    // The server's clock, held still so that times come out to the second, then moved on: at
    // nine in the morning, so that hours later it is still the same day.
    static void holdClock()
    {
        // Holding the clock also clears the offset, so a second call within one test starts again
        // from nine o'clock whatever moves came before.
        ExamDevState::of(*s_server).clockHeldAt = SampleCalendar::at(0, QTime(9, 0));
        ExamDevState::of(*s_server).clockOffsetSeconds = 0;
    }
    // Moves add up: 125 seconds twice leaves the clock 250 seconds after the held time. An attempt
    // started between two moves is therefore measured from its own start.
    static void moveClock(qint64 seconds) { ExamDevState::of(*s_server).clockOffsetSeconds += seconds; }

    // For answers that must be 200 and a JSON object. It uses EXPECT because ASSERT works only in
    // functions that return nothing, so the test runs on after a failure with whatever object came
    // back. Refusals and answers that are JSON arrays go through client.get() instead.
    static QJsonObject get(const DevClient &client, const QString &path)
    {
        const DevClient::Answer answer = client.get(QStringLiteral("training"), path);
        EXPECT_EQ(answer.status, 200) << path.toStdString() << " " << answer.body.toStdString();
        return examAnswerObject(answer);
    }
    // Leaves the status unchecked, unlike get(), because the tests post both requests that must
    // succeed and requests that must be refused.
    static DevClient::Answer post(const DevClient &client, const QString &path, const QJsonObject &body)
    {
        return client.post(QStringLiteral("training"), path, examBody(body));
    }
    // Starts an attempt, or resumes the one still in progress, and returns its id, times and
    // questions. The exam must be open to this learner, as any status but 200 fails the test.
    static QJsonObject startExam(const DevClient &client, qint64 examId)
    {
        const DevClient::Answer answer =
            post(client, QStringLiteral("examtask/attempt/start"), {{QStringLiteral("examtask_id"), examId}});
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return examAnswerObject(answer);
    }
    // The page's `timeSpend` is a claim, as its score is: the server measures the time itself.
    static DevClient::Answer submitExam(const DevClient &client, qint64 examId, const QString &attemptId,
                                        const QJsonObject &answers, qint64 timeSpend = 600)
    {
        // The score of 100 and the pass are sent with every submission, even an empty one, so a
        // server that believed the page would fail the tests that expect a lower score or a fail.
        return post(client, QStringLiteral("examtask/paper/submit"),
                    {{QStringLiteral("examtask_id"), examId},
                     {QStringLiteral("attempt_id"), attemptId},
                     {QStringLiteral("answers"), answers},
                     {QStringLiteral("time_spend"), timeSpend},
                     // What a page might claim; the server decides.
                     {QStringLiteral("score"), 100},
                     {QStringLiteral("passed"), true}});
    }

};

// Any key a question handed to a learner must not carry.
bool carriesKey(const QJsonObject &question)
{
    // Both spellings of the key words are listed, as either would give the key away. Only the
    // object's own fields are looked at, so nested objects such as options need a call of their
    // own.
    for (const QString &key : {QStringLiteral("answer"), QStringLiteral("analysis"), QStringLiteral("key_words"),
                               QStringLiteral("keyWords"), QStringLiteral("right")}) {
        if (question.contains(key))
            return true;
    }
    return false;
}

} // namespace

TEST(ExamQuestionMarking, ChoicesExactlyBlanksAndKeyWordsByShare)
{
    // One question of each kind is built by hand, so the marking is tested without a server. The
    // key of a choice is a text of letters, that of a completion a list with one entry for each
    // blank.
    ExamQuestion single;
    single.kind = ExamQuestion::Kind::SingleChoice;
    single.answer = QStringLiteral("B");
    single.score = 4;
    ExamQuestion multiple;
    multiple.kind = ExamQuestion::Kind::MultipleChoice;
    multiple.answer = QStringLiteral("ACD");
    multiple.score = 6;
    ExamQuestion judgement;
    judgement.kind = ExamQuestion::Kind::Judgement;
    judgement.answer = QStringLiteral("B");
    judgement.score = 2;
    ExamQuestion completion;
    completion.kind = ExamQuestion::Kind::Completion;
    completion.blankCount = 2;
    completion.answer = QJsonArray{QStringLiteral("客户|顾客"), QStringLiteral("Do|执行")};
    completion.score = 5;
    ExamQuestion shortAnswer;
    shortAnswer.kind = ExamQuestion::Kind::ShortAnswer;
    shortAnswer.answer = QStringLiteral("倾听、道歉、方案、回访");
    shortAnswer.keyWords = {QStringLiteral("倾听"), QStringLiteral("道歉"), QStringLiteral("方案"), QStringLiteral("回访")};
    shortAnswer.score = 10;

    // Each row gives an answer with the verdict and marks it should earn. Choices earn all or
    // nothing. Blanks and key words earn their share: one blank of two out of 5 marks gives 2.5,
    // and two key words of four out of 10 give 5. A partial share is still not right. Answers of
    // the wrong JSON type must earn nothing, with one exception: a plain text counts as the first
    // blank.
    const struct
    {
        const char *what;
        // A reference to one of the questions above, which therefore have to outlive the table.
        const ExamQuestion &question;
        QJsonValue given;
        bool right;
        double gained;
    } cases[] = {
        {"single choice", single, QStringLiteral("B"), true, 4},
        {"single choice in lower case", single, QStringLiteral("b"), true, 4},
        {"single choice wrong", single, QStringLiteral("A"), false, 0},
        {"single choice with two letters", single, QStringLiteral("AB"), false, 0},
        {"nothing given", single, QJsonValue(), false, 0},
        {"multiple choice in another order", multiple, QStringLiteral("DCA"), true, 6},
        {"multiple choice as a list", multiple, QJsonArray{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}, true, 6},
        {"multiple choice missing one", multiple, QStringLiteral("AC"), false, 0},
        {"multiple choice with one more", multiple, QStringLiteral("ABCD"), false, 0},
        {"judgement", judgement, QStringLiteral("B"), true, 2},
        {"judgement wrong", judgement, QStringLiteral("A"), false, 0},
        {"blanks, alternatives, spaces and letter case", completion, QJsonArray{QStringLiteral(" 顾客 "), QStringLiteral("do")}, true, 5},
        {"one blank of two", completion, QJsonArray{QStringLiteral("客户"), QStringLiteral("检查")}, false, 2.5},
        {"an empty blank is never right", completion, QJsonArray{QString(), QStringLiteral("执行")}, false, 2.5},
        {"a text for the first blank", completion, QStringLiteral("客户"), false, 2.5},
        {"blanks of another kind", completion, QJsonObject{}, false, 0},
        {"every key word", shortAnswer, QStringLiteral("先倾听，再道歉，给出方案，最后回访"), true, 10},
        {"some key words", shortAnswer, QStringLiteral("倾听并道歉"), false, 5},
        {"no key word", shortAnswer, QStringLiteral("不知道"), false, 0},
        {"a short answer that is no text", shortAnswer, QJsonArray{QStringLiteral("倾听")}, false, 0},
    };
    for (const auto &c : cases) {
        const ExamQuestion::Marking marking = c.question.mark(c.given);
        EXPECT_EQ(marking.right, c.right) << c.what;
        // The message names the row, since the line number is the same for all of them.
        EXPECT_DOUBLE_EQ(marking.gained, c.gained) << c.what;
    }
}

TEST_F(ExamService, PapersCarryNoKeyAndTheirCountsAreTheDetails)
{
    const DevClient client = wang();
    // One way into a paper: the detail page, the paper before a start, and the request that starts
    // an attempt and hands out the questions.
    struct Paper
    {
        QString detail;
        QString paper;
        QString start;
        QJsonObject startBody;
    };
    // Two exams of the exam centre and one course exam, which has endpoints and ids of its own.
    // The path that begins with a slash is resolved from the root of the service's address, while
    // the others are resolved relative to its base path.
    const QList<Paper> papers{
        {QStringLiteral("examtask/info/get?exam_id=3001"), QStringLiteral("examtask/paper/get?examtask_id=3001"),
         QStringLiteral("examtask/attempt/start"), {{QStringLiteral("examtask_id"), 3001}}},
        {QStringLiteral("examtask/info/get?exam_id=3005"), QStringLiteral("examtask/paper/get?examtask_id=3005"),
         QStringLiteral("examtask/attempt/start"), {{QStringLiteral("examtask_id"), 3005}}},
        {QStringLiteral("/exam/getBasicInfo?course_id=110"), QStringLiteral("exam/paper/get?course_id=110&is_practice=false"),
         QStringLiteral("exam/attempt/start"), {{QStringLiteral("course_id"), 110}, {QStringLiteral("is_practice"), false}}},
    };
    // Ties each count field of the detail to the exercise_type number that the questions of that
    // kind carry, so the two can be compared in one loop.
    const QHash<QString, qint64> kinds{{QStringLiteral("single_choice_count"), 1}, {QStringLiteral("multi_choice_count"), 2},
                                       {QStringLiteral("judgement_count"), 3}, {QStringLiteral("completion_count"), 4},
                                       {QStringLiteral("short_answer_count"), 5}};
    QSet<QUrl> pictures;
    for (const Paper &p : papers) {
        SCOPED_TRACE(p.paper.toStdString());
        const QJsonObject detail = get(client, p.detail);
        const QJsonObject paper = get(client, p.paper);
        // Before a start the paper says only whether and how it can be sat. The questions come
        // with the attempt, so nobody can read them without using one.
        EXPECT_FALSE(paper.contains(QStringLiteral("questions")));
        EXPECT_TRUE(paper.value(QStringLiteral("can_start")).toBool());
        EXPECT_EQ(paper.value(QStringLiteral("pass_score")).toDouble(), 60);
        const DevClient::Answer started = post(client, p.start, p.startBody);
        ASSERT_EQ(started.status, 200) << started.body.toStdString();
        const QJsonArray questions = examAnswerObject(started).value(QStringLiteral("questions")).toArray();
        // The detail is read before the start, so its count is compared with the questions
        // actually handed out afterwards.
        EXPECT_EQ(detail.value(QStringLiteral("exercise_count")).toInteger(), questions.size());
        QHash<qint64, qint64> counted;
        double total = 0;
        for (const QJsonValue &value : questions) {
            const QJsonObject question = value.toObject();
            EXPECT_FALSE(carriesKey(question)) << question.value(QStringLiteral("exercise_id")).toString().toStdString();
            // An option marked as right would give the key away just as well, and carriesKey()
            // does not look into nested objects.
            for (const QJsonValue &option : question.value(QStringLiteral("options")).toArray())
                EXPECT_FALSE(carriesKey(option.toObject()));
            ++counted[question.value(QStringLiteral("exercise_type")).toInteger()];
            total += question.value(QStringLiteral("score")).toDouble();
            // Pictures hang on the question itself and on its options. Both are gathered into one
            // set, so a picture used several times is fetched once.
            QJsonArray imgs = question.value(QStringLiteral("imgs")).toArray();
            for (const QJsonValue &option : question.value(QStringLiteral("options")).toArray())
                for (const QJsonValue &img : option.toObject().value(QStringLiteral("imgs")).toArray())
                    imgs.append(img);
            for (const QJsonValue &img : std::as_const(imgs))
                pictures.insert(QUrl(img.toObject().value(QStringLiteral("file_url")).toString()));
        }
        for (auto it = kinds.begin(); it != kinds.end(); ++it) {
            EXPECT_EQ(detail.value(it.key()).toInteger(), counted.value(it.value())) << it.key().toStdString();
            // Without this, a kind missing from both the detail and the paper would pass as zero
            // equal to zero.
            EXPECT_GT(counted.value(it.value()), 0) << "every kind, " << it.key().toStdString();
        }
        // The marks of each paper add up to 100, which lets the other tests work out a score by
        // taking lost marks from 100.
        EXPECT_DOUBLE_EQ(total, 100);
    }
    // The pictures a question shows answer on the port the server listens on.
    ASSERT_FALSE(pictures.isEmpty());
    for (const QUrl &picture : std::as_const(pictures)) {
        // The sample's picture addresses have to follow the port the server really got. A fixed
        // port in them would fail here before the fetch does.
        EXPECT_EQ(picture.port(), s_server->baseUrl(QStringLiteral("training")).port()) << picture.toString().toStdString();
        const DevClient::Answer fetched = client.fetch(picture);
        EXPECT_EQ(fetched.status, 200) << picture.toString().toStdString();
        // A status of 200 is not enough: the body has to decode as an image, so an error page or
        // an empty file fails.
        EXPECT_FALSE(QImage::fromData(fetched.body).isNull()) << picture.toString().toStdString();
    }
}

// One learner sits 3001 (three attempts, two left) to a pass: the server scores what was
// answered, whatever the page claims, and counts the attempt once though it comes twice.
TEST_F(ExamService, ASubmissionIsScoredByTheServerOnceAndEveryAnswerAgrees)
{
    const DevClient client = li();
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(3001);
    const QJsonObject before = get(client, QStringLiteral("examtask/info/get?exam_id=3001"));
    // The later checks rest on this starting point: two attempts left, so one counted submission
    // leaves one, and a best score below 60, so the new pass has to replace it.
    ASSERT_EQ(before.value(QStringLiteral("rest_count")).toInteger(), 2);
    ASSERT_LT(before.value(QStringLiteral("best_score")).toDouble(), 60);
    holdClock();
    const QString attemptId = startExam(client, 3001).value(QStringLiteral("attempt_id")).toString();
    ASSERT_FALSE(attemptId.isEmpty());
    // The attempt is in progress now, so the paper must offer it for resuming under the same id.
    EXPECT_EQ(get(client, QStringLiteral("examtask/paper/get?examtask_id=3001"))
                  .value(QStringLiteral("attempt"))
                  .toObject()
                  .value(QStringLiteral("attempt_id"))
                  .toString(),
              attemptId);

    // Every answer right but the last short answer, which names half its key words.
    QJsonObject answers = rightAnswers(paper);
    const ExamQuestion &last = paper.last();
    ASSERT_EQ(last.kind, ExamQuestion::Kind::ShortAnswer);
    answers.insert(last.id, last.keyWords.mid(0, 2).join(QStringLiteral("、")));
    // Two key words earn half the marks only if the last question has four of them. With 10 marks
    // for it, for example, the expected score would be 100 - 5 = 95.
    const double expected = 100 - last.score / 2;
    // 20:34 on the server's clock; the page says 5 seconds.
    moveClock(1234);
    QJsonObject first;
    // The same submission is sent twice, as a page might after a lost answer. The first result is
    // kept and the second must equal it field by field, including the attempts left, so a second
    // count would show up here.
    for (int time = 0; time < 2; ++time) {
        const DevClient::Answer submitted = submitExam(client, 3001, attemptId, answers, 5);
        ASSERT_EQ(submitted.status, 200) << submitted.body.toStdString();
        const QJsonObject result = examAnswerObject(submitted);
        if (time == 0)
            first = result;
        EXPECT_EQ(result, first) << "a repeated submission answers the stored result";
    }
    EXPECT_DOUBLE_EQ(first.value(QStringLiteral("score")).toDouble(), expected);
    EXPECT_TRUE(first.value(QStringLiteral("passed")).toBool());
    EXPECT_EQ(first.value(QStringLiteral("rest_count")).toInteger(), 1);
    // The held clock moved by 1234 seconds between start and submission, so exactly that is stored
    // and not the 5 the page sent.
    EXPECT_EQ(first.value(QStringLiteral("time_spend")).toInteger(), 1234);
    const QJsonArray results = first.value(QStringLiteral("results")).toArray();
    ASSERT_EQ(results.size(), paper.size());
    EXPECT_FALSE(results.last().toObject().value(QStringLiteral("right")).toBool());
    // Once the attempt is handed in, the results do carry the key, so the learner can see what
    // would have been right.
    EXPECT_EQ(results.last().toObject().value(QStringLiteral("answer")).toString(), last.answer.toString());

    // The detail, the lists, the arrangement, the ranking and the sheet say the same.
    const QJsonObject detail = get(client, QStringLiteral("examtask/info/get?exam_id=3001"));
    EXPECT_EQ(detail.value(QStringLiteral("rest_count")).toInteger(), 1);
    EXPECT_DOUBLE_EQ(detail.value(QStringLiteral("best_score")).toDouble(), expected);
    EXPECT_EQ(detail.value(QStringLiteral("has_history")).toInteger(), 1);
    EXPECT_EQ(detail.value(QStringLiteral("status")).toInteger(), 1);
    // This answer is a JSON array, which get() would turn into an empty object, so the client is
    // asked directly.
    const QJsonArray open = client.get(QStringLiteral("training"), QStringLiteral("examtask/list/unfinish?page=1&page_count=20")).json().array();
    ASSERT_FALSE(open.isEmpty());
    EXPECT_EQ(open.first().toObject().value(QStringLiteral("status")).toInteger(), 1);
    // The row is looked up by its id, and the flag makes the test fail if the exam is absent;
    // otherwise the checks inside the loop would just never run.
    bool arranged = false;
    for (const QJsonValue &row : client.get(QStringLiteral("training"), QStringLiteral("learnArrange/examTask/list")).json().array()) {
        if (row.toObject().value(QStringLiteral("item_id")).toString() == QLatin1String("3001")) {
            arranged = true;
            // The text says that three attempts are allowed and one is left, in agreement with the
            // rest_count of 1 in the detail.
            EXPECT_EQ(row.toObject().value(QStringLiteral("guid")).toString(), QStringLiteral("可考3次，还剩1次"));
            EXPECT_EQ(row.toObject().value(QStringLiteral("action_type")).toInteger(), 3);
        }
    }
    EXPECT_TRUE(arranged);
    const QJsonObject rank = get(client, QStringLiteral("examtask/rank?exam_id=3001"));
    EXPECT_DOUBLE_EQ(rank.value(QStringLiteral("best_score")).toDouble(), expected);
    const qint64 myRank = rank.value(QStringLiteral("my_rank")).toInteger();
    ASSERT_GE(myRank, 1);
    // my_rank counts from 1 and the array from 0. The ASSERT above keeps a missing rank, read as
    // 0, from becoming index -1.
    const QJsonObject mine = rank.value(QStringLiteral("rank_data")).toArray().at(myRank - 1).toObject();
    EXPECT_EQ(mine.value(QStringLiteral("staff_id")).toInteger(), 15001);
    EXPECT_DOUBLE_EQ(mine.value(QStringLiteral("score")).toDouble(), expected);
    // The ranking gives the time as text for display: 1234 seconds are 20 minutes (1200) and 34
    // seconds. The sheet below gives the same time as a plain number.
    EXPECT_EQ(mine.value(QStringLiteral("time_spend")).toString(), QStringLiteral("20分34秒"));
    const QJsonObject sheet = get(client, QStringLiteral("examtask/sheet/get?examtask_id=3001"));
    EXPECT_DOUBLE_EQ(sheet.value(QStringLiteral("score")).toDouble(), expected);
    EXPECT_EQ(sheet.value(QStringLiteral("time_spend")).toInteger(), 1234);
    const QJsonArray sheetQuestions = sheet.value(QStringLiteral("questions")).toArray();
    ASSERT_EQ(sheetQuestions.size(), paper.size());
    const QJsonObject lastOnSheet = sheetQuestions.last().toObject();
    // The sheet must return the learner's answer exactly as it was sent, next to the key and the
    // marks it gained.
    EXPECT_EQ(lastOnSheet.value(QStringLiteral("my_answer")), answers.value(last.id));
    EXPECT_EQ(lastOnSheet.value(QStringLiteral("answer")).toString(), last.answer.toString());
    EXPECT_DOUBLE_EQ(lastOnSheet.value(QStringLiteral("gained")).toDouble(), last.score / 2);

    // Another user's exam is their own; an attempt that is not the user's is refused.
    const DevClient other = han();
    EXPECT_EQ(get(other, QStringLiteral("examtask/info/get?exam_id=3001")).value(QStringLiteral("rest_count")).toInteger(), 2);
    // The attempt id is a real one but belongs to the first learner, so the refusal shows that the
    // server ties an attempt to its user and does not just look up the id.
    EXPECT_EQ(submitExam(other, 3001, attemptId, answers).status, 400);
}

TEST_F(ExamService, AStartIsRefusedByTheRulesOfTheDetailsStartButton)
{
    const DevClient client = li();
    // 3006 has one attempt left: sat once, it has none.
    const QString attemptId = startExam(client, 3006).value(QStringLiteral("attempt_id")).toString();
    // Handing in without any answer is allowed and uses up the attempt, which is what the last row
    // of the table needs.
    ASSERT_EQ(submitExam(client, 3006, attemptId, {}).status, 200);
    // Three reasons for a refusal: not open yet, already closed, and no attempt left. The last is
    // tried on 3003, where the sample starts that way, and on 3006, where the submission above
    // brought it about.
    const struct
    {
        qint64 examId;
        QString refusal;
    } cases[] = {
        {3002, QStringLiteral("考试未开始")},
        {3102, QStringLiteral("考试已截止")},
        {3003, QStringLiteral("尝试次数已用尽")},
        {3006, QStringLiteral("尝试次数已用尽")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.examId);
        const DevClient::Answer refused =
            post(client, QStringLiteral("examtask/attempt/start"), {{QStringLiteral("examtask_id"), c.examId}});
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(examAnswerObject(refused).value(QStringLiteral("message")).toString(), c.refusal);
        // The paper must give the same reason as the refused start, so the page can explain a
        // disabled button without trying to start.
        const QJsonObject paper = get(client, QStringLiteral("examtask/paper/get?examtask_id=%1").arg(c.examId));
        EXPECT_FALSE(paper.value(QStringLiteral("can_start")).toBool());
        EXPECT_EQ(paper.value(QStringLiteral("refusal")).toString(), c.refusal);
        // The field has to be present as JSON null. A missing field would read as undefined, for
        // which isNull() is false.
        EXPECT_TRUE(paper.value(QStringLiteral("attempt")).isNull());
    }
    EXPECT_EQ(get(client, QStringLiteral("examtask/info/get?exam_id=3006")).value(QStringLiteral("rest_count")).toInteger(), 0);
    // Asked through the client, because get() would fail the test on the 400 that is expected
    // here.
    EXPECT_EQ(client.get(QStringLiteral("training"), QStringLiteral("examtask/paper/get?examtask_id=9999")).status, 400);
    EXPECT_EQ(examAnswerObject(client.get(QStringLiteral("training"), QStringLiteral("examtask/sheet/get?examtask_id=3002")))
                  .value(QStringLiteral("message"))
                  .toString(),
              QStringLiteral("暂无答卷"));
}

// The app closed during an attempt and came back just after its time: within the grace for a
// hand-in the attempt is still there, with no time left, and its answers are taken.
TEST_F(ExamService, AnAttemptStaysInProgressAfterItsTimeForTheGraceOfAHandIn)
{
    const DevClient client = li();
    holdClock();
    const QJsonObject started = startExam(client, 3004);
    const qint64 duration = started.value(QStringLiteral("duration")).toInteger();
    ASSERT_GT(duration, 0);
    EXPECT_EQ(started.value(QStringLiteral("time_left")).toInteger(), duration);
    const QString attemptId = started.value(QStringLiteral("attempt_id")).toString();

    // The last second at which the attempt still counts as in progress. One second more would
    // close it, as the next test shows.
    moveClock(duration + ExamDevState::kSubmitGraceSeconds);
    const QJsonObject attempt =
        get(client, QStringLiteral("examtask/paper/get?examtask_id=3004")).value(QStringLiteral("attempt")).toObject();
    EXPECT_EQ(attempt.value(QStringLiteral("attempt_id")).toString(), attemptId);
    // The time left stops at zero and does not go negative by the length of the grace.
    EXPECT_EQ(attempt.value(QStringLiteral("time_left")).toInteger(), 0);
    // Starting again while the attempt is in progress must return the same attempt. A new id would
    // lose the learner's answers and use up another attempt.
    const QJsonObject resumed = startExam(client, 3004);
    EXPECT_EQ(resumed.value(QStringLiteral("attempt_id")).toString(), attemptId);
    EXPECT_EQ(resumed.value(QStringLiteral("time_left")).toInteger(), 0);

    // Nothing answered: a fail that lowers the attempts left and keeps the earlier best. The
    // time spent is the attempt's whole time, whatever the page says.
    const DevClient::Answer submitted = submitExam(client, 3004, attemptId, {}, duration * 3);
    ASSERT_EQ(submitted.status, 200) << submitted.body.toStdString();
    EXPECT_FALSE(examAnswerObject(submitted).value(QStringLiteral("passed")).toBool());
    EXPECT_EQ(examAnswerObject(submitted).value(QStringLiteral("rest_count")).toInteger(), 1);
    // The empty submission scores below the earlier 72.5, so the best score has to stay where it
    // was.
    EXPECT_DOUBLE_EQ(examAnswerObject(submitted).value(QStringLiteral("best_score")).toDouble(), 72.5);
    // The time spent is capped at the duration, both against the page's claim of three times as
    // much and against the server's clock, which stands at duration plus grace.
    EXPECT_EQ(examAnswerObject(submitted).value(QStringLiteral("time_spend")).toInteger(), duration);
    EXPECT_EQ(get(client, QStringLiteral("examtask/sheet/get?examtask_id=3004")).value(QStringLiteral("time_spend")).toInteger(),
              duration);
    // Handing in ends the attempt, so the paper has none to resume although the clock is still
    // within the grace.
    EXPECT_TRUE(get(client, QStringLiteral("examtask/paper/get?examtask_id=3004")).value(QStringLiteral("attempt")).isNull());
}

// A hand-in after the attempt's end and its grace is refused, with the message the page shows,
// and leaves the exam as it was: no score, no sheet, the attempts left, the status. The attempt
// is closed, and a new one can start; one handed in at zero, still on its way, is taken.
TEST_F(ExamService, AHandInAfterTheAttemptsTimeAndItsGraceIsRefusedAndChangesNothing)
{
    const DevClient client = han();
    const qint64 grace = ExamDevState::kSubmitGraceSeconds;
    // The same story is played for an exam of the exam centre and for a course exam, which differ
    // in paths and in the ids they are addressed by. The ids go into the start and the submission
    // alike.
    const struct
    {
        const char *what;
        QString start;
        QString submit;
        QJsonObject ids;
        // What the learner's record of the exam looks like: none of it may move on a refusal.
        QStringList records;
        // The questions with their key, read from the samples, so the late hand-in is fully right
        // and only its time can be the reason for the refusal.
        QList<ExamQuestion> paper;
    } sittings[] = {
        {"an exam of the exam centre", QStringLiteral("examtask/attempt/start"), QStringLiteral("examtask/paper/submit"),
         {{QStringLiteral("examtask_id"), 3004}},
         {QStringLiteral("examtask/paper/get?examtask_id=3004"), QStringLiteral("examtask/info/get?exam_id=3004"),
          QStringLiteral("examtask/sheet/get?examtask_id=3004"), QStringLiteral("examtask/rank?exam_id=3004")},
         QuestionSamples::examPaper(3004)},
        {"a course exam", QStringLiteral("exam/attempt/start"), QStringLiteral("exam/paper/submit"),
         {{QStringLiteral("course_id"), 109}, {QStringLiteral("is_practice"), false}},
         {QStringLiteral("exam/paper/get?course_id=109&is_practice=false"),
          QStringLiteral("exam/getHistoryGrade?course_id=109&row_num=0&result_size=50"),
          QStringLiteral("exam/getRank?course_id=109&result_size=10")},
         QuestionSamples::coursePaper(109)},
    };
    for (const auto &sitting : sittings) {
        SCOPED_TRACE(sitting.what);
        // Called for each sitting, so the second one does not begin with the hours the first one
        // has moved the clock.
        holdClock();
        // Collects the raw bodies of all the record pages. Comparing whole bodies catches a change
        // in any field, without a list of fields to keep up to date.
        const auto record = [&] {
            QList<QByteArray> bodies;
            for (const QString &path : sitting.records)
                bodies.append(client.get(QStringLiteral("training"), path).body);
            return bodies;
        };
        const QList<QByteArray> before = record();
        const auto start = [&] {
            const DevClient::Answer started = post(client, sitting.start, sitting.ids);
            EXPECT_EQ(started.status, 200) << started.body.toStdString();
            return examAnswerObject(started);
        };
        // Sends the full right answers under the given attempt id, on top of the ids of the
        // sitting.
        const auto submit = [&](const QString &attemptId) {
            QJsonObject body = sitting.ids;
            body.insert(QStringLiteral("attempt_id"), attemptId);
            body.insert(QStringLiteral("answers"), rightAnswers(sitting.paper));
            body.insert(QStringLiteral("time_spend"), 5);
            return post(client, sitting.submit, body);
        };

        const QJsonObject late = start();
        const qint64 duration = late.value(QStringLiteral("duration")).toInteger();
        ASSERT_GT(duration, 0);
        // One second past the grace, the earliest moment at which a hand-in is refused.
        moveClock(duration + grace + 1);
        // Tried twice, so the first refusal, which closes the attempt, must not change how the
        // second is answered.
        for (int time = 0; time < 2; ++time) {
            const DevClient::Answer refused = submit(late.value(QStringLiteral("attempt_id")).toString());
            EXPECT_EQ(refused.status, 400);
            EXPECT_EQ(examAnswerObject(refused).value(QStringLiteral("errorCode")).toInteger(), 30005);
            EXPECT_EQ(examAnswerObject(refused).value(QStringLiteral("message")).toString(),
                      QStringLiteral("考试时间已过，不能再交卷"));
            EXPECT_FALSE(examAnswerObject(refused).contains(QStringLiteral("score")));
        }
        // The paper is among the records, so this also shows that the late attempt is no longer
        // offered for resuming.
        EXPECT_EQ(record(), before) << "the refused hand-in left a trace";

        // A new attempt, handed in at zero and taken a moment later.
        const QJsonObject again = start();
        EXPECT_NE(again.value(QStringLiteral("attempt_id")), late.value(QStringLiteral("attempt_id")));
        // The new attempt gets the full duration again and nothing of the late one carries over.
        EXPECT_EQ(again.value(QStringLiteral("time_left")).toInteger(), duration);
        // Moves add up, so this is measured from the start of the new attempt: the last second of
        // its grace.
        moveClock(duration + grace);
        const DevClient::Answer taken = submit(again.value(QStringLiteral("attempt_id")).toString());
        ASSERT_EQ(taken.status, 200) << taken.body.toStdString();
        EXPECT_DOUBLE_EQ(examAnswerObject(taken).value(QStringLiteral("score")).toDouble(), 100);
        EXPECT_EQ(examAnswerObject(taken).value(QStringLiteral("time_spend")).toInteger(), duration);
        // The counterpart of the equality above: an accepted hand-in does change the records, so
        // the comparison is able to notice a change.
        EXPECT_NE(record(), before);
    }

    // An exam without a time limit has no end: three hours later, by the server's count.
    holdClock();
    const QString unlimited = startExam(client, 3005).value(QStringLiteral("attempt_id")).toString();
    // Three hours are 10800 seconds, taken in full as the time spent because there is no duration
    // to cap it. From nine o'clock the clock reaches noon, still on the same day.
    moveClock(3 * 3600);
    const DevClient::Answer taken = submitExam(client, 3005, unlimited, {}, 5);
    ASSERT_EQ(taken.status, 200) << taken.body.toStdString();
    EXPECT_EQ(examAnswerObject(taken).value(QStringLiteral("time_spend")).toInteger(), 3 * 3600);
    // A time_left of -1 stands for no limit, apart from 0, which means that the time has run out.
    EXPECT_EQ(startExam(client, 3005).value(QStringLiteral("time_left")).toInteger(), -1);
}

TEST_F(ExamService, ACourseExamIsListedFirstInTheHistoryAndRankedAPracticeIsNot)
{
    const DevClient client = li();
    const QString history = QStringLiteral("exam/getHistoryGrade?course_id=108&row_num=0&result_size=50");
    // The history is asked for at most 50 rows, so the sample must hold fewer than that, or the
    // added row could not be seen in the count.
    const qint64 rows = client.get(QStringLiteral("training"), history).json().array().size();
    const QList<ExamQuestion> paper = QuestionSamples::coursePaper(108);
    const struct
    {
        bool practice;
        // The practice comes first and must leave the count as it is, then the exam adds one row.
        // The order matters: after the exam, the practice would find rows + 1.
        qint64 rowsAfter;
    } cases[] = {{true, rows}, {false, rows + 1}};
    holdClock();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.practice);
        const QJsonObject mode{{QStringLiteral("course_id"), 108}, {QStringLiteral("is_practice"), c.practice}};
        const DevClient::Answer started = post(client, QStringLiteral("exam/attempt/start"), mode);
        ASSERT_EQ(started.status, 200);
        moveClock(125);
        QJsonObject submission = mode;
        // The attempt id is taken from the start's answer, and the rest of the submission repeats
        // the ids and the mode the attempt was started with.
        submission.insert(QStringLiteral("attempt_id"), examAnswerObject(started).value(QStringLiteral("attempt_id")));
        submission.insert(QStringLiteral("answers"), rightAnswers(paper));
        // The page's claim; the server's clock says 125 seconds.
        submission.insert(QStringLiteral("time_spend"), 1);
        // Submitted twice, yet the expected count grows by one at most, so a repeat must not add a
        // second row.
        for (int time = 0; time < 2; ++time) {
            const DevClient::Answer submitted = post(client, QStringLiteral("exam/paper/submit"), submission);
            ASSERT_EQ(submitted.status, 200) << submitted.body.toStdString();
            EXPECT_DOUBLE_EQ(examAnswerObject(submitted).value(QStringLiteral("score")).toDouble(), 100);
        }
        const QJsonArray listed = client.get(QStringLiteral("training"), history).json().array();
        EXPECT_EQ(listed.size(), c.rowsAfter);
        const QJsonArray ranking =
            client.get(QStringLiteral("training"), QStringLiteral("exam/getRank?course_id=108&result_size=10")).json().array();
        ASSERT_FALSE(ranking.isEmpty());
        // Learner 15001 must lead the ranking after the exam and must not after the practice. A
        // single comparison covers both, as each side is true only in the exam's round.
        EXPECT_EQ(ranking.first().toObject().value(QStringLiteral("staff_id")).toInteger() == 15001, !c.practice);
        if (!c.practice) {
            const QJsonObject newest = listed.first().toObject();
            EXPECT_DOUBLE_EQ(newest.value(QStringLiteral("score")).toDouble(), 100);
            // The history shows whole minutes, rounded up: 125 seconds are 2 minutes and 5 seconds
            // and come out as 3.
            EXPECT_EQ(newest.value(QStringLiteral("time_spend")).toString(), QStringLiteral("3分钟"));
            EXPECT_TRUE(QDateTime::fromString(newest.value(QStringLiteral("end_time")).toString(),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                            .isValid());
            EXPECT_DOUBLE_EQ(ranking.first().toObject().value(QStringLiteral("score")).toDouble(), 100);
            // The ranking is cut at the requested result_size of 10.
            EXPECT_EQ(ranking.size(), 10);
        }
    }
    // A course with nobody to rank answers an empty array. Reading the array alone would also
    // accept a failed request, as that yields an empty one too.
    EXPECT_TRUE(client.get(QStringLiteral("training"), QStringLiteral("exam/getRank?course_id=103&result_size=10")).json().array().isEmpty());
}

// Course 122's practice needs two runs and the learner has done one: the second, answered
// question by question, passes the pass way.
TEST_F(ExamService, AnExerciseRunFinishesWithItsLastAnswerAndPassesAtTheTarget)
{
    const DevClient client = li();
    const QJsonObject task{{QStringLiteral("course_id"), 122}, {QStringLiteral("pass_level"), 0}};
    // The sample leaves the first run finished, and the rest of the test needs that: updateState
    // below then opens the second run.
    ASSERT_TRUE(examAnswerObject(post(client, QStringLiteral("studyTask/practice/getExerciseInfo"), task))
                    .value(QStringLiteral("finish_state"))
                    .toBool());
    EXPECT_EQ(get(client, QStringLiteral("studyTask/practice/getExercise?course_id=122&pass_level=0"))
                  .value(QStringLiteral("questions"))
                  .toArray()
                  .size(),
              0)
        << "a finished run has nothing left";
    // Opens the next run. Until then the finished run has no questions to hand out.
    ASSERT_EQ(post(client, QStringLiteral("studyTask/practice/updateState"), task).status, 200);

    const QJsonArray questions =
        get(client, QStringLiteral("studyTask/practice/getExercise?course_id=122&pass_level=0")).value(QStringLiteral("questions")).toArray();
    ASSERT_EQ(questions.size(), 5);
    QJsonObject answered;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QJsonObject question = questions.at(i).toObject();
        EXPECT_FALSE(carriesKey(question));
        QJsonObject body = task;
        body.insert(QStringLiteral("exercise_id"), question.value(QStringLiteral("exercise_id")));
        // The letter A is sent whatever the question's key is, as the test looks at the progress
        // of the run and not at the marking.
        body.insert(QStringLiteral("answer"), QStringLiteral("A"));
        // The first question twice: it counts once.
        for (int time = 0; time < (i == 0 ? 2 : 1); ++time) {
            const DevClient::Answer answer = post(client, QStringLiteral("studyTask/practice/answer"), body);
            ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
            answered = examAnswerObject(answer);
        }
        // The key comes back only with the answer to a question, while carriesKey() above makes
        // sure that the question itself came without it.
        EXPECT_TRUE(answered.contains(QStringLiteral("answer")));
        // Of five questions, 4 are left after the first and 0 after the last. The first is
        // answered twice and must still leave 4, so the repeat does not count.
        EXPECT_EQ(answered.value(QStringLiteral("to_do_num")).toInteger(), 4 - i);
        // The run finishes with the fifth answer itself, at i == 4 and not before; no further
        // request closes it.
        EXPECT_EQ(answered.value(QStringLiteral("finish_state")).toBool(), i == 4);
    }
    EXPECT_EQ(answered.value(QStringLiteral("pass_state")).toInteger(), 2);
    // The chapter list must report the same pass state as the last answer did, so both read the
    // outcome of the second run alike.
    EXPECT_EQ(get(client, QStringLiteral("chapter/list?course_id=122")).value(QStringLiteral("pass_way")).toObject().value(QStringLiteral("pass_state")).toInteger(),
              2);
    QJsonObject late = task;
    late.insert(QStringLiteral("exercise_id"), questions.first().toObject().value(QStringLiteral("exercise_id")));
    late.insert(QStringLiteral("answer"), QStringLiteral("A"));
    const DevClient::Answer refused = post(client, QStringLiteral("studyTask/practice/answer"), late);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(examAnswerObject(refused).value(QStringLiteral("message")).toString(), QStringLiteral("本轮练习已完成"));
    // There is no endpoint that finishes a run on request, so a page cannot claim the end of a run
    // it has not answered.
    EXPECT_EQ(client.post(QStringLiteral("training"), QStringLiteral("studyTask/practice/finishRun"), examBody(task)).status, 404);
}

TEST_F(ExamService, TheRule21RewardIsCreditedOnceADay)
{
    // The table holds its clients by value. A DevClient can be moved but not copied, so the loop
    // below has to take each row by reference.
    const struct
    {
        const char *who;
        DevClient client;
        qint64 questions;
        QList<qint64> rewards; // coins of the first and the second completion
    } cases[] = {
        {"li", li(), 10, {5, 0}},
        {"wang, done for today", wang(), 3, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        const QJsonArray questions = get(c.client, QStringLiteral("learnRule/exercise/list")).value(QStringLiteral("questions")).toArray();
        ASSERT_EQ(questions.size(), c.questions);
        // The overview of the rule must announce as many questions as the list hands out.
        EXPECT_EQ(get(c.client, QStringLiteral("learnRule/get")).value(QStringLiteral("exercise_count")).toInteger(), c.questions);
        for (const QJsonValue &question : questions)
            EXPECT_FALSE(carriesKey(question.toObject()));
        // The pool in the samples is asked for as many questions as the list gave; it must return
        // the same ones, or the count of right answers below would fall short.
        const QJsonObject answers = rightAnswers(QuestionSamples::rule21Pool(int(c.questions)));
        // Two completions for each learner. The first learner earns 5 coins and then nothing; the
        // second has already finished today and earns nothing either time.
        for (const qint64 reward : c.rewards) {
            // The balance comes from the account service, not from training, so the reward is
            // checked where it is kept. It is read anew in each round, because the first one may
            // have changed it.
            const QJsonObject before = examAnswerObject(c.client.get(QStringLiteral("account"), QStringLiteral("account/getBaseData")));
            const DevClient::Answer submitted =
                post(c.client, QStringLiteral("learnRule/submit"), {{QStringLiteral("answers"), answers}});
            ASSERT_EQ(submitted.status, 200) << submitted.body.toStdString();
            const QJsonObject result = examAnswerObject(submitted);
            EXPECT_EQ(result.value(QStringLiteral("right_count")).toInteger(), c.questions);
            EXPECT_EQ(result.value(QStringLiteral("total")).toInteger(), c.questions);
            EXPECT_EQ(result.value(QStringLiteral("reward")).toObject().value(QStringLiteral("coin")).toInteger(), reward);
            const QJsonObject after = examAnswerObject(c.client.get(QStringLiteral("account"), QStringLiteral("account/getBaseData")));
            // The coins in the submission's answer must be the ones credited. With no reward the
            // balance has to stay exactly the same.
            EXPECT_EQ(after.value(QStringLiteral("gold")).toInteger(), before.value(QStringLiteral("gold")).toInteger() + reward);
            // For experience the table holds no figure; the growth of the account only has to
            // match what the submission reported.
            EXPECT_EQ(after.value(QStringLiteral("exp")).toInteger() - before.value(QStringLiteral("exp")).toInteger(),
                      result.value(QStringLiteral("reward")).toObject().value(QStringLiteral("empiric")).toInteger());
            // The day's task stays finished after a repeat that earned nothing.
            EXPECT_EQ(get(c.client, QStringLiteral("learnRule/get")).value(QStringLiteral("is_finish_task")).toInteger(), 1);
        }
    }
}

// An arranged exam whose attempts are used up offers its detail, which says so, not a take
// the service refuses; one with attempts left, or without a limit, offers the take while open.
TEST_F(ExamService, AnArrangedExamWithNoAttemptLeftLeadsToItsDetail)
{
    const DevClient client = li();
    int exhausted = 0;
    // Asks for up to 100 rows on one page, so that the whole arrangement of the sample is looked
    // at and not only a first short page.
    for (const QJsonValue &value :
         client.get(QStringLiteral("training"), QStringLiteral("learnArrange/examTask/list?page=1&page_count=100")).json().array()) {
        const QJsonObject row = value.toObject();
        // The list gives the id as text, while the detail is asked for by number.
        const qint64 id = row.value(QStringLiteral("item_id")).toString().toLongLong();
        const QJsonObject detail = get(client, QStringLiteral("examtask/info/get?exam_id=%1").arg(id));
        // A total_count of 0 means no limit on attempts, so rest_count says that an exam is used
        // up only when the total is above 0.
        if (detail.value(QStringLiteral("total_count")).toInteger() > 0 && detail.value(QStringLiteral("rest_count")).toInteger() <= 0) {
            ++exhausted;
            // An action_type of 1 offers the take, which the service would refuse here.
            EXPECT_NE(row.value(QStringLiteral("action_type")).toInteger(), 1) << id;
        }
    }
    // Guards against an empty success: if the sample had no such exam, the check in the loop would
    // never run.
    EXPECT_GT(exhausted, 0) << "the sample has an arranged exam with no attempt left";
}
