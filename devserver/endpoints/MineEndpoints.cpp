/*
 * Serves the coin store, the welfare ledgers and the experience pool, backed by a MineDevData that
 * the handlers look up at request time. installMine puts a new MineDevData in place and then
 * registers the three groups of routes. Paged lists go through pageAfter, which continues after
 * the last id the client holds. Coins and experience move through spendCoins and creditReward,
 * which write the user's profile and then add the matching ledger row, so a new endpoint that
 * changes a balance should go the same way to keep the two in step.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/MineDevData.h"
#include "endpoints/PersonProfile.h"
#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include <cmath>

namespace {

const QString kMineAccount = QStringLiteral("account");
const QString kCircle = QStringLiteral("circle");
// The pictures step their hue by 45 degrees, so eight of them go once round the colour circle; a
// ninth would repeat the first colour.
constexpr int kGoodsPictures = 8;

qint64 pageCountOf(const DevRequest &request)
{
    const qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    // A missing, unreadable, zero or negative page_count all end up here as a page of 20.
    return count > 0 ? count : 20;
}

// Where the row whose `key` is `id` stands in `rows`, -1 for none. Lists are kept in the order
// of their keys (newest first), where halving finds it without passing over the rows before it:
// a list paged to its end would otherwise cost the square of its rows. A list out of that order
// is searched from the top.
qsizetype indexOfKey(const QList<QJsonObject> &rows, const QString &key, qint64 id)
{
    const auto keyAt = [&rows, &key](qsizetype i) { return rows.at(i).value(key).toInteger(); };
    if (rows.isEmpty())
        return -1;
    // The direction is read from the two ends alone. A single row, or equal ends, counts as
    // descending, which does no harm to the search.
    const bool descending = keyAt(0) >= keyAt(rows.size() - 1);
    qsizetype low = 0;
    qsizetype high = rows.size();
    // Narrows to the first row that is not before `id` in the list's order. With keys 9, 7, 4 and
    // id 7: middle 1 holds 7, so high becomes 1; middle 0 holds 9, so low becomes 1, and row 1 is
    // the answer.
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const qint64 at = keyAt(middle);
        if (descending ? at > id : at < id)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < rows.size() && keyAt(low) == id)
        return low;
    // Reached when halving missed, so an id the list does not hold costs a full pass before the
    // -1.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (keyAt(i) == id)
            return i;
    }
    return -1;
}

// A page of `rows` after the row whose `key` is `last_item_id` (from the start without one;
// nothing after an id the list does not hold).
QJsonArray pageAfter(const QList<QJsonObject> &rows, const QString &key, const DevRequest &request)
{
    const QString last = request.param(QStringLiteral("last_item_id"));
    qsizetype from = 0;
    if (!last.isEmpty()) {
        bool isNumber = false;
        const qint64 id = last.toLongLong(&isNumber);
        // Only the id's own spelling names a row.
        const qsizetype at = isNumber && QString::number(id) == last ? indexOfKey(rows, key, id) : -1;
        // An unknown id starts past the end and gives an empty page, which a client reads as the
        // end of the list. Restarting from the top instead would send it the same rows again. A
        // spelling such as "05101" counts as unknown.
        from = at < 0 ? rows.size() : at + 1;
    }
    QJsonArray page;
    for (qsizetype i = from; i < rows.size() && page.size() < pageCountOf(request); ++i)
        page.append(rows.at(i));
    return page;
}

// A product picture: a coloured tile with a white parcel, one colour per picture.
QByteArray goodsPicture(int index)
{
    QImage image(QSize(160, 160), QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 45) % 360, 90, 230));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(45, 60, 70, 60), 6, 6);
    painter.setBrush(QColor::fromHsv((index * 45) % 360, 160, 200));
    painter.drawRect(QRectF(74, 60, 12, 60));
    painter.drawRect(QRectF(40, 52, 80, 14));
    // The painter must let go of the image before the image is encoded.
    painter.end();
    return Endpoints::pngBytes(image);
}

QJsonObject statusObject(const QString &message)
{
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("msg"), message}};
}

// Despite the name this is the answer to every exchange that got as far as a known product: code 0
// is success, 1 too few coins, 2 too little stock, 3 a bad count. The inventory goes along each
// time so that the client can refresh its figure.
QJsonObject exchangeRefusal(int code, const QString &message, qint64 inventory)
{
    return QJsonObject{{QStringLiteral("rsp_code"), code}, {QStringLiteral("msg"), message},
                       {QStringLiteral("inventory"), inventory}};
}

void installStore(DevServer &server, const std::function<void(const QByteArray &, const QString &, DevServer::Handler)> &route)
{
    DevState &state = server.state();
    route("GET", QStringLiteral("mall/listExchangeableProducts"), [&server](const DevRequest &request) {
        QList<QJsonObject> rows;
        // The page is cut by the entry's own `id`, not by `product_id`, so the client's
        // last_item_id must be the former.
        for (const MineDevData::Product &product : MineDevData::of(server)->products)
            rows.append(product.row);
        return DevResponse::json(pageAfter(rows, QStringLiteral("id"), request));
    });

    route("GET", QStringLiteral("mall/listHotProducts"), [&server](const DevRequest &request) {
        const auto data = MineDevData::of(server);
        const qint64 leftOut = request.param(QStringLiteral("product_id")).toLongLong();
        QJsonArray hot;
        for (qint64 id : data->hotOrder) {
            const MineDevData::Product *product = data->product(id);
            // Ids without a product are passed over, and the limit of five counts only what was
            // appended. Leaving out the product being viewed therefore lets the sixth of the hot
            // list move up.
            if (product && id != leftOut && hot.size() < 5)
                hot.append(product->row);
        }
        return DevResponse::json(hot);
    });

    route("GET", QStringLiteral("mall/getProductDetail"), [&server](const DevRequest &request) {
        const auto data = MineDevData::of(server);
        const MineDevData::Product *product = data->product(request.param(QStringLiteral("product_id")).toLongLong());
        if (!product)
            return DevResponse::error(400, QStringLiteral("商品不存在"), 400);
        return DevResponse::json(data->detailOf(*product));
    });

    // Takes the coins from the user's balance and the pieces from a limited stock, and keeps
    // the exchange and the coin movement; refuses with a code and a message when either falls
    // short. A fractional price costs the whole coins above it.
    route("GET", QStringLiteral("mall/exchange"), [&server, &state](const DevRequest &request) {
        const auto data = MineDevData::of(server);
        MineDevData::Product *product = data->product(request.param(QStringLiteral("product_id")).toLongLong());
        if (!product)
            return DevResponse::error(400, QStringLiteral("商品不存在"), 400);
        const qint64 count = request.param(QStringLiteral("exchange_num")).toLongLong();
        // Going through a variant lets a number such as 1 count as true; QJsonValue's own toBool
        // would give false for anything but a JSON boolean.
        const bool limited = product->row.value(QStringLiteral("is_num_limit")).toVariant().toBool();
        // A count that is missing or not a number reads as 0 and is refused here. A negative one
        // must not get further, as it would add to the stock below.
        if (count < 1)
            return DevResponse::json(exchangeRefusal(3, QStringLiteral("兑换数量有误"), product->inventory));
        // Stock is checked before the coins are taken, so a refusal here leaves nothing to give
        // back.
        if (limited && product->inventory < count)
            return DevResponse::json(exchangeRefusal(2, QStringLiteral("库存不足，请选择其他商品"), product->inventory));
        DevUser *user = state.userById(request.userId);
        const double price = product->row.value(QStringLiteral("cost_fee")).toDouble();
        // Rounding is done once, on the whole sum: 3 pieces at 2.5 make 7.5 and cost 8, where
        // rounding each piece would cost 9. A negative price counts as nought.
        const qint64 cost = qint64(std::ceil(std::max(0.0, price) * double(count)));
        const QString name = product->row.value(QStringLiteral("product_name")).toString();
        // This both checks the balance and takes the coins, with the ledger row. It is the last
        // step that can refuse; the stock and the history change only after it has succeeded.
        if (!Endpoints::spendCoins(server, user->userId, QStringLiteral("兑换 ") + name, QStringLiteral("兑换"), cost))
            return DevResponse::json(exchangeRefusal(1, QStringLiteral("您的金币不足"), product->inventory));
        if (limited)
            product->inventory -= count;
        const QString now = SampleCalendar::text(SampleCalendar::now());
        // New exchanges go on top with a rising id, which keeps the list in the falling order that
        // indexOfKey halves. The `cost_fee` kept here is the total charged, not the price of one
        // piece.
        data->exchangesOf(user->userId)
            .prepend(QJsonObject{{QStringLiteral("id"), data->nextExchangeId++},
                                 {QStringLiteral("exchange_date"), now},
                                 {QStringLiteral("exchange_num"), count},
                                 {QStringLiteral("unit_name"), product->unit},
                                 {QStringLiteral("product_name"), name},
                                 {QStringLiteral("product_img_url"), product->row.value(QStringLiteral("product_img_url"))},
                                 {QStringLiteral("cost_fee"), double(cost)},
                                 {QStringLiteral("cost_fee_object"), product->row.value(QStringLiteral("cost_fee_object"))}});
        return DevResponse::json(exchangeRefusal(0, QStringLiteral("兑换成功"), product->inventory));
    });

    route("GET", QStringLiteral("mall/listExchangedHistory"), [&server](const DevRequest &request) {
        return DevResponse::json(pageAfter(MineDevData::of(server)->exchangesOf(request.userId), QStringLiteral("id"), request));
    });

    for (int i = 0; i < kGoodsPictures; ++i) {
        // The picture is drawn at the first request and kept for later ones. The handler's
        // captures are constant, so the bytes sit behind a shared pointer it can write through.
        // These routes go straight to the server and so skip the fault wrapper of `route`.
        auto bytes = std::make_shared<QByteArray>();
        server.route(
            kMineAccount, "GET", QStringLiteral("mall/pictures/goods%1.png").arg(i),
            [bytes, i](const DevRequest &) {
                if (bytes->isEmpty())
                    *bytes = goodsPicture(i);
                return DevResponse::text(*bytes, 200, "image/png");
            },
            false);
    }
}

void installWelfare(DevServer &server, const std::function<void(const QByteArray &, const QString &, DevServer::Handler)> &route)
{
    DevState &state = server.state();
    route("GET", QStringLiteral("wel/getGoldGainCost"), [&server, &state](const DevRequest &request) {
        // The balance comes from the profile, but gains and costs come from the ledger's running
        // totals. Changing one without the other makes the three figures disagree.
        const MineDevData::GoldTotals totals = MineDevData::of(server)->goldTotalsOf(request.userId);
        return DevResponse::json(QJsonObject{
            {QStringLiteral("total_count"), state.userById(request.userId)->profile.value(QStringLiteral("gold"))},
            {QStringLiteral("gain_count"), totals.gained},
            {QStringLiteral("cost_count"), totals.spent}});
    });

    route("GET", QStringLiteral("wel/getGoldList"), [&server](const DevRequest &request) {
        return DevResponse::json(pageAfter(MineDevData::of(server)->goldEntriesOf(request.userId), QStringLiteral("item_id"), request));
    });

    // The object of the entries and the total, or on the switch the bare list.
    route("GET", QStringLiteral("wel/getExpList"), [&server, &state](const DevRequest &request) {
        const auto data = MineDevData::of(server);
        // The page is cut before the switch is looked at, so both shapes page alike; the bare list
        // merely lacks the total.
        const QJsonArray page = pageAfter(data->expEntriesOf(request.userId), QStringLiteral("item_id"), request);
        if (data->expListAsBareList)
            return DevResponse::json(page);
        return DevResponse::json(QJsonObject{
            {QStringLiteral("records"), page},
            {QStringLiteral("total_exp"), state.userById(request.userId)->profile.value(QStringLiteral("exp"))}});
    });

    route("GET", QStringLiteral("wel/listLevelDescription"), [&server](const DevRequest &request) {
        return DevResponse::json(pageAfter(MineDevData::of(server)->levels, QStringLiteral("item_id"), request));
    });

    route("GET", QStringLiteral("wel/listStimulateRules"),
          [&server](const DevRequest &) { return DevResponse::json(MineDevData::of(server)->rules); });
}

// The welfare pool on the colleague circle, asked for by user id.
void installWelfarePool(DevServer &server)
{
    // Taking experience from the pool credits it, with its row in the experience ledger.
    const auto take = [&server](qint64 userId, QJsonObject &entry) {
        // An entry already taken is left alone, so repeating a request does not credit it twice.
        // An entry without the field counts as not taken.
        if (entry.value(QStringLiteral("is_take")).toInteger() != 0)
            return;
        // `entry` refers into the user's pool, so the mark stays there for later requests. The
        // callers must loop by reference for this to hold.
        entry.insert(QStringLiteral("is_take"), 1);
        Endpoints::creditReward(server, userId, QStringLiteral("领取经验 ") + entry.value(QStringLiteral("name")).toString(),
                                QStringLiteral("经验池"), entry.value(QStringLiteral("exp")).toInteger(), 0);
    };
    // The two ids are compared as text, so a missing userId, or one with leading zeros, is refused
    // as another user's.
    const auto ownUser = [](const DevRequest &request) {
        return request.param(QStringLiteral("userId")) == QString::number(request.userId);
    };
    server.route(kCircle, "GET", QStringLiteral("welfarPool/untakeExp"), [&server, ownUser](const DevRequest &request) {
        if (!ownUser(request))
            return DevResponse::error(400, QStringLiteral("用户不匹配"), 400);
        QJsonArray datas;
        // Taken entries stay in the list sent, but only those not taken yet count towards this
        // sum.
        qint64 untaken = 0;
        for (const QJsonObject &entry : MineDevData::of(server)->poolOf(request.userId)) {
            datas.append(entry);
            if (entry.value(QStringLiteral("is_take")).toInteger() == 0)
                untaken += entry.value(QStringLiteral("exp")).toInteger();
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("datas"), datas}, {QStringLiteral("my_untake_exp"), untaken}});
    });
    server.route(kCircle, "GET", QStringLiteral("welfarePool/getAllExp"), [&server, ownUser, take](const DevRequest &request) {
        if (!ownUser(request))
            return DevResponse::error(400, QStringLiteral("用户不匹配"), 400);
        // Entries taken earlier are skipped inside `take`, so an empty or fully taken pool still
        // answers success.
        for (QJsonObject &entry : MineDevData::of(server)->poolOf(request.userId))
            take(request.userId, entry);
        return DevResponse::json(statusObject(QStringLiteral("领取成功")));
    });
    server.route(kCircle, "GET", QStringLiteral("welfarePool/takeoneExp"), [&server, ownUser, take](const DevRequest &request) {
        if (!ownUser(request))
            return DevResponse::error(400, QStringLiteral("用户不匹配"), 400);
        const qint64 untakeId = request.param(QStringLiteral("untakeId")).toLongLong();
        for (QJsonObject &entry : MineDevData::of(server)->poolOf(request.userId)) {
            // Asking again for an entry already taken answers success without crediting it; only
            // an id that is not in the pool gives the error.
            if (entry.value(QStringLiteral("untake_id")).toInteger() == untakeId) {
                take(request.userId, entry);
                return DevResponse::json(statusObject(QStringLiteral("领取成功")));
            }
        }
        return DevResponse::error(400, QStringLiteral("经验不存在"), 400);
    });
}

} // namespace

namespace Endpoints {

// Adds to the user's coins, experience or both, with one ledger row for each kind that is above
// nought. An unknown user, or two amounts of nought or less, changes nothing. Where the server has
// no MineDevData the profile is still credited, without a row.
void creditReward(DevServer &server, qint64 userId, const QString &reason, const QString &kind, qint64 exp, qint64 gold)
{
    DevUser *user = server.state().userById(userId);
    if (!user || (exp <= 0 && gold <= 0))
        return;
    QJsonObject &profile = user->profile;
    const std::shared_ptr<MineDevData> ledgers = MineDevData::of(server);
    if (gold > 0) {
        profile.insert(QStringLiteral("gold"), profile.value(QStringLiteral("gold")).toInteger() + gold);
        if (ledgers)
            ledgers->addGoldEntry(userId, reason, kind, gold);
    }
    if (exp > 0) {
        // setExperience is given the new total, not the increase.
        PersonProfile::setExperience(profile, profile.value(QStringLiteral("exp")).toInteger() + exp);
        if (ledgers)
            ledgers->addExpEntry(userId, reason, kind, exp);
    }
}

// Takes coins if the balance covers them and tells whether it did; false also stands for an
// unknown user. With a balance of 100, spending 30 leaves 70 and adds a row of -30, which the
// totals count as 30 spent.
bool spendCoins(DevServer &server, qint64 userId, const QString &reason, const QString &kind, qint64 gold)
{
    DevUser *user = server.state().userById(userId);
    if (!user)
        return false;
    const qint64 balance = user->profile.value(QStringLiteral("gold")).toInteger();
    if (balance < gold)
        return false;
    // Something that costs nothing succeeds without a ledger row, as an empty movement would only
    // clutter the list.
    if (gold <= 0)
        return true;
    user->profile.insert(QStringLiteral("gold"), balance - gold);
    if (const std::shared_ptr<MineDevData> ledgers = MineDevData::of(server))
        ledgers->addGoldEntry(userId, reason, kind, -gold);
    return true;
}

void installMine(DevServer &server)
{
    // The closing slash matters: it makes this a folder address that a picture's file name can
    // follow, matching the goods picture routes in installStore.
    const QString pictures = server.baseUrl(kMineAccount).resolved(QUrl(QStringLiteral("mall/pictures/"))).toString();
    // Installing again replaces the goods, ledgers and pools with new ones. The handlers keep no
    // pointer to the data between requests, so they pick up the new one.
    ServerStores<MineDevData>::set(server, std::make_shared<MineDevData>(pictures));
    // Every account path answers the faults the course data holds for it (tests, or
    // LUMORA_DEV_FAULTS for a manual run).
    const auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        // The wrapping happens at each request, so a fault set after installation still takes
        // effect. `path` and `handler` are captured by value because they must outlive this call.
        server.route(kMineAccount, method, path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };
    installStore(server, route);
    installWelfare(server, route);
    // The pool's routes belong to the circle service and are registered directly, so the account
    // faults do not reach them.
    installWelfarePool(server);
}

} // namespace Endpoints
