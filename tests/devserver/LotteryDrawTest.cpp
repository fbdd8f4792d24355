/*
 * Draws on a running DevServer and checks that each screen's endpoint tells the same story
 * afterwards. The fixture gives each test its own server; requests go through a logged-in
 * DevClient, while LotteryDevData::of reaches into that same server to fix outcomes, cost or draws
 * left before a draw is posted. The tests read balances and lists first, draw, then compare
 * against those readings, so they depend on differences and not on the sample data's own totals.
 */
#include "DevClient.h"

#include "DevServer.h"
#include "endpoints/LotteryDevData.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

// The lottery's draw on the account service: decided there, paid in the coins every screen
// reads, written into the coin ledger and, when a prize is won, into the winner's prize log
// and the winners; a refused draw changes nothing.
namespace {

class LotteryDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = new DevServer(QCoreApplication::instance());
        // A fatal failure here makes gtest skip the test body, yet TearDown still runs and deletes
        // the server.
        ASSERT_TRUE(m_server->listenOnFreePorts());
    }
    void TearDown() override { delete m_server.data(); }

    DevClient login(const QString &tenant, const QString &user, const QString &password) const
    {
        // The ports are picked when the server starts listening, so the base URLs have to be asked
        // for afterwards, one per service.
        QHash<QString, QUrl> bases;
        for (const QString &service : DevServer::services())
            bases.insert(service, m_server->baseUrl(service));
        DevClient client(bases);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns a client.
        EXPECT_TRUE(client.login(tenant, user, password));
        return client;
    }
    DevClient li() const { return login(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456")); }

    static QJsonObject object(const DevClient::Answer &answer) { return answer.json().object(); }
    static QJsonArray array(const DevClient::Answer &answer) { return answer.json().array(); }

    // The balance as the ledger, the store, the "我的" tab and the draw page read it.
    static QList<qint64> balances(const DevClient &client)
    {
        // A field that is missing or not a whole number reads as -1, which keeps it apart from a
        // real balance of 0.
        const auto get = [&client](const QString &path) { return object(client.get(QStringLiteral("account"), path)); };
        return {get(QStringLiteral("wel/getGoldGainCost")).value(QStringLiteral("total_count")).toInteger(-1),
                get(QStringLiteral("account/getLoginInfo")).value(QStringLiteral("gold")).toInteger(-1),
                get(QStringLiteral("account/getBaseData")).value(QStringLiteral("gold")).toInteger(-1),
                get(QStringLiteral("lottery/getLotteryIndex")).value(QStringLiteral("gold")).toInteger(-1)};
    }
    // Hands back the whole answer, since a refusal is judged by its status as well as its body.
    static DevClient::Answer draw(const DevClient &client)
    {
        return client.post(QStringLiteral("account"), QStringLiteral("lottery/draw"), "{}");
    }

    // Turns null if the server is destroyed elsewhere, so the delete in TearDown cannot hit it
    // twice.
    QPointer<DevServer> m_server;
};

} // namespace

