/*
 * Supplies the goods, exchanges, prizes, reward rules, levels, experience pool and the coin and
 * experience ledgers of a user. The constructor fills what users share; a user's own lists are
 * made when first asked for and then kept, so later additions land in the same lists. The ledgers
 * are derived: exchanges, dated prizes, rewards and sign-ins become movements, and an opening row
 * makes them add up to the sample person's balance. That first request fixes the past, so a change
 * to an exchange or prize afterwards does not reach the ledger by itself.
 */
#include "endpoints/MineDevData.h"

#include "endpoints/LotteryDevData.h"
#include "endpoints/ServerStores.h"
#include "world/SampleActivity.h"
#include "world/SampleCalendar.h"
#include "world/SampleLevels.h"
#include "world/SamplePeople.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// The first sample user's: the others start with no exchanges and an empty ledger.
constexpr qint64 kSampleUser = 10001;

// The length sets how many goods there are, and the position sets each one's ids, price and stock.
// The first six are special cases by position, so reordering the names moves those cases to other
// goods.
const QStringList kGoodsNames{
    QStringLiteral("保温杯"),     QStringLiteral("定制笔记本"), QStringLiteral("蓝牙耳机"),   QStringLiteral("学习资料包"),
    QStringLiteral("电影票"),     QStringLiteral("纪念徽章"),   QStringLiteral("雨伞"),       QStringLiteral("帆布袋"),
    QStringLiteral("U盘 32G"),    QStringLiteral("鼠标垫"),     QStringLiteral("咖啡券"),     QStringLiteral("书签套装"),
    QStringLiteral("充电宝"),     QStringLiteral("午餐券"),     QStringLiteral("运动水壶"),   QStringLiteral("钥匙扣"),
    QStringLiteral("台历"),       QStringLiteral("颈枕"),       QStringLiteral("数据线"),     QStringLiteral("手机支架"),
    QStringLiteral("绿植盆栽"),   QStringLiteral("电子书卡"),   QStringLiteral("健身月卡"),   QStringLiteral("定制T恤")};

// A time `days` days before today at the given hour, as the services write it.
QString daysAgo(int days, int hour)
{
    // The minutes are fixed at 30, so hour 10 means 10:30.
    return SampleCalendar::text(-days, QTime(hour, 30, 0));
}

// Has to match the form SampleCalendar::text writes, since timeOf reads such texts back.
const QString kTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The text carries no zone and parses as local time. Setting the zone keeps the clock reading and
// changes the moment it stands for, so 10:30 stays 10:30 in the sample zone and sorts properly
// against the other movements on a machine set to any zone.
QDateTime timeOf(const QJsonValue &text)
{
    QDateTime time = QDateTime::fromString(text.toString(), kTimePattern);
    time.setTimeZone(SampleCalendar::zone());
    return time;
}

} // namespace

