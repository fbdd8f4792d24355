/*
 * Holds a lottery's prizes, their odds, the winners' list and the draws each user has left. The
 * constructor fills the prizes first, because the sample winners refer to them by position. A draw
 * is decided by a prepared outcome if one is queued, else by a weighted roll, and may end without
 * a prize. Deciding changes neither the draws left nor the winners; those have methods of their
 * own.
 */
#include "endpoints/LotteryDevData.h"

#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <tuple>

namespace {

QString winnerDaysAgo(int days, int hour)
{
    return SampleCalendar::text(-days, QTime(hour, 15, 0));
}

} // namespace

LotteryDevData::LotteryDevData(const QString &pictureBase)
    : name(QStringLiteral("幸运大抽奖"))
{
    struct Sample
    {
        const char *id;
        const char *level;
        const char *name;
        int picture;
        int weight;
    };
    // The last number is the chance in percent. The five add up to 67, so 33 of 100 rolls win
    // nothing; a sum above 100 would cut off the prizes at the end.
    const Sample samples[] = {{"L1", "一等奖", "蓝牙音箱", 5, 2},  {"L2", "二等奖", "电影票两张", 6, 5},
                              {"L3", "三等奖", "定制雨伞", 7, 10}, {"L4", "四等奖", "咖啡券", 0, 20},
                              {"L5", "纪念奖", "纪念徽章", 1, 30}};
    for (const Sample &sample : samples) {
        const QString id = QString::fromUtf8(sample.id);
        prizes.append(QJsonObject{{QStringLiteral("prize_id"), id},
                                  {QStringLiteral("prize_level"), QString::fromUtf8(sample.level)},
                                  {QStringLiteral("prize_name"), QString::fromUtf8(sample.name)},
                                  {QStringLiteral("img_url"), pictureBase + QStringLiteral("goods%1.png").arg(sample.picture)}});
        // Kept apart from the prize objects, so the odds don't appear in their JSON.
        weights.insert(id, sample.weight);
    }

    // Colleagues of each tenant who won in the last days.
    const QList<std::tuple<qint64, int, int, int>> won{
        {SamplePeople::kHan, 3, 1, 10}, {SamplePeople::kZhang, 4, 2, 15}, {30002, 1, 4, 9}, {30003, 2, 6, 17},
        {30005, 0, 9, 11}, {SamplePeople::kZhaoQiang, 3, 2, 16}, {6003, 4, 5, 10}};
    for (const auto &[person, prize, days, hour] : won)
        addWinner(person, prizes.at(prize), winnerDaysAgo(days, hour));
}

void LotteryDevData::addWinner(qint64 personId, const QJsonObject &prize, const QString &time)
{
    // An unknown person is skipped without an error, and the list stays as it was.
    const SamplePerson *person = SamplePeople::byId(personId);
    if (!person)
        return;
    // Newest first: a winner of now goes on top, the samples in the order given.
    Winner winner{person->tenant, QJsonObject{{QStringLiteral("person_name"), person->name},
                                              {QStringLiteral("dept_name"), person->department},
                                              {QStringLiteral("prize_name"), prize.value(QStringLiteral("prize_name"))},
                                              {QStringLiteral("prize_level"), prize.value(QStringLiteral("prize_level"))},
                                              {QStringLiteral("create_time"), time}}};
    // Finds the first row older than the new one. Times compare as text, so they must share one
    // format that sorts by date. Equal times go below the rows already there.
    const auto later = std::find_if(winners.begin(), winners.end(), [&time](const Winner &other) {
        return other.row.value(QStringLiteral("create_time")).toString() < time;
    });
    winners.insert(later, winner);
}

qint64 &LotteryDevData::drawsLeft(qint64 userId)
{
    // The check tells a new user from one whose draws are used up: an entry of 0 stays 0 and isn't
    // filled again.
    if (!m_drawsLeft.contains(userId))
        m_drawsLeft.insert(userId, kDrawsPerUser);
    return m_drawsLeft[userId];
}

const QJsonObject *LotteryDevData::prize(const QString &prizeId) const
{
    // The pointer leads into the prize list and holds only until that list changes. An unknown id
    // gives null.
    for (const QJsonObject &candidate : prizes)
        if (candidate.value(QStringLiteral("prize_id")).toString() == prizeId)
            return &candidate;
    return nullptr;
}

const QJsonObject *LotteryDevData::decide()
{
    // Each queued outcome serves one draw, in order. An id that no prize has forces a draw without
    // a prize.
    if (!outcomes.isEmpty())
        return prize(outcomes.takeFirst());
    // The roll is 0 to 99, and each weight is taken off until it falls below zero. A roll of 40
    // goes 38, 33, 23, 3, -27 and wins L5; 0 and 1 win L1, and 67 or more passes every prize.
    int roll = int(QRandomGenerator::global()->bounded(100));
    for (const QJsonObject &candidate : prizes) {
        roll -= weights.value(candidate.value(QStringLiteral("prize_id")).toString());
        if (roll < 0)
            return &candidate;
    }
    return nullptr;
}

std::shared_ptr<LotteryDevData> LotteryDevData::of(const DevServer &server)
{
    return ServerStores<LotteryDevData>::of(server);
}
