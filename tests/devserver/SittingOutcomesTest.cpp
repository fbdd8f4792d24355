/*
 * Has a learner finish a practice or an exam over HTTP and compares what other screens answer
 * before and after it. SetUp starts the server and login() hands out clients for it, so a client
 * is of use only until TearDown. wallet() takes a snapshot of balances and ledgers, rowOf() picks
 * one exam out of a list, and the finishing helpers make their calls in the order a sitting needs.
 * li does the sittings in both tests, while han does none and shows whether anything spilled over
 * to another learner of the same tenant.
 */
#include "DevClient.h"

#include "DevServer.h"
#include "endpoints/ExamDevState.h"
#include "endpoints/QuestionSamples.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

// What a finished exercise run, 21-times-rule practice or exam changes elsewhere: the reward
// lands once in the one balance every screen reads and in its ledgers, and the home tab's row
// of an exam says what the exam centre says. A fresh server for each test.
namespace {

class SittingOutcomes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = new DevServer(QCoreApplication::instance());
        ASSERT_TRUE(m_server->listenOnFreePorts());
    }
    void TearDown() override { delete m_server.data(); }

    // Must run after SetUp, since the base addresses carry the ports the server is listening on.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value: a failed
    // login is recorded, and the client is returned all the same.
    DevClient login(const QString &tenant, const QString &user, const QString &password) const
    {
        QHash<QString, QUrl> bases;
        for (const QString &service : DevServer::services())
            bases.insert(service, m_server->baseUrl(service));
        DevClient client(bases);
        EXPECT_TRUE(client.login(tenant, user, password));
        return client;
    }
    DevClient li() const { return login(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456")); }
    DevClient han() const { return login(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456")); }

    static QJsonObject object(const DevClient::Answer &answer) { return answer.json().object(); }
    static QJsonArray array(const DevClient::Answer &answer) { return answer.json().array(); }
    static QJsonObject account(const DevClient &client, const QString &path)
    {
        return object(client.get(QStringLiteral("account"), path));
    }
    static DevClient::Answer post(const DevClient &client, const QString &path, const QJsonObject &body)
    {
        return client.post(QStringLiteral("training"), path, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    // The coins as the coin ledger, the "我的" tab, the profile and the lottery read them, and
    // the experience as the profile and the experience ledger do.
    struct Wallet
    {
        QList<qint64> coins;
        QList<qint64> experience;
        QJsonArray coinLedger;
        QJsonArray experienceLedger;
    };
    static Wallet wallet(const DevClient &client)
    {
        // Asked once for both the total and the records, so the two come from one answer. Each
        // ledger is read as a single page of 100, and callers that count one row more rely on it
        // being shorter than that.
        const QJsonObject experience = account(client, QStringLiteral("wel/getExpList?page_count=100"));
        return {{account(client, QStringLiteral("wel/getGoldGainCost")).value(QStringLiteral("total_count")).toInteger(-1),
                 account(client, QStringLiteral("account/getLoginInfo")).value(QStringLiteral("gold")).toInteger(-1),
                 account(client, QStringLiteral("account/getBaseData")).value(QStringLiteral("gold")).toInteger(-1),
                 account(client, QStringLiteral("lottery/getLotteryIndex")).value(QStringLiteral("gold")).toInteger(-1)},
                {account(client, QStringLiteral("account/getBaseData")).value(QStringLiteral("exp")).toInteger(-1),
                 experience.value(QStringLiteral("total_exp")).toInteger(-1)},
                array(client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldList?page_count=100"))),
                experience.value(QStringLiteral("records")).toArray()};
    }

    // Course 122's practice pass way (two runs, one done): a run restarted and its five
    // questions answered one by one; the first of them twice.
    static void finishExerciseRun(const DevClient &client)
    {
        // The same body names the run in every post below. A failed ASSERT leaves only this helper
        // and not the test that called it, which goes on to compare its wallets.
        const QJsonObject task{{QStringLiteral("course_id"), 122}, {QStringLiteral("pass_level"), 0}};
        ASSERT_EQ(post(client, QStringLiteral("studyTask/practice/getExerciseInfo"), task).status, 200);
        ASSERT_EQ(post(client, QStringLiteral("studyTask/practice/updateState"), task).status, 200);
        const QJsonArray questions = object(client.get(QStringLiteral("training"),
                                                       QStringLiteral("studyTask/practice/getExercise?course_id=122&pass_level=0")))
                                         .value(QStringLiteral("questions"))
                                         .toArray();
        ASSERT_EQ(questions.size(), 5);
        // Five questions take six posts, as the first is sent twice; the repeat must be accepted
        // and must not count as a further question. Each body starts from a copy of task, so
        // nothing carries over from the question before.
        for (qsizetype i = 0; i < questions.size(); ++i) {
            QJsonObject body = task;
            body.insert(QStringLiteral("exercise_id"), questions.at(i).toObject().value(QStringLiteral("exercise_id")));
            body.insert(QStringLiteral("answer"), QStringLiteral("A"));
            for (int time = 0; time < (i == 0 ? 2 : 1); ++time)
                ASSERT_EQ(post(client, QStringLiteral("studyTask/practice/answer"), body).status, 200);
        }
    }

    static void finishRule21(const DevClient &client)
    {
        ASSERT_EQ(post(client, QStringLiteral("learnRule/submit"), {{QStringLiteral("answers"), QJsonObject()}}).status, 200);
    }

    // Sits an exam of the exam centre with every answer right.
    static void passExam(const DevClient &client, qint64 examId)
    {
        // The attempt has to be started first, because the submission must carry the attempt_id
        // this answer gives.
        const DevClient::Answer started = post(client, QStringLiteral("examtask/attempt/start"), {{QStringLiteral("examtask_id"), examId}});
        ASSERT_EQ(started.status, 200) << started.body.toStdString();
        // The paper is built here from the samples by exam id and not read from the answer, so it
        // has to be the paper the server marks.
        const QList<ExamQuestion> paper = QuestionSamples::examPaper(examId);
        const DevClient::Answer submitted =
            post(client, QStringLiteral("examtask/paper/submit"),
                 {{QStringLiteral("examtask_id"), examId},
                  {QStringLiteral("attempt_id"), object(started).value(QStringLiteral("attempt_id"))},
                  {QStringLiteral("answers"), ExamDevState::answersWorth(paper, 100)}});
        ASSERT_EQ(submitted.status, 200) << submitted.body.toStdString();
        ASSERT_TRUE(object(submitted).value(QStringLiteral("passed")).toBool());
    }

    // The row of the exam among rows, by its id under `key`.
    static QJsonObject rowOf(const QJsonArray &rows, const QString &key, qint64 id)
    {
        // The id may be sent as a number or as digits in a string, and toVariant() reads both. The
        // first match wins; a row without the key reads as 0, so 0 is no id to look for.
        for (const QJsonValue &row : rows) {
            if (row.toObject().value(key).toVariant().toLongLong() == id)
                return row.toObject();
        }
        // No match gives an empty object, which callers must check for before they compare fields.
        return {};
    }

    // Does not own the server: TearDown deletes it. The pointer turns null if the server is
    // destroyed earlier, and deleting null does nothing.
    QPointer<DevServer> m_server;
};

} // namespace

// The second run of 绩效沟通实务 passes its task, whose reward is 5 coins and 10 experience; the
// day's first 21-times-rule practice earns 5 coins and 10 experience. Each lands once: doing it
// again the same day earns nothing more.
TEST_F(SittingOutcomes, AFinishedRunsRewardLandsOnceInTheOneBalanceAndItsLedgers)
{
    // Each entry is one way to earn, with the reason its ledger rows must carry. The entries run
    // in turn on one server, so the second starts from the balance the first has left.
    const struct
    {
        const char *what;
        std::function<void(const DevClient &)> finish;
        QString reason;
        qint64 coins;
        qint64 experience;
    } roads[] = {
        {"the exercise run", finishExerciseRun, QStringLiteral("完成学习任务 绩效沟通实务"), 5, 10},
        {"the 21-times rule", finishRule21, QStringLiteral("完成21次法则练习"), 5, 10},
    };
    const DevClient client = li();
    for (const auto &road : roads) {
        SCOPED_TRACE(road.what);
        // Taken anew for each entry: with 100 coins at the start, the first goes from 100 to 105
        // and the second from 105 to 110.
        const Wallet before = wallet(client);
        ASSERT_EQ(before.coins, QList<qint64>(4, before.coins.first()));
        ASSERT_EQ(before.experience, QList<qint64>(2, before.experience.first()));

        road.finish(client);
        const Wallet after = wallet(client);
        EXPECT_EQ(after.coins, QList<qint64>(4, before.coins.first() + road.coins));
        EXPECT_EQ(after.experience, QList<qint64>(2, before.experience.first() + road.experience));
        // Exactly one new row is allowed, and it must come first, as the ledger is read newest
        // first.
        ASSERT_EQ(after.coinLedger.size(), before.coinLedger.size() + 1);
        const QJsonObject coinRow = after.coinLedger.first().toObject();
        EXPECT_EQ(coinRow.value(QStringLiteral("item_gold")).toInteger(), road.coins);
        EXPECT_EQ(coinRow.value(QStringLiteral("item_name")).toString(), road.reason);
        // The new row's id must lie above that of the row that led the ledger before, so ids grow
        // with time.
        EXPECT_GT(coinRow.value(QStringLiteral("item_id")).toInteger(),
                  before.coinLedger.first().toObject().value(QStringLiteral("item_id")).toInteger());
        ASSERT_EQ(after.experienceLedger.size(), before.experienceLedger.size() + 1);
        const QJsonObject experienceRow = after.experienceLedger.first().toObject();
        EXPECT_EQ(experienceRow.value(QStringLiteral("item_exp")).toInteger(), road.experience);
        EXPECT_EQ(experienceRow.value(QStringLiteral("item_name")).toString(), road.reason);

        // Goes through all the calls again, for the exercise run with a restart and all its
        // answers. The result is held against after and not before, and whole ledgers are
        // compared, so a changed old row fails as well as an added one.
        road.finish(client);
        const Wallet again = wallet(client);
        EXPECT_EQ(again.coins, after.coins) << "credited twice";
        EXPECT_EQ(again.experience, after.experience) << "credited twice";
        EXPECT_EQ(again.coinLedger, after.coinLedger);
        EXPECT_EQ(again.experienceLedger, after.experienceLedger);
    }

    // Another learner's ledgers are their own.
    const Wallet hans = wallet(han());
    // Checked once both rewards have been paid, so a row written to the wrong learner by either of
    // them would show here.
    for (const auto &road : roads) {
        for (const QJsonArray &ledger : {hans.coinLedger, hans.experienceLedger}) {
            for (const QJsonValue &row : ledger)
                EXPECT_NE(row.toObject().value(QStringLiteral("item_name")).toString(), road.reason);
        }
    }
}

// The home tab's row of an exam is the exam centre's record of it: before the sitting and
// after a pass alike, its status, dates and name are the exam list's, and its line and button
// follow the status; another learner's row stays as theirs is.
TEST_F(SittingOutcomes, AnExamsHomeRowSaysWhatTheExamCentreSaysAfterAPass)
{
    const DevClient client = li();
    const DevClient other = han();
    // Fetches all three lists anew at each call, so a sitting in between shows. The exam centre
    // keeps the id under exam_id, the other two under item_id. Its list is still expected to hold
    // the exam after the pass.
    const auto rows = [](const DevClient &learner) {
        const QJsonObject home = rowOf(array(learner.get(QStringLiteral("training"), QStringLiteral("learnArrange/index/list"))),
                                       QStringLiteral("item_id"), 3001);
        const QJsonObject centre = rowOf(array(learner.get(QStringLiteral("training"),
                                                           QStringLiteral("examtask/list/unfinish?page=1&page_count=20"))),
                                         QStringLiteral("exam_id"), 3001);
        const QJsonObject task = rowOf(array(learner.get(QStringLiteral("training"),
                                                         QStringLiteral("learnArrange/examTask/list?page=1&page_count=100"))),
                                       QStringLiteral("item_id"), 3001);
        return std::make_tuple(home, centre, task);
    };
    // The order matters: the first moment does nothing and sees the exam unsat, the second passes
    // it, and that cannot be undone on this server.
    const struct
    {
        const char *when;
        std::function<void()> sitting;
        qint64 status;
        QString line;
        qint64 action;
    } moments[] = {
        {"before the sitting", [] {}, 0, QStringLiteral("考试进行中，快去参加吧"), 1},
        {"after a pass", [&client] { passExam(client, 3001); }, 1, QStringLiteral("考试已通过"), 3},
    };
    for (const auto &moment : moments) {
        SCOPED_TRACE(moment.when);
        moment.sitting();
        // Each moment is checked for both learners: li with the values of the moment, han with
        // status 0 and action 1 both times. The tuples hold pointers, as make_tuple would
        // otherwise copy the clients.
        for (const auto &[learner, status, line, action] :
             {std::make_tuple(&client, moment.status, moment.line, moment.action),
              std::make_tuple(&other, qint64(0), QStringLiteral("考试进行中，快去参加吧"), qint64(1))}) {
            const auto [home, centre, task] = rows(*learner);
            // Two empty rows would agree on every field, undefined with undefined, so both must be
            // there before they are compared.
            ASSERT_FALSE(home.isEmpty());
            ASSERT_FALSE(centre.isEmpty());
            // Pins the centre's status to a known number; the comparisons after it only say that
            // the lists agree with each other.
            EXPECT_EQ(centre.value(QStringLiteral("status")).toInteger(), status);
            // Comparing JSON values also compares their types, so a 1 here and a "1" there would
            // fail.
            EXPECT_EQ(home.value(QStringLiteral("status")), centre.value(QStringLiteral("status")));
            EXPECT_EQ(home.value(QStringLiteral("end_time")), centre.value(QStringLiteral("time_end")));
            EXPECT_EQ(home.value(QStringLiteral("start_time")), centre.value(QStringLiteral("time_begin")));
            EXPECT_EQ(home.value(QStringLiteral("item_name")), centre.value(QStringLiteral("exam_name")));
            EXPECT_EQ(home.value(QStringLiteral("guid")).toString(), line);
            EXPECT_EQ(home.value(QStringLiteral("action_type")).toInteger(), action);
            // The row of the task list is not checked for being empty, but a missing one fails
            // here, since home's action was just found to be 1 or 3.
            EXPECT_EQ(home.value(QStringLiteral("action_type")), task.value(QStringLiteral("action_type")));
            EXPECT_EQ(home.value(QStringLiteral("end_time")), task.value(QStringLiteral("end_time")));
            EXPECT_TRUE(home.value(QStringLiteral("item_img")).toString().startsWith(QStringLiteral("http")));
        }
    }
}