// File names are appended to the picture base as it stands, so it has to end in a slash.
MineDevData::MineDevData(const QString &pictureBase)
    : m_pictureBase(pictureBase)
{
    // 24 goods: list entries 801 on, products 3001 on. The first few carry the cases a store
    // meets: unlimited and limited stock, a fractional price, a price of 0, one piece left,
    // none left.
    for (int i = 0; i < kGoodsNames.size(); ++i) {
        // Prices run from 10 to 49, and one good in three is limited. At i = 7 the price is 19 and
        // the stock 5. Unlimited goods keep a stock of 0, which therefore says nothing without the
        // limit flag.
        double price = 10 + (i * 7) % 40;
        bool limited = i % 3 == 1;
        qint64 inventory = limited ? 3 + i % 5 : 0;
        // Runs after the formulas and overrides them for the first six; case 5 is limited with a
        // stock of 0, which is what sold out looks like.
        switch (i) {
        case 0: price = 30; limited = false; break;
        case 1: price = 20; limited = true; inventory = 2; break;
        case 2: price = 12.6; limited = true; inventory = 5; break;
        case 3: price = 0; limited = false; break;
        case 4: price = 88; limited = true; inventory = 1; break;
        case 5: price = 15; limited = true; inventory = 0; break;
        default: break;
        }
        Product product;
        product.row = QJsonObject{
            {QStringLiteral("id"), 801 + i},
            {QStringLiteral("product_id"), 3001 + i},
            {QStringLiteral("product_name"), kGoodsNames.at(i)},
            {QStringLiteral("product_img_url"), m_pictureBase + QStringLiteral("goods%1.png").arg(i % 8)},
            {QStringLiteral("cost_fee"), price},
            {QStringLiteral("cost_fee_object"), QStringLiteral("金币")},
            // Written either way the service does: a number or a boolean.
            {QStringLiteral("is_num_limit"), i % 2 ? QJsonValue(limited) : QJsonValue(limited ? 1 : 0)},
        };
        // The specification, description and stock stay outside the row, so the list entry does
        // not carry them; detailOf brings them together.
        product.spec = QStringLiteral("规格 %1 号").arg(i + 1);
        product.desc = QStringLiteral("%1：员工福利商城精选好物，凭金币兑换。\n兑换后请于五个工作日内到福利处领取。")
                           .arg(kGoodsNames.at(i));
        product.inventory = inventory;
        product.unit = i % 4 == 0 ? QStringLiteral("个") : QStringLiteral("份");
        products.append(product);
    }
    // These are product ids, not the list entry ids from 801 on.
    hotOrder = {3005, 3001, 3003, 3008, 3010, 3002, 3012};

    // The sign-in amounts come from the same constants the ledgers use, so the rule shown and the
    // rows booked agree.
    rules = QJsonObject{
        {QStringLiteral("upgrade"), QJsonObject{{QStringLiteral("lottery"), 1}, {QStringLiteral("exp"), 0}, {QStringLiteral("gold"), 10}}},
        {QStringLiteral("signin"), QJsonObject{{QStringLiteral("lottery"), 0},
                                               {QStringLiteral("exp"), SampleActivity::kSigninExp},
                                               {QStringLiteral("gold"), SampleActivity::kSigninGold}}},
        {QStringLiteral("signin_all"), QJsonObject{{QStringLiteral("lottery"), SampleActivity::kFullAttendanceDraws},
                                                   {QStringLiteral("exp"), SampleActivity::kFullAttendanceExp},
                                                   {QStringLiteral("gold"), SampleActivity::kFullAttendanceGold}}},
        {QStringLiteral("birthday_bless"), QJsonObject{{QStringLiteral("lottery"), 0}, {QStringLiteral("exp"), 0}, {QStringLiteral("gold"), 0}}},
        {QStringLiteral("birthday_welfare"), QJsonObject{{QStringLiteral("gold"), 100}}},
    };

    // The world's levels, each reaching to the next one's start; the top one has no end.
    const QList<SampleLevels::Level> &table = SampleLevels::all();
    for (qsizetype i = 0; i < table.size(); ++i) {
        const SampleLevels::Level &level = table.at(i);
        QJsonObject row{{QStringLiteral("item_id"), level.number},
                        {QStringLiteral("level_name"), level.name},
                        {QStringLiteral("start_exp"), level.startExp}};
        // With levels starting at 100 and 250, the first needs 150 to upgrade and ends at 249, so
        // the ranges neither overlap nor leave a gap.
        if (i + 1 < table.size()) {
            row.insert(QStringLiteral("upgrade_need_exp"), table.at(i + 1).startExp - level.startExp);
            row.insert(QStringLiteral("end_exp"), table.at(i + 1).startExp - 1);
        } else {
            // The top level has no "end_exp" key at all, and nothing left to reach.
            row.insert(QStringLiteral("upgrade_need_exp"), 0);
        }
        levels.append(row);
    }

    // The state is passed as a JSON value so that a row can carry it as text or as a number, as
    // row 64 does. Row 63 gets the prize id P63 and, as 63 % 8 is 7, the picture goods7.png.
    const auto prize = [this](int rowId, const QString &name, const QJsonValue &state, const QString &time) {
        QJsonObject entry{{QStringLiteral("row_id"), rowId},
                          {QStringLiteral("prize_id"), QStringLiteral("P%1").arg(rowId)},
                          {QStringLiteral("prize_name"), name},
                          {QStringLiteral("img_url"), m_pictureBase + QStringLiteral("goods%1.png").arg(rowId % 8)},
                          {QStringLiteral("user_id"), kSampleUser},
                          {QStringLiteral("deliver_state"), state}};
        // An undated prize lacks the key altogether, which is what the coin ledger tests before it
        // books the draw.
        if (!time.isEmpty())
            entry.insert(QStringLiteral("create_time"), time);
        return entry;
    };
    // Newest first, as a draw adds its prize at the top; the prize without a date last.
    prizeLog = QJsonArray{prize(63, QStringLiteral("定制雨伞"), QStringLiteral("2"), daysAgo(3, 10)),
                          prize(62, QStringLiteral("电影票两张"), QStringLiteral("1"), daysAgo(20, 14)),
                          prize(64, QStringLiteral("咖啡券"), 1, daysAgo(40, 16)),
                          prize(61, QStringLiteral("蓝牙音箱"), QStringLiteral("3"), daysAgo(400, 9)),
                          prize(65, QStringLiteral("纪念徽章"), QStringLiteral("2"), QString())};
}

