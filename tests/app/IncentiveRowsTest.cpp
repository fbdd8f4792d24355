/*
 * Checks that the home tab's placeholder rows hold exactly one row for each of seven titles and
 * that opening it builds the expected screen class. The test installs the rows, reads the list
 * once and scans all of it for each title, so a missing row and a duplicated one both show in the
 * count.
 */
#include "app/PlaceholderScreens.h"
#include "core/hooks/PlaceholderRows.h"
#include "mine/screens/ExchangeHistoryController.h"
#include "mine/screens/GoldListViewController.h"
#include "mine/screens/InspireRuleController.h"
#include "mine/screens/LevelListViewController.h"
#include "mine/screens/PrizeController.h"
#include "mine/screens/PrizeHistoryController.h"
#include "mine/screens/StoreController.h"

#include <gtest/gtest.h>

#include <memory>

// The store, the prize screens, the ledgers and the rules have no opener in the running app
// yet: each is reached from its own row of the home list.
TEST(IncentiveRows, EachOpensItsScreen)
{
    installPlaceholderRows();
    const struct
    {
        QString title;
        const QMetaObject *screenClass;
    } cases[] = {
        {QStringLiteral("金币商城"), &StoreController::staticMetaObject},
        {QStringLiteral("兑换记录"), &ExchangeHistoryController::staticMetaObject},
        {QStringLiteral("中奖记录"), &PrizeHistoryController::staticMetaObject},
        {QStringLiteral("奖品"), &PrizeController::staticMetaObject},
        {QStringLiteral("金币明细列表"), &GoldListViewController::staticMetaObject},
        {QStringLiteral("等级明细"), &LevelListViewController::staticMetaObject},
        {QStringLiteral("激励规则"), &InspireRuleController::staticMetaObject},
    };
    const QList<PlaceholderRow> rows = PlaceholderRows::rows(PlaceholderRows::Tab::Home);
    for (const auto &c : cases) {
        int found = 0;
        for (const PlaceholderRow &row : rows) {
            if (row.title != c.title)
                continue;
            ++found;
            // The test owns the screen that open() returns; the unique_ptr deletes it at the end
            // of the pass.
            const std::unique_ptr<ViewController> screen(row.open());
            ASSERT_TRUE(screen) << c.title.toStdString();
            // Names are compared instead of casting, so a subclass with its own meta-object does
            // not pass for the expected screen.
            EXPECT_STREQ(screen->metaObject()->className(), c.screenClass->className());
        }
        EXPECT_EQ(found, 1) << c.title.toStdString();
    }
}
