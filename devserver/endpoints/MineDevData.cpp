#include "endpoints/MineDevData.h"

#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace {

// The first sample user's: the others start with no exchanges and an empty ledger.
constexpr qint64 kSampleUser = 10001;

const QStringList kGoodsNames{
    QStringLiteral("保温杯"),     QStringLiteral("定制笔记本"), QStringLiteral("蓝牙耳机"),   QStringLiteral("学习资料包"),
    QStringLiteral("电影票"),     QStringLiteral("纪念徽章"),   QStringLiteral("雨伞"),       QStringLiteral("帆布袋"),
    QStringLiteral("U盘 32G"),    QStringLiteral("鼠标垫"),     QStringLiteral("咖啡券"),     QStringLiteral("书签套装"),
    QStringLiteral("充电宝"),     QStringLiteral("午餐券"),     QStringLiteral("运动水壶"),   QStringLiteral("钥匙扣"),
    QStringLiteral("台历"),       QStringLiteral("颈枕"),       QStringLiteral("数据线"),     QStringLiteral("手机支架"),
    QStringLiteral("绿植盆栽"),   QStringLiteral("电子书卡"),   QStringLiteral("健身月卡"),   QStringLiteral("定制T恤")};

// A time `days` days before now at the given hour, as the services write it.
QString daysAgo(int days, int hour)
{
    return SampleCalendar::text(-days, QTime(hour, 30, 0));
}

// Dates of the samples stay within the current year, but for the oldest entry of each ledger.
QString sampleTime(int index, int count)
{
    if (index == count - 1)
        return QStringLiteral("2015-12-31 18:00:00");
    return daysAgo(std::min(index, SampleCalendar::today().dayOfYear() - 1), 9 + index % 10);
}

} // namespace

MineDevData::MineDevData(const QString &pictureBase)
    : m_pictureBase(pictureBase)
{
    // 24 goods: list entries 801 on, products 3001 on. The first few carry the cases a store
    // meets: unlimited and limited stock, a fractional price, a price of 0, one piece left,
    // none left.
    for (int i = 0; i < kGoodsNames.size(); ++i) {
        double price = 10 + (i * 7) % 40;
        bool limited = i % 3 == 1;
        qint64 inventory = limited ? 3 + i % 5 : 0;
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
        product.spec = QStringLiteral("规格 %1 号").arg(i + 1);
        product.desc = QStringLiteral("%1：员工福利商城精选好物，凭金币兑换。\n兑换后请于五个工作日内到福利处领取。")
                           .arg(kGoodsNames.at(i));
        product.inventory = inventory;
        product.unit = i % 4 == 0 ? QStringLiteral("个") : QStringLiteral("份");
        products.append(product);
    }
    hotOrder = {3005, 3001, 3003, 3008, 3010, 3002, 3012};

    rules = QJsonObject{
        {QStringLiteral("upgrade"), QJsonObject{{QStringLiteral("lottery"), 1}, {QStringLiteral("exp"), 0}, {QStringLiteral("gold"), 10}}},
        {QStringLiteral("signin"), QJsonObject{{QStringLiteral("lottery"), 0}, {QStringLiteral("exp"), 5}, {QStringLiteral("gold"), 0}}},
        {QStringLiteral("signin_all"), QJsonObject{{QStringLiteral("lottery"), 2}, {QStringLiteral("exp"), 20}, {QStringLiteral("gold"), 50}}},
        {QStringLiteral("birthday_bless"), QJsonObject{{QStringLiteral("lottery"), 0}, {QStringLiteral("exp"), 0}, {QStringLiteral("gold"), 0}}},
        {QStringLiteral("birthday_welfare"), QJsonObject{{QStringLiteral("gold"), 100}}},
    };

    // 23 levels, each 500 wide; the last has no end, one in the middle an end of 0.
    for (int i = 0; i < 23; ++i) {
        QJsonObject level{{QStringLiteral("item_id"), i + 1},
                          {QStringLiteral("level_name"), QStringLiteral("Lv%1").arg(i + 1)},
                          {QStringLiteral("upgrade_need_exp"), 500},
                          {QStringLiteral("start_exp"), i * 500}};
        if (i == 12)
            level.insert(QStringLiteral("end_exp"), 0);
        else if (i < 22)
            level.insert(QStringLiteral("end_exp"), i * 500 + 499);
        levels.append(level);
    }

    const QStringList expReasons{QStringLiteral("每日签到"), QStringLiteral("完成课程学习"), QStringLiteral("评价学习任务"),
                                 QStringLiteral("回答问题"), QStringLiteral("生日祝福")};
    const QStringList expTypes{QStringLiteral("签到"), QStringLiteral("学习"), QStringLiteral("评价"), QStringLiteral("问答"),
                               QStringLiteral("  ")};
    for (int i = 0; i < 25; ++i)
        expEntries.append(QJsonObject{{QStringLiteral("item_id"), 7025 - i},
                                      {QStringLiteral("item_name"), expReasons.at(i % expReasons.size())},
                                      {QStringLiteral("item_exp"), 5 + (i % 4) * 5},
                                      {QStringLiteral("type"), expTypes.at(i % expTypes.size())},
                                      {QStringLiteral("from_system"), QStringLiteral("welfare")},
                                      {QStringLiteral("item_time"), sampleTime(i, 25)}});

    const auto prize = [this](int rowId, const QString &name, const QJsonValue &state, const QString &time) {
        QJsonObject entry{{QStringLiteral("row_id"), rowId},
                          {QStringLiteral("prize_id"), QStringLiteral("P%1").arg(rowId)},
                          {QStringLiteral("prize_name"), name},
                          {QStringLiteral("img_url"), m_pictureBase + QStringLiteral("goods%1.png").arg(rowId % 8)},
                          {QStringLiteral("user_id"), kSampleUser},
                          {QStringLiteral("deliver_state"), state}};
        if (!time.isEmpty())
            entry.insert(QStringLiteral("create_time"), time);
        return entry;
    };
    prizeLog = QJsonArray{prize(61, QStringLiteral("蓝牙音箱"), QStringLiteral("3"), QStringLiteral("2015-06-01 09:30:00")),
                          prize(62, QStringLiteral("电影票两张"), QStringLiteral("1"), daysAgo(20, 14)),
                          prize(63, QStringLiteral("定制雨伞"), QStringLiteral("2"), daysAgo(3, 10)),
                          prize(64, QStringLiteral("咖啡券"), 1, daysAgo(40, 16)),
                          prize(65, QStringLiteral("纪念徽章"), QStringLiteral("2"), QString())};
}