TEST_F(LotteryDraw, ADrawPaysFromTheOneBalanceAndAPrizeWonJoinsTheLogAndTheWinners)
{
    // Taken in order by the two draws below: the first misses, the second wins L1.
    LotteryDevData::of(*m_server)->outcomes = {QString(), QStringLiteral("L1")};
    const DevClient client = li();
    const QList<qint64> before = balances(client);
    // All four readings must agree before the first of them can serve as the base. From 500, the
    // miss must leave four times 490 and the win four times 480.
    ASSERT_EQ(before, QList<qint64>(4, before.first()));
    const QJsonObject totals = object(client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldGainCost")));
    const qsizetype prizes = array(client.get(QStringLiteral("account"), QStringLiteral("lottery/getPersonPrizeLog"))).size();
    const qsizetype winners = array(client.get(QStringLiteral("account"), QStringLiteral("lottery/listWinners"))).size();

    // Nothing won: the coins go all the same.
    const QJsonObject missed = object(draw(client));
    EXPECT_EQ(missed.value(QStringLiteral("is_win")), QJsonValue(false));
    EXPECT_EQ(missed.value(QStringLiteral("left_count")).toInteger(), LotteryDevData::kDrawsPerUser - 1);
    EXPECT_EQ(balances(client), QList<qint64>(4, before.first() - 10));

    const QJsonObject won = object(draw(client));
    EXPECT_EQ(won.value(QStringLiteral("is_win")), QJsonValue(true));
    EXPECT_EQ(won.value(QStringLiteral("prize")).toObject().value(QStringLiteral("prize_name")).toString(), QStringLiteral("蓝牙音箱"));
    EXPECT_EQ(balances(client), QList<qint64>(4, before.first() - 20));
    EXPECT_EQ(object(client.get(QStringLiteral("account"), QStringLiteral("lottery/getLotteryIndex"))).value(QStringLiteral("left_count")).toInteger(),
              LotteryDevData::kDrawsPerUser - 2);

    // Two rows of the ledger, newest first, counted in what was spent.
    const QJsonArray ledger = array(client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldList?page_count=20")));
    // Stops the test here if the rows are not there, as the loop reads indexes 0 and 1.
    ASSERT_GE(ledger.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ledger.at(i).toObject().value(QStringLiteral("item_gold")).toInteger(), -10);
        EXPECT_EQ(ledger.at(i).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("抽奖"));
    }
    // Both rows have the same amount and type, so only the ids show which is newer.
    EXPECT_GT(ledger.at(0).toObject().value(QStringLiteral("item_id")).toInteger(),
              ledger.at(1).toObject().value(QStringLiteral("item_id")).toInteger());
    // Rows carry -10 each, but the spent total counts upwards: two draws add 20.
    EXPECT_EQ(object(client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldGainCost"))).value(QStringLiteral("cost_count")).toInteger(),
              totals.value(QStringLiteral("cost_count")).toInteger() + 20);

    // The prize, to be given out, in the winner's log only, and among the winners.
    const QJsonArray log = array(client.get(QStringLiteral("account"), QStringLiteral("lottery/getPersonPrizeLog")));
    // One entry for two draws, as the miss leaves none. The check is fatal because first() needs a
    // non-empty array.
    ASSERT_EQ(log.size(), prizes + 1);
    EXPECT_EQ(log.first().toObject().value(QStringLiteral("prize_name")).toString(), QStringLiteral("蓝牙音箱"));
    EXPECT_EQ(log.first().toObject().value(QStringLiteral("deliver_state")).toString(), QStringLiteral("2"));
    EXPECT_EQ(log.first().toObject().value(QStringLiteral("user_id")).toInteger(), 10001);
    // A second user on the same server: whatever this log holds, no entry may bear the winner's
    // id, 10001.
    const DevClient han = login(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"));
    for (const QJsonValue &entry : array(han.get(QStringLiteral("account"), QStringLiteral("lottery/getPersonPrizeLog"))))
        EXPECT_EQ(entry.toObject().value(QStringLiteral("user_id")).toInteger(), 10002);
    const QJsonArray listed = array(client.get(QStringLiteral("account"), QStringLiteral("lottery/listWinners")));
    ASSERT_EQ(listed.size(), winners + 1);
    EXPECT_EQ(listed.first().toObject().value(QStringLiteral("person_name")).toString(), QStringLiteral("李雷"));
}

// Provokes both refusals in turn, too few coins and then no draws left, and compares balances and
// ledger length once after the two.
TEST_F(LotteryDraw, ARefusedDrawTakesNothing)
{
    const DevClient client = li();
    const QList<qint64> before = balances(client);
    const qsizetype rows = array(client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldList?page_count=100"))).size();

    // The smallest cost that cannot be paid: a balance of 500 meets a cost of 501.
    LotteryDevData::of(*m_server)->cost = before.first() + 1;
    DevClient::Answer refused = draw(client);
    EXPECT_EQ(refused.status, 400);
    EXPECT_TRUE(object(refused).value(QStringLiteral("message")).toString().contains(QStringLiteral("金币不足")));

    // The cost goes back down first, so that the second refusal comes from the used-up draws and
    // not from the coins again.
    LotteryDevData::of(*m_server)->cost = 10;
    LotteryDevData::of(*m_server)->drawsLeft(10001) = 0;
    refused = draw(client);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(object(refused).value(QStringLiteral("message")).toString(), QStringLiteral("您的抽奖次数已用完"));

    EXPECT_EQ(balances(client), before);
    EXPECT_EQ(array(client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldList?page_count=100"))).size(), rows);
    // Still 0 and not -1: a refused draw does not count down.
    EXPECT_EQ(LotteryDevData::of(*m_server)->drawsLeft(10001), 0);
}