// Searches by product id, not by list entry id. The pointer leads into the list, so a change of
// stock made through it lasts; it holds until goods are added or removed.
MineDevData::Product *MineDevData::product(qint64 productId)
{
    for (Product &candidate : products)
        if (candidate.row.value(QStringLiteral("product_id")).toInteger() == productId)
            return &candidate;
    return nullptr;
}

// The picture goes out under another key than in the list, and the limit flag keeps its form,
// number or boolean. The stock is sent for unlimited goods too, so a reader has to look at the
// flag first.
QJsonObject MineDevData::detailOf(const Product &product) const
{
    const QJsonObject &row = product.row;
    return QJsonObject{{QStringLiteral("product_id"), row.value(QStringLiteral("product_id"))},
                       {QStringLiteral("product_name"), row.value(QStringLiteral("product_name"))},
                       {QStringLiteral("img_url"), row.value(QStringLiteral("product_img_url"))},
                       {QStringLiteral("product_spec"), product.spec},
                       {QStringLiteral("product_desc"), product.desc},
                       {QStringLiteral("cost_fee"), row.value(QStringLiteral("cost_fee"))},
                       {QStringLiteral("cost_fee_object"), row.value(QStringLiteral("cost_fee_object"))},
                       {QStringLiteral("is_num_limit"), row.value(QStringLiteral("is_num_limit"))},
                       {QStringLiteral("inventory"), product.inventory}};
}

QList<QJsonObject> &MineDevData::exchangesOf(qint64 userId)
{
    // Has to be asked before the line below, since operator[] creates the entry. Because presence
    // counts and not content, a list emptied later is not filled again.
    const bool known = m_exchanges.contains(userId);
    QList<QJsonObject> &exchanges = m_exchanges[userId];
    if (known || userId != kSampleUser)
        return exchanges;
    // 21 past exchanges: a full first page and one more.
    for (int i = 0; i < 21; ++i) {
        // Wraps round if there are fewer goods than exchanges. Name, unit and price are copied, so
        // a later change to the goods leaves past exchanges alone.
        const Product &goods = products.at(i % products.size());
        // Counts go 1, 2, 3 and start over. The cost is rounded up for the whole exchange, not for
        // each piece: three at 12.6 make 37.8 and cost 38, not 39.
        const qint64 count = 1 + i % 3;
        // Ids fall from 9021 to 9001 while the dates go back four days at a time, from yesterday
        // to 81 days ago, so the list is newest first by either.
        exchanges.append(QJsonObject{
            {QStringLiteral("id"), 9021 - i},
            {QStringLiteral("exchange_date"), SampleCalendar::text(SampleCalendar::at(-1 - 4 * i, QTime(12 + i % 6, (i * 13) % 60)))},
            {QStringLiteral("exchange_num"), count},
            {QStringLiteral("unit_name"), goods.unit},
            {QStringLiteral("product_name"), goods.row.value(QStringLiteral("product_name"))},
            {QStringLiteral("product_img_url"), goods.row.value(QStringLiteral("product_img_url"))},
            // What the exchange took: the whole coins above a fractional price.
            {QStringLiteral("cost_fee"), std::ceil(goods.row.value(QStringLiteral("cost_fee")).toDouble() * double(count))},
            {QStringLiteral("cost_fee_object"), QStringLiteral("金币")}});
    }
    return exchanges;
}