MineDevData::Product *MineDevData::product(qint64 productId)
{
    for (Product &candidate : products)
        if (candidate.row.value(QStringLiteral("product_id")).toInteger() == productId)
            return &candidate;
    return nullptr;
}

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
    const bool known = m_exchanges.contains(userId);
    QList<QJsonObject> &exchanges = m_exchanges[userId];
    if (known || userId != kSampleUser)
        return exchanges;
    // 21 past exchanges: a full first page and one more.
    for (int i = 0; i < 21; ++i) {
        const Product &goods = products.at(i % products.size());
        const qint64 count = 1 + i % 3;
        exchanges.append(QJsonObject{
            {QStringLiteral("id"), 9021 - i},
            {QStringLiteral("exchange_date"), sampleTime(i, 21)},
            {QStringLiteral("exchange_num"), count},
            {QStringLiteral("unit_name"), goods.unit},
            {QStringLiteral("product_name"), goods.row.value(QStringLiteral("product_name"))},
            {QStringLiteral("product_img_url"), goods.row.value(QStringLiteral("product_img_url"))},
            {QStringLiteral("cost_fee"), goods.row.value(QStringLiteral("cost_fee")).toDouble() * double(count)},
            {QStringLiteral("cost_fee_object"), QStringLiteral("金币")}});
    }
    return exchanges;
}

QList<QJsonObject> &MineDevData::goldEntriesOf(qint64 userId)
{
    const bool known = m_goldEntries.contains(userId);
    QList<QJsonObject> &entries = m_goldEntries[userId];
    if (known || userId != kSampleUser)
        return entries;
    // 26 movements: gains, spendings, nothing at all, a kind left blank, the oldest a year
    // before the others.
    const int amounts[] = {10, 5, -30, 0, 2, 20, -12, 5};
    const QStringList names{QStringLiteral("每日签到"), QStringLiteral("完成学习任务"), QStringLiteral("兑换 保温杯"),
                            QStringLiteral("抽奖"), QStringLiteral("回答问题"), QStringLiteral("签到满勤"),
                            QStringLiteral("兑换 咖啡券"), QStringLiteral("评价学习任务")};
    const QStringList types{QStringLiteral("签到"), QStringLiteral("学习"), QStringLiteral("兑换"), QStringLiteral(" "),
                            QStringLiteral("问答"), QStringLiteral("签到"), QStringLiteral("兑换"), QString()};
    for (int i = 0; i < 26; ++i) {
        const int kind = i % 8;
        entries.append(QJsonObject{{QStringLiteral("item_id"), 5026 - i},
                                   {QStringLiteral("item_name"), names.at(kind)},
                                   {QStringLiteral("item_gold"), amounts[kind]},
                                   {QStringLiteral("type"), types.at(kind)},
                                   {QStringLiteral("item_time"), sampleTime(i, 26)}});
    }
    return entries;
}

void MineDevData::addGoldEntry(qint64 userId, const QString &name, const QString &kind, qint64 gold)
{
    goldEntriesOf(userId).prepend(QJsonObject{{QStringLiteral("item_id"), nextGoldItemId++},
                                              {QStringLiteral("item_name"), name},
                                              {QStringLiteral("item_gold"), gold},
                                              {QStringLiteral("type"), kind},
                                              {QStringLiteral("item_time"), SampleCalendar::text(SampleCalendar::now())}});
}

QList<QJsonObject> MineDevData::expEntriesOf(qint64 userId) const
{
    return m_earnedExp.value(userId) + expEntries;
}

void MineDevData::addExpEntry(qint64 userId, const QString &name, const QString &kind, qint64 exp)
{
    m_earnedExp[userId].prepend(QJsonObject{{QStringLiteral("item_id"), nextExpItemId++},
                                            {QStringLiteral("item_name"), name},
                                            {QStringLiteral("item_exp"), exp},
                                            {QStringLiteral("type"), kind},
                                            {QStringLiteral("from_system"), QStringLiteral("welfare")},
                                            {QStringLiteral("item_time"), SampleCalendar::text(SampleCalendar::now())}});
}

QList<QJsonObject> &MineDevData::poolOf(qint64 userId)
{
    const bool known = m_pools.contains(userId);
    QList<QJsonObject> &pool = m_pools[userId];
    if (known)
        return pool;
    const QStringList names{QStringLiteral("同事点赞"), QStringLiteral("分享课程"), QStringLiteral("发表动态")};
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
