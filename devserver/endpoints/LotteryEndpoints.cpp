/*
 * Serves the account service's lottery: its index, the draw, the winners of a tenant and a
 * person's own prizes. The handlers look their stores up at each request, so a change made to a
 * store shows in the next answer. A draw joins three pieces of state: the draws left and the
 * winners in LotteryDevData, the coins in the user's profile, and the prize log in MineDevData,
 * from which the person's prizes are read back. Its order matters, since both refusals have to
 * come before anything is taken.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/LotteryDevData.h"
#include "endpoints/MineDevData.h"
#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kLotteryAccount = QStringLiteral("account");

// The draws left and the coins are passed in because they belong to the asking user, while the
// rest is the same for all. An undefined "gold", from a profile without one, leaves the key out,
// as QJsonObject does not store undefined values.
QJsonObject lotteryIndex(const LotteryDevData &lottery, qint64 drawsLeft, const QJsonValue &gold)
{
    QJsonArray prizes;
    for (const QJsonObject &prize : lottery.prizes)
        prizes.append(prize);
    return QJsonObject{{QStringLiteral("lottery_name"), lottery.name},
                       {QStringLiteral("cost_gold"), lottery.cost},
                       {QStringLiteral("left_count"), drawsLeft},
                       {QStringLiteral("gold"), gold},
                       {QStringLiteral("prizes"), prizes}};
}

} // namespace

namespace Endpoints {

void installLottery(DevServer &server)
{
    // The trailing slash keeps "pictures" as a folder, so a file name can follow it directly.
    const QString pictures = server.baseUrl(kLotteryAccount).resolved(QUrl(QStringLiteral("mall/pictures/"))).toString();
    ServerStores<LotteryDevData>::set(server, std::make_shared<LotteryDevData>(pictures));
    // The fault wrapper is put around the handler at each request, not here, so what counts is the
    // CourseDevData the server holds when the request comes in. The path and handler are captured
    // by copy because the route outlives this function.
    const auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        server.route(kLotteryAccount, method, path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };
    // The lambdas below capture this by reference and so refer to the server's DevState itself,
    // not to the local name; they stay valid after the function returns.
    DevState &state = server.state();

    route("GET", QStringLiteral("lottery/getLotteryIndex"), [&server, &state](const DevRequest &request) {
        const auto lottery = LotteryDevData::of(server);
        return DevResponse::json(lotteryIndex(*lottery, lottery->drawsLeft(request.userId),
                                              state.userById(request.userId)->profile.value(QStringLiteral("gold"))));
    });

    // The draw: refused without a draw left or the coins it costs; otherwise it takes one draw
    // and the coins (a row of the coin ledger), decides the prize and, when one is won, puts it
    // in the person's prize log (to be given out) and among the winners.
    route("POST", QStringLiteral("lottery/draw"), [&server, &state](const DevRequest &request) {
        const auto lottery = LotteryDevData::of(server);
        const auto mine = MineDevData::of(server);
        DevUser *user = state.userById(request.userId);
        // A reference to the stored count, so the decrement further down is the one that lasts.
        qint64 &left = lottery->drawsLeft(request.userId);
        // Checked before the coins are spent, so a person without draws pays nothing.
        if (left <= 0)
            return DevResponse::error(400, QStringLiteral("您的抽奖次数已用完"), 400);
        // This both tests the balance and takes the coins. Once it succeeds the draw can no longer
        // be refused.
        if (!Endpoints::spendCoins(server, request.userId, QStringLiteral("参与") + lottery->name, QStringLiteral("抽奖"),
                                   lottery->cost))
            return DevResponse::error(400, QStringLiteral("您的金币不足，抽奖一次需要%1金币").arg(lottery->cost), 400);

        left -= 1;
        const QString now = SampleCalendar::text(SampleCalendar::now());
        // Built after the spending, so it carries what remains: with 3 draws and 50 coins at a
        // cost of 10, it says 2 and 40.
        QJsonObject answer{{QStringLiteral("left_count"), left},
                           {QStringLiteral("gold"), user->profile.value(QStringLiteral("gold"))},
                           {QStringLiteral("cost_gold"), lottery->cost}};
        const QJsonObject *won = lottery->decide();
        answer.insert(QStringLiteral("is_win"), won != nullptr);
        // Winning nothing is a normal outcome: the draw and its coins stay spent, and the answer
        // has "is_win" false and no "prize".
        if (!won)
            return DevResponse::json(answer);
        answer.insert(QStringLiteral("prize"), *won);
        // Added at the top to keep the log newest first. The row number starts at 101, above the
        // sample rows 61 to 65, and the same time text goes to the winners' list, so both agree.
        mine->prizeLog.prepend(QJsonObject{{QStringLiteral("row_id"), lottery->nextLogRow++},
                                           {QStringLiteral("prize_id"), won->value(QStringLiteral("prize_id"))},
                                           {QStringLiteral("prize_name"), won->value(QStringLiteral("prize_name"))},
                                           {QStringLiteral("img_url"), won->value(QStringLiteral("img_url"))},
                                           {QStringLiteral("user_id"), request.userId},
                                           {QStringLiteral("create_time"), now},
                                           {QStringLiteral("deliver_state"), QStringLiteral("2")}});
        lottery->addWinner(request.userId, *won, now);
        return DevResponse::json(answer);
    });

    // The winners of the asking user's tenant.
    route("GET", QStringLiteral("lottery/listWinners"), [&server](const DevRequest &request) {
        const QString tenant = SamplePeople::tenantOf(request.userId);
        QJsonArray winners;
        for (const LotteryDevData::Winner &winner : LotteryDevData::of(server)->winners) {
            if (winner.tenant == tenant)
                winners.append(winner.row);
        }
        return DevResponse::json(winners);
    });

    // The prizes the asking person has won.
    route("GET", QStringLiteral("lottery/getPersonPrizeLog"), [&server](const DevRequest &request) {
        QJsonArray own;
        // One log holds the prizes of all users, so it is filtered by "user_id"; the order stays,
        // and a person without prizes gets an empty list.
        for (const QJsonValue &entry : MineDevData::of(server)->prizeLog)
            if (entry.toObject().value(QStringLiteral("user_id")).toInteger() == request.userId)
                own.append(entry);
        return DevResponse::json(own);
    });
}

} // namespace Endpoints