// Turns movements in any order into ledger rows, newest first, that add up to the balance. The
// amount key is what sets coin rows apart from experience rows. The list is taken by value because
// it is sorted and extended here.
QList<QJsonObject> MineDevData::ledgerOf(QList<Movement> movements, qint64 balance, const QString &amountKey,
                                         const QString &openingName, qint64 firstId, qint64 &nextId)
{
    // The movements arrive grouped by source, so they need sorting; those of the same moment keep
    // the order they were given in.
    std::stable_sort(movements.begin(), movements.end(), [](const Movement &a, const Movement &b) { return a.time > b.time; });
    qint64 sum = 0;
    for (const Movement &movement : std::as_const(movements))
        sum += movement.amount;
    // Movements of 5 and -20 with a balance of 100 sum to -15, so the opening row gets 115. When
    // the sum already fits there is no opening row, and a user with no movements and no balance
    // has an empty ledger.
    if (sum != balance) {
        // What came before the oldest movement: the day before it, or a month back.
        const QDateTime opened = movements.isEmpty() ? SampleCalendar::at(-30, QTime(0, 5))
                                                     : SampleCalendar::on(movements.last().time.date().addDays(-1), QTime(0, 5));
        // Its date is before the oldest movement, so appending it keeps the list in order without
        // sorting again.
        movements.append(Movement{openingName, QStringLiteral("结转"), balance - sum, opened});
    }
    QList<QJsonObject> rows;
    for (qsizetype i = 0; i < movements.size(); ++i) {
        const Movement &movement = movements.at(i);
        // Ids rise with time: four rows from 5001 on get 5004 at the top and 5001 at the bottom.
        rows.append(QJsonObject{{QStringLiteral("item_id"), firstId + movements.size() - 1 - i},
                                {QStringLiteral("item_name"), movement.name},
                                {amountKey, movement.amount},
                                {QStringLiteral("type"), movement.kind},
                                {QStringLiteral("item_time"), SampleCalendar::text(movement.time)}});
    }
    // Users' ledgers start from the same first id but share one counter for new rows. Taking the
    // larger value keeps a short ledger, built later, from lowering the counter and giving out an
    // id that a longer one already uses.
    nextId = std::max(nextId, firstId + movements.size());
    return rows;
}

namespace {

// The latest sign-ins, oldest first, which the ledgers list one by one.
QList<QDate> recentSignIns(qint64 userId)
{
    QList<QDate> days;
    const QDate today = SampleCalendar::today();
    // Two months back at most: a user who never signs in has none.
    for (int back = 1; back <= 62 && days.size() < SampleActivity::kLedgerSignins; ++back) {
        const QDate day = today.addDays(-back);
        // The sign-in days are asked for by month, so each day passes the first of its own month;
        // this carries the search across a month's end.
        if (SampleActivity::signInDays(userId, QDate(day.year(), day.month(), 1)).contains(day))
            days.prepend(day);
    }
    return days;
}

} // namespace

