/*
 * Checks that the home placeholder tab offers rows for two message lists and the followed
 * questions, and that each row builds the right screen. Rows are found by title after
 * installPlaceholderRows() has registered them, and the screens are examined without being shown.
 */
#include "app/PlaceholderScreens.h"
#include "core/hooks/PlaceholderRows.h"
#include "qa/screens/MessageController.h"
#include "qa/screens/MyFollowQuestionsTableViewController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The first row with the title wins and the caller owns the screen it opens; an unknown title
// gives null.
std::unique_ptr<ViewController> qaRowScreen(PlaceholderRows::Tab tab, const QString &title)
{
    for (const PlaceholderRow &row : PlaceholderRows::rows(tab)) {
        if (row.title == title)
            return std::unique_ptr<ViewController>(row.open());
    }
    return nullptr;
}

} // namespace

// Until the home tab's announcement screen and the Q&A home page exist, the message centre's
// two lists and the follows are reached from rows of the placeholders.
TEST(QARows, MessageCentreListsAndFollowsHaveTheirRows)
{
    installPlaceholderRows();
    const struct
    {
        const char *title;
        quint64 messageType;
    } lists[] = {{"等我回答", 4}, {"问答消息", 0}};
    for (const auto &list : lists) {
        const QString title = QString::fromUtf8(list.title);
        const std::unique_ptr<ViewController> screen = qaRowScreen(PlaceholderRows::Tab::Home, title);
        // Casting null gives null, so this one assertion covers both a missing row and a wrong
        // class.
        auto *messages = qobject_cast<MessageController *>(screen.get());
        ASSERT_TRUE(messages) << list.title;
        EXPECT_EQ(messages->messageType, list.messageType);
        EXPECT_EQ(messages->status, 1u);
        EXPECT_TRUE(messages->accountID.isEmpty());
        EXPECT_EQ(messages->title(), title);
        // Reading the settings must not have built the view.
        EXPECT_FALSE(messages->isViewLoaded());
    }
    const std::unique_ptr<ViewController> follows = qaRowScreen(PlaceholderRows::Tab::Home, QStringLiteral("我的关注"));
    EXPECT_TRUE(qobject_cast<MyFollowQuestionsTableViewController *>(follows.get()));
}
