#include "endpoints/LotteryDevData.h"

#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>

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
    const Sample samples[] = {{"L1", "一等奖", "蓝牙音箱", 5, 2},  {"L2", "二等奖", "电影票两张", 6, 5},
                              {"L3", "三等奖", "定制雨伞", 7, 10}, {"L4", "四等奖", "咖啡券", 0, 20},
                              {"L5", "纪念奖", "纪念徽章", 1, 30}};
    for (const Sample &sample : samples) {
        const QString id = QString::fromUtf8(sample.id);
        prizes.append(QJsonObject{{QStringLiteral("prize_id"), id},
                                  {QStringLiteral("prize_level"), QString::fromUtf8(sample.level)},
                                  {QStringLiteral("prize_name"), QString::fromUtf8(sample.name)},
                                  {QStringLiteral("img_url"), pictureBase + QStringLiteral("goods%1.png").arg(sample.picture)}});
        weights.insert(id, sample.weight);
    }

    const auto winner = [this](const char *person, const char *dept, int prize, const QString &time) {
        const QJsonObject &won = prizes.at(prize);
        winners.append(QJsonObject{{QStringLiteral("person_name"), QString::fromUtf8(person)},
                                   {QStringLiteral("dept_name"), QString::fromUtf8(dept)},
                                   {QStringLiteral("prize_name"), won.value(QStringLiteral("prize_name"))},
                                   {QStringLiteral("prize_level"), won.value(QStringLiteral("prize_level"))},
                                   {QStringLiteral("create_time"), time}});
    };
    winner("韩梅梅", "市场部", 3, winnerDaysAgo(1, 10));
    winner("张伟", "财务部", 4, winnerDaysAgo(2, 15));
    winner("刘洋", "研发部", 1, winnerDaysAgo(4, 9));
    winner("陈静", "人力资源部", 2, winnerDaysAgo(6, 17));
    winner("周杰", "市场部", 0, winnerDaysAgo(9, 11));
}

qint64 &LotteryDevData::drawsLeft(qint64 userId)
{
    if (!m_drawsLeft.contains(userId))
        m_drawsLeft.insert(userId, kDrawsPerUser);
    return m_drawsLeft[userId];
}

const QJsonObject *LotteryDevData::prize(const QString &prizeId) const
{
    for (const QJsonObject &candidate : prizes)
        if (candidate.value(QStringLiteral("prize_id")).toString() == prizeId)
            return &candidate;
    return nullptr;
}

const QJsonObject *LotteryDevData::decide()
{
    if (!outcomes.isEmpty())
        return prize(outcomes.takeFirst());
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