// Handed out as const because the totals are kept beside the rows: changes go through addGoldEntry
// or replaceGoldEntries, which keep the two in step.
const QList<QJsonObject> &MineDevData::goldEntriesOf(qint64 userId)
{
    return goldLedgerOf(userId).rows;
}

MineDevData::GoldTotals MineDevData::goldTotalsOf(qint64 userId)
{
    return goldLedgerOf(userId).totals;
}

// Sums the rows before moving them into the ledger, as the list must not be read after the move.
MineDevData::GoldLedger MineDevData::goldLedger(QList<QJsonObject> rows)
{
    GoldLedger ledger;
    for (const QJsonObject &row : std::as_const(rows))
        ledger.totals.add(row.value(QStringLiteral("item_gold")).toInteger());
    ledger.rows = std::move(rows);
    return ledger;
}

// Drops whatever ledger the user had, totals included. If none was built yet, the derived one will
// not be made, since goldLedgerOf then finds this one.
void MineDevData::replaceGoldEntries(qint64 userId, QList<QJsonObject> rows)
{
    m_goldLedgers.insert(userId, goldLedger(std::move(rows)));
}

// Builds the user's ledger on the first call and returns the stored one afterwards. The reference
// leads into the hash, so do not keep it while another user's ledger may be added.
MineDevData::GoldLedger &MineDevData::goldLedgerOf(qint64 userId)
{
    const auto found = m_goldLedgers.find(userId);
    if (found != m_goldLedgers.end())
        return *found;
    QList<Movement> movements;
    // Coins spent are negative. The cost is rounded up again here, so a list holding a fractional
    // cost still gives whole coins.
    for (const QJsonObject &exchange : exchangesOf(userId))
        movements.append(Movement{QStringLiteral("兑换 ") + exchange.value(QStringLiteral("product_name")).toString(),
                                  QStringLiteral("兑换"), -qint64(std::ceil(exchange.value(QStringLiteral("cost_fee")).toDouble())),
                                  timeOf(exchange.value(QStringLiteral("exchange_date")))});
    // Each prize was won by a draw that cost its coins.
    for (const QJsonValue &value : std::as_const(prizeLog)) {
        const QJsonObject prize = value.toObject();
        // Undated prizes are left out, since a movement needs a time to be sorted by; their cost
        // ends up in the opening row instead. The cost booked is the constant, whatever a test
        // sets as the lottery's present cost.
        if (prize.value(QStringLiteral("user_id")).toInteger() == userId && prize.contains(QStringLiteral("create_time")))
            movements.append(Movement{QStringLiteral("参与幸运大抽奖"), QStringLiteral("抽奖"), -LotteryDevData::kDrawCost,
                                      timeOf(prize.value(QStringLiteral("create_time")))});
    }
    for (const SampleActivity::Reward &reward : SampleActivity::rewardsTaken(userId)) {
        // A reward that brings no coins makes no row here, though it may make one in the
        // experience ledger.
        if (reward.gold > 0)
            movements.append(Movement{QStringLiteral("领取福利 ") + reward.name, QStringLiteral("福利"), reward.gold, reward.sent});
    }
    for (const QDate &day : recentSignIns(userId))
        movements.append(Movement{QStringLiteral("每日签到"), QStringLiteral("签到"), SampleActivity::kSigninGold,
                                  SampleActivity::signInTime(day)});
    // A user who is not among the sample people counts as having a balance of 0.
    const SamplePerson *person = SamplePeople::byId(userId);
    return *m_goldLedgers.insert(userId, goldLedger(ledgerOf(movements, person ? person->gold : 0, QStringLiteral("item_gold"),
                                                             QStringLiteral("上期金币结余"), 5001, nextGoldItemId)));
}

