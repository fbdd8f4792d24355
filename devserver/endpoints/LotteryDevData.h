#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class DevServer;

// The account service's lottery: its prizes, what a draw costs, each user's draws left and
// the winners. A draw is decided here, never by the page; its coins leave the profile's
// balance and show in the coin ledger, and a prize won joins the winner's prize log (both
// kept by MineDevData). Made fresh each time the endpoints are installed; tests change it
// directly.
class LotteryDevData
{
public:
    static constexpr qint64 kDrawsPerUser = 3;
    static constexpr qint64 kDrawCost = 10;

    explicit LotteryDevData(const QString &pictureBase);

    // The lottery's name, shown as the draw page's title; none keeps the page's own.
    QString name;
    // Coins a draw takes.
    qint64 cost = kDrawCost;
    // The prizes as "lottery/getLotteryIndex" lists them: prize_id, prize_level, prize_name,
    // img_url; each with its weight among the draws (the rest of 100 wins nothing).
    QList<QJsonObject> prizes;
    QHash<QString, int> weights;
    // The outcomes of the next draws, in order: a prize id, or an empty text for no prize.
    // Once it is empty the draws are decided at random by the weights.
    QList<QString> outcomes;
    // The winners, newest first: person_name, dept_name, prize_name, prize_level, create_time,
    // and the tenant they work for, whose users alone see them.
    struct Winner
    {
        QString tenant;
        QJsonObject row;
    };
    QList<Winner> winners;
    // A winner of the person's, dated now.
    void addWinner(qint64 personId, const QJsonObject &prize, const QString &time);

    qint64 &drawsLeft(qint64 userId);
    const QJsonObject *prize(const QString &prizeId) const;
    // The prize the next draw wins, or nullptr for none.
    const QJsonObject *decide();

    qint64 nextLogRow = 101;

    static std::shared_ptr<LotteryDevData> of(const DevServer &server);

private:
    QHash<qint64, qint64> m_drawsLeft;
};
