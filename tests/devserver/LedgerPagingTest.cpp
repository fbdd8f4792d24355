#include "DevClient.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/MineDevData.h"
#include "world/SampleCalendar.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimeZone>

#include <gtest/gtest.h>

// The coin ledger paged after the last row received: a page after every row, whatever order
// the list is kept in, and nothing after an id the list does not hold.
namespace {

class LedgerPaging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = new DevServer(QCoreApplication::instance());
        ASSERT_TRUE(m_server->listenOnFreePorts());
    }
    void TearDown() override { delete m_server.data(); }

    DevClient li() const
    {
        QHash<QString, QUrl> bases;
        for (const QString &service : DevServer::services())
            bases.insert(service, m_server->baseUrl(service));
        DevClient client(bases);
        EXPECT_TRUE(client.login(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456")));
        return client;
    }

    void keepLedger(const QList<qint64> &ids) const
    {
        const qint64 user = m_server->state().findUser(QStringLiteral("T01"), QStringLiteral("li"))->userId;
        QList<QJsonObject> entries;
        for (qint64 id : ids)
            entries.append(QJsonObject{{QStringLiteral("item_id"), id}, {QStringLiteral("item_gold"), 10}});
        MineDevData::of(*m_server)->replaceGoldEntries(user, entries);
    }

    static QList<qint64> page(const DevClient &client, const QString &after)
    {
        QString path = QStringLiteral("wel/getGoldList?page_count=3");
        if (!after.isNull())
            path += QStringLiteral("&last_item_id=") + after;
        QList<qint64> ids;
        for (const QJsonValue &row : client.get(QStringLiteral("account"), path).json().array())
            ids.append(row.toObject().value(QStringLiteral("item_id")).toInteger());
        return ids;
    }

    QPointer<DevServer> m_server;
};

} // namespace

TEST_F(LedgerPaging, EachPageFollowsTheRowNamedInAnyOrder)
{
    const DevClient client = li();
    const QList<QList<qint64>> orders{{90, 80, 70, 60, 50, 40, 30}, {30, 40, 50, 60, 70, 80, 90}, {50, 90, 30, 70, 80, 40, 60}};
    for (const QList<qint64> &order : orders) {
        keepLedger(order);
        QList<qint64> walked = page(client, QString());
        for (qsizetype at = 0; at < walked.size(); ++at) {
            if (at % 3 == 2)
                walked += page(client, QString::number(walked.at(at)));
        }
        EXPECT_EQ(walked, order);
        EXPECT_EQ(page(client, QStringLiteral("60")), order.mid(order.indexOf(60) + 1, 3));
        for (const QString &unknown : {QStringLiteral("65"), QStringLiteral("060"), QStringLiteral("abc")})
            EXPECT_TRUE(page(client, unknown).isEmpty()) << unknown.toStdString();
    }
}

// The header over the ledger (coins gained, coins spent) is what its rows add up to, after the
// ledger is put in place and after each movement the store adds on top of it.
TEST_F(LedgerPaging, TheGainedAndSpentCoinsAddUpTheRowsAsMovementsComeIn)
{
    const DevClient client = li();
    const qint64 user = m_server->state().findUser(QStringLiteral("T01"), QStringLiteral("li"))->userId;
    const auto ledgers = MineDevData::of(*m_server);
    auto header = [&client] {
        const QJsonObject totals = client.get(QStringLiteral("account"), QStringLiteral("wel/getGoldGainCost")).json().object();
        return std::pair{totals.value(QStringLiteral("gain_count")).toInteger(), totals.value(QStringLiteral("cost_count")).toInteger()};
    };
    auto rowsAddUp = [&] {
        qint64 gained = 0;
        qint64 spent = 0;
        for (const QJsonObject &row : ledgers->goldEntriesOf(user)) {
            const qint64 amount = row.value(QStringLiteral("item_gold")).toInteger();
            (amount > 0 ? gained : spent) += std::abs(amount);
        }
        return std::pair{gained, spent};
    };
    EXPECT_EQ(header(), rowsAddUp()) << "the sample ledger";

    QList<QJsonObject> rows;
    for (const qint64 amount : {10, -5, 0, 7})
        rows.append(QJsonObject{{QStringLiteral("item_id"), 100 - amount}, {QStringLiteral("item_gold"), amount}});
    ledgers->replaceGoldEntries(user, rows);
    EXPECT_EQ(header(), (std::pair<qint64, qint64>{17, 5}));

    ledgers->addGoldEntry(user, QStringLiteral("每日签到"), QStringLiteral("签到"), 3);
    ledgers->addGoldEntry(user, QStringLiteral("兑换 保温杯"), QStringLiteral("兑换"), -4);
    EXPECT_EQ(header(), (std::pair<qint64, qint64>{20, 9}));
    EXPECT_EQ(header(), rowsAddUp());
}

// The sample user's ledgers list their latest sign-ins row by row: always as many, so that
// their pages end on the same rows whatever the day the back end runs (a week of days holds
// four or five sign-ins, and the ledgers were a row shorter on one day in three).
TEST(SampleLedgers, AreAsLongOnEveryDay)
{
    QList<qint64> goldRows;
    QList<qint64> expRows;
    // A week across the turn of a month and of a year.
    const QDate first(2026, 12, 28);
    for (QDate day = first; day <= first.addDays(7); day = day.addDays(1)) {
        SampleCalendar::setClock(QDateTime(day, QTime(10, 0), SampleCalendar::zone()));
        DevServer server(QCoreApplication::instance());
        const qint64 user = server.state().findUser(QStringLiteral("T01"), QStringLiteral("li"))->userId;
        goldRows.append(MineDevData::of(server)->goldEntriesOf(user).size());
        expRows.append(MineDevData::of(server)->expEntriesOf(user).size());
    }
    SampleCalendar::setClock({});
    EXPECT_EQ(goldRows, QList<qint64>(goldRows.size(), goldRows.first()));
    EXPECT_EQ(expRows, QList<qint64>(expRows.size(), expRows.first()));
}
