/*
 * Exercises the data side of the store against the test server, without a screen: the paged list
 * of goods, the exchange of coins for goods, and the prize log. A test logs in, starts a request,
 * and waits until its callbacks have reported before it reads a result, because answers arrive
 * later through the event loop. List requests go through listCall, which counts deliveries, since
 * a first page can be delivered twice, once from the stored answers and once from the network.
 * Faults set on the server by endpoint produce the errors, delays and lost answers.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"

#include "core/net/AnswerCache.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/MineDevData.h"
#include "mine/data/ExchangeResInfo.h"
#include "mine/data/GoodsManager.h"
#include "mine/data/GoodsModel.h"
#include "mine/data/PrizeHistoryModel.h"
#include "world/SampleCalendar.h"

#include <gtest/gtest.h>

namespace {

// How many times the list operation reported success, and its last failure.
struct Calls
{
    int successes = 0;
    int failures = 0;
    ErrorInfoPtr error;
};

// Starts a list operation and returns its counters at once, so the caller has to wait before
// reading them. Both callbacks hold the shared pointer by value, which keeps the counters alive if
// an answer comes late. Successes are counted, not flagged, because one reload can report twice.
std::shared_ptr<Calls> listCall(const std::function<void(GoodsManager::Done, BaseRequestInfo::ErrorBlock)> &operation)
{
    auto calls = std::make_shared<Calls>();
    operation([calls] { ++calls->successes; },
              [calls](RequestOperation *, const ErrorInfoPtr &error) {
                  ++calls->failures;
                  calls->error = error;
              });
    return calls;
}

// Gives the ids in list order, so a comparison checks the order as well as the content. A row that
// is not a GoodsModel is left out, which shows up as a list that is too short.
QList<qint64> idsOf(const GoodsManager &manager)
{
    QList<qint64> ids;
    for (const ModelPtr &row : manager.goodsArray())
        if (const auto goods = std::dynamic_pointer_cast<GoodsModel>(row))
            ids.append(goods->id);
    return ids;
}

} // namespace

// Walks the list to its end: 20 rows up to entry 820, then 4 more up to 824, then an empty page.
// The steps build on each other, because the cursor left by one page is what the next request
// sends.
TEST_F(MineTest, TheGoodsPageByTheEntryIdUntilAShortPage)
{
    loginLi();
    auto manager = std::make_shared<GoodsManager>();
    auto first = listCall([&](auto onSucc, auto onError) { manager->reloadExchangeGoodsOnSuccess(onSucc, onError); });
    ASSERT_TRUE(waitUntil([&] { return first->successes == 1; }));
    // A first page is asked for without a cursor: the parameter is absent, not empty.
    EXPECT_FALSE(lastQuery(QStringLiteral("mall/listExchangeableProducts")).hasQueryItem(QStringLiteral("last_item_id")));
    EXPECT_EQ(manager->goodsArray().size(), 20);
    EXPECT_TRUE(manager->hasMoreDate());
    // The list entry's own id, not the product's, is the cursor.
    EXPECT_EQ(manager->lastItemID(), QStringLiteral("820"));
    const auto third = std::dynamic_pointer_cast<GoodsModel>(manager->goodsArray().at(2));
    EXPECT_EQ(third->product_id, 3003);
    // The model keeps the fraction; rounding 12.6 to 13 coins is left to the labels.
    EXPECT_DOUBLE_EQ(third->cost_fee, 12.6);
    EXPECT_TRUE(third->is_num_limit);
    EXPECT_FALSE(std::dynamic_pointer_cast<GoodsModel>(manager->goodsArray().at(3))->is_num_limit);

    auto second = listCall([&](auto onSucc, auto onError) { manager->getMoreExchangeGoodsOnSuccess(onSucc, onError); });
    ASSERT_TRUE(waitUntil([&] { return second->successes == 1; }));
    EXPECT_EQ(lastQuery(QStringLiteral("mall/listExchangeableProducts")).queryItemValue(QStringLiteral("last_item_id")),
              QStringLiteral("820"));
    // 20 and 4 rows. A page shorter than 20 ends the list.
    EXPECT_EQ(manager->goodsArray().size(), 24);
    EXPECT_FALSE(manager->hasMoreDate());
    // Asking again at the end still reports success, with nothing to add.
    auto empty = listCall([&](auto onSucc, auto onError) { manager->getMoreExchangeGoodsOnSuccess(onSucc, onError); });
    ASSERT_TRUE(waitUntil([&] { return empty->successes == 1; }));
    EXPECT_EQ(manager->lastItemID(), QStringLiteral("824")) << "an empty page keeps the cursor";
    EXPECT_EQ(manager->goodsArray().size(), 24);

    // A failed page, first or next, changes nothing (with no stored first page to show).
    fault(QStringLiteral("mall/listExchangeableProducts"), QStringLiteral("500"));
    // A stored page left in place would be delivered as a success and cut the list back to its 20
    // rows.
    AnswerCache::clear();
    // The fault stays in force for both rounds, first the reload and then the next page.
    for (const bool reload : {true, false}) {
        auto failed = listCall([&](auto onSucc, auto onError) {
            if (reload)
                manager->reloadExchangeGoodsOnSuccess(onSucc, onError);
            else
                manager->getMoreExchangeGoodsOnSuccess(onSucc, onError);
        });
        ASSERT_TRUE(waitUntil([&] { return failed->failures == 1; })) << reload;
        EXPECT_EQ(failed->successes, 0) << reload;
        EXPECT_EQ(manager->goodsArray().size(), 24) << reload;
        EXPECT_EQ(manager->lastItemID(), QStringLiteral("824")) << reload;
    }
}

TEST_F(MineTest, EachDeliveryOfAFirstPageStartsTheListAfreshAndALateNextPageIsDropped)
{
    loginLi();
    // This manager is here to put the first page into the stored answers, where the next manager
    // finds it.
    auto warm = std::make_shared<GoodsManager>();
    auto stored = listCall([&](auto onSucc, auto onError) { warm->reloadExchangeGoodsOnSuccess(onSucc, onError); });
    ASSERT_TRUE(waitUntil([&] { return stored->successes == 1; }));

    // The stored first page comes first, then the network's, which differs: only its rows stay.
    mineData()->products.removeFirst();
    auto manager = std::make_shared<GoodsManager>();
    auto twice = listCall([&](auto onSucc, auto onError) { manager->reloadExchangeGoodsOnSuccess(onSucc, onError); });
    // Two successes mean that both deliveries have come. Had the second been appended instead of
    // replacing the first, the list would hold 40 rows.
    ASSERT_TRUE(waitUntil([&] { return twice->successes == 2; }));
    QList<qint64> network;
    // With entry 801 gone from the server, a page of 20 runs from 802 to 821.
    for (qint64 id = 802; id <= 821; ++id)
        network.append(id);
    EXPECT_EQ(idsOf(*manager), network);

    // A next page still under way when the list reloads never lands on the new list.
    fault(QStringLiteral("mall/listExchangeableProducts"), QStringLiteral("delay:600"));
    auto late = listCall([&](auto onSucc, auto onError) { manager->getMoreExchangeGoodsOnSuccess(onSucc, onError); });
    // The third request, after one reload by each manager, is the next page. It must have reached
    // the server before the faults are cleared, or it could be answered without the delay.
    ASSERT_TRUE(waitUntil([&] { return accountCount(QStringLiteral("mall/listExchangeableProducts")) == 3; }));
    CourseDevData::of(server()).clearFaults();
    // Taken while the delayed answer is still out, so the two further replies are the reload's and
    // the late page's.
    const int answered = finishedReplies(QStringLiteral("mall/listExchangeableProducts"));
    auto reload = listCall([&](auto onSucc, auto onError) { manager->reloadExchangeGoodsOnSuccess(onSucc, onError); });
    ASSERT_TRUE(waitUntil([&] { return reload->successes >= 1; }));
    ASSERT_TRUE(waitUntil([&] { return finishedReplies(QStringLiteral("mall/listExchangeableProducts")) == answered + 2; }));
    // The late reply has finished, but its callback may still be queued. One more turn of the loop
    // lets it run before the list is checked.
    ControllerTest::nextTurn();
    // A dropped page reports neither success nor failure.
    EXPECT_EQ(late->successes + late->failures, 0);
    EXPECT_EQ(idsOf(*manager), network);
    EXPECT_EQ(manager->lastItemID(), QStringLiteral("821"));
    EXPECT_TRUE(manager->hasMoreDate());
}

TEST_F(MineTest, AnExchangeTakesTheCoinsOrIsRefusedAndIsSentOnce)
{
    loginLi();
    setGold(100);
    // What one exchange came to: an answer, which may be a refusal, or an error. The callbacks set
    // done last, as the wait ends on it.
    struct Result
    {
        ExchangeResInfo::Ptr answer;
        ErrorInfoPtr error;
        bool done = false;
    };
    const auto exchange = [](qint64 product, qint64 count) {
        auto result = std::make_shared<Result>();
        GoodsManager::exchangeGoodsWithGoodsID(
            product, count,
            [result](const ExchangeResInfo::Ptr &answer) {
                result->answer = answer;
                result->done = true;
            },
            [result](RequestOperation *, const ErrorInfoPtr &error) {
                result->error = error;
                result->done = true;
            });
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a lambda that returns one.
        EXPECT_TRUE(waitUntil([result] { return result->done; }));
        return result;
    };

    // Two of product 3002 cost 40 of the 100 coins and use up its stock, which the first refusal
    // below relies on.
    const auto made = exchange(3002, 2);
    ASSERT_TRUE(made->answer);
    EXPECT_EQ(made->answer->rsp_code, 0);
    EXPECT_EQ(made->answer->inventory, 0);
    EXPECT_EQ(serverGold(), 60);

    // With 60 coins left, 3002 is sold out, which gives code 2; three of 3001 at 30 coins would
    // cost 90, which gives code 1; a count of 0 gives code 3.
    const struct
    {
        qint64 product;
        qint64 count;
        qint64 code;
    } refusals[] = {{3002, 1, 2}, {3001, 3, 1}, {3001, 0, 3}};
    for (const auto &refusal : refusals) {
        const auto refused = exchange(refusal.product, refusal.count);
        // A refusal comes through the success callback with a code and a message, not as an error.
        ASSERT_TRUE(refused->answer) << refusal.product;
        EXPECT_EQ(refused->answer->rsp_code, refusal.code) << refusal.product;
        EXPECT_FALSE(refused->answer->msg.isEmpty());
    }
    EXPECT_EQ(serverGold(), 60);

    // A lost answer is a failure, and the exchange is not sent again behind the user's back.
    const int sent = accountCount(QStringLiteral("mall/exchange"));
    fault(QStringLiteral("mall/exchange"), QStringLiteral("drop"));
    const auto lost = exchange(3001, 1);
    EXPECT_TRUE(lost->error);
    EXPECT_EQ(accountCount(QStringLiteral("mall/exchange")), sent + 1);
}

TEST_F(MineTest, ThePrizeLogReadsItsStatesAndDates)
{
    loginLi();
    QList<PrizeHistoryModel::Ptr> prizes;
    bool done = false;
    PrizeHistoryModel::getPrizeHistoryListOnSuccess([&](RequestOperation *, const QList<PrizeHistoryModel::Ptr> &log) {
        prizes = log;
        done = true;
    });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // Has to stop the test on a mismatch, since the table below already reads rows 1 and 2.
    ASSERT_EQ(prizes.size(), 5);
    // For rows 1 and 2 the date is taken from the prize itself, so the table checks how it is
    // written, not which day it is.
    const struct
    {
        quint64 state;
        QString description;
        QString date;
    } expected[] = {
        // Newest first: the newest prize was won three days ago, the oldest four hundred.
        {2, QStringLiteral("奖品还未发放,敬请关注发放日期。"), SampleCalendar::today().addDays(-3).toString(QStringLiteral("yyyy/MM/dd"))},
        {1, QStringLiteral("该奖品已领取。"), prizes.at(1)->create_time.toString(QStringLiteral("yyyy/MM/dd"))},
        // Sent as a number, the state means nothing.
        {0, QString(), prizes.at(2)->create_time.toString(QStringLiteral("yyyy/MM/dd"))},
        {3, QStringLiteral("奖品已发放，请于七日工作内联系福利处。"), SampleCalendar::today().addDays(-400).toString(QStringLiteral("yyyy/MM/dd"))},
        // Without a date, no date.
        {2, QStringLiteral("奖品还未发放,敬请关注发放日期。"), QString()},
    };
    for (int i = 0; i < prizes.size(); ++i) {
        EXPECT_EQ(prizes.at(i)->deliver_state, expected[i].state) << i;
        EXPECT_EQ(prizes.at(i)->stateDesription(), expected[i].description) << i;
        EXPECT_EQ(prizes.at(i)->dateString(), expected[i].date) << i;
    }
    EXPECT_FALSE(prizes.at(1)->dateString().isEmpty());
    // Compares rows 0 to 3 in pairs. The last row has no date and so no place in the order, which
    // is why the loop stops one short.
    for (int i = 1; i + 1 < prizes.size(); ++i)
        EXPECT_GT(prizes.at(i - 1)->create_time, prizes.at(i)->create_time) << "newest first, at " << i;
}