void MineDevData::addGoldEntry(qint64 userId, const QString &name, const QString &kind, qint64 gold)
{
    // Fetched first because building the ledger may raise the id counter used just below. The past
    // is balanced against the sample person, not the live profile, so this row comes on top of it.
    // The profile's own balance is not changed here.
    GoldLedger &ledger = goldLedgerOf(userId);
    ledger.rows.prepend(QJsonObject{{QStringLiteral("item_id"), nextGoldItemId++},
                                    {QStringLiteral("item_name"), name},
                                    {QStringLiteral("item_gold"), gold},
                                    {QStringLiteral("type"), kind},
                                    {QStringLiteral("item_time"), SampleCalendar::text(SampleCalendar::now())}});
    // The totals are not computed again from the rows, so leaving this out would let them drift
    // apart.
    ledger.totals.add(gold);
}

// Works like the coin ledger, but from rewards and sign-ins alone, as exchanges and draws move no
// experience. It keeps no totals, so the list is handed out for direct change.
QList<QJsonObject> &MineDevData::expEntriesOf(qint64 userId)
{
    const auto found = m_expEntries.find(userId);
    if (found != m_expEntries.end())
        return *found;
    QList<Movement> movements;
    for (const SampleActivity::Reward &reward : SampleActivity::rewardsTaken(userId)) {
        if (reward.exp > 0)
            movements.append(Movement{QStringLiteral("领取福利 ") + reward.name, QStringLiteral("福利"), reward.exp, reward.sent});
    }
    for (const QDate &day : recentSignIns(userId))
        movements.append(Movement{QStringLiteral("每日签到"), QStringLiteral("签到"), SampleActivity::kSigninExp,
                                  SampleActivity::signInTime(day)});
    const SamplePerson *person = SamplePeople::byId(userId);
    QList<QJsonObject> rows = ledgerOf(movements, person ? person->exp : 0, QStringLiteral("item_exp"),
                                       QStringLiteral("上期经验结余"), 7001, nextExpItemId);
    // ledgerOf writes just the fields both ledgers share, so this one is added afterwards;
    // addExpEntry has to set it itself to match.
    for (QJsonObject &row : rows)
        row.insert(QStringLiteral("from_system"), QStringLiteral("welfare"));
    return *m_expEntries.insert(userId, rows);
}

void MineDevData::addExpEntry(qint64 userId, const QString &name, const QString &kind, qint64 exp)
{
    // From C++17 on, expEntriesOf runs before the arguments of prepend are evaluated, so the
    // counter has already been raised past the derived rows when the new id is taken.
    expEntriesOf(userId).prepend(QJsonObject{{QStringLiteral("item_id"), nextExpItemId++},
                                             {QStringLiteral("item_name"), name},
                                             {QStringLiteral("item_exp"), exp},
                                             {QStringLiteral("type"), kind},
                                             {QStringLiteral("from_system"), QStringLiteral("welfare")},
                                             {QStringLiteral("item_time"), SampleCalendar::text(SampleCalendar::now())}});
}

QList<QJsonObject> &MineDevData::poolOf(qint64 userId)
{
    // Asked before operator[] creates the entry, so a pool that was emptied stays empty and is not
    // filled anew.
    const bool known = m_pools.contains(userId);
    QList<QJsonObject> &pool = m_pools[userId];
    if (known)
        return pool;
    const QStringList names{QStringLiteral("同事点赞"), QStringLiteral("分享课程"), QStringLiteral("发表动态")};
    // Gives 5, 10 and 15 experience under the ids 41 to 43. Each user's pool has the same ids, so
    // an id means something only together with its user.
    for (int i = 0; i < names.size(); ++i)
        pool.append(QJsonObject{{QStringLiteral("exp"), 5 * (i + 1)},
                                {QStringLiteral("untake_id"), 41 + i},
                                {QStringLiteral("type"), i + 1},
                                {QStringLiteral("is_take"), 0},
                                {QStringLiteral("name"), names.at(i)}});
    return pool;
}

std::shared_ptr<MineDevData> MineDevData::of(const DevServer &server)
{
    return ServerStores<MineDevData>::of(server);
}
