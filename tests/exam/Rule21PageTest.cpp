/*
 * Drives the practice page as a user would, through scripts in its web view, and checks what the
 * development server received and credited. The single test makes two runs on one account: the
 * first leaves a question blank and earns the reward, the second answers them all and earns
 * nothing. Both runs share the server's state, so the second depends on the first having been
 * submitted.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/LearningDevData.h"
#include "exam/screens/Rule21TrainController.h"
#include "platform/web/WebView.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace ExamPage;

// The 21-times-rule practice page in its host: the rule's questions, scored by the server,
// which grants the day's reward once.
namespace {

using Rule21Page = PageTest;

// An answer of the question's kind, right or not.
QVariant someAnswer(WebView *page, int number)
{
    // Questions are numbered from 1 here, while the page's node list counts from 0.
    const int kind = runScript(page, QStringLiteral("Number(document.querySelectorAll('fieldset.kit-question')[%1].dataset.kind)")
                                         .arg(number - 1))
                         .toInt();
    // Kinds up to 3 take an option letter, kind 4 a list of texts, and anything above a single
    // text. A kind that is not a number reads as 0 and so gets the letter.
    if (kind <= 3)
        return QStringLiteral("A");
    return kind == 4 ? QVariant(QVariantList{QStringLiteral("客户")}) : QVariant(QStringLiteral("客户"));
}

} // namespace

TEST_F(Rule21Page, ARunIsScoredByTheServerAndRewardedOncePerDay)
{
    // Today's reward not yet taken.
    LearningDevData::of(server()).rule21RewardedOn.remove(10001);
    // Reads the profile afresh on each call, so that calls before and after a run can be compared.
    const auto wallet = [&] {
        const QJsonObject profile = server().state().userById(10001)->profile;
        return std::pair{profile.value(QStringLiteral("gold")).toInteger(), profile.value(QStringLiteral("exp")).toInteger()};
    };
    // Taken before the page opens: the checks below are differences, whatever the account starts
    // with.
    const auto before = wallet();
    auto *host = open(new Rule21TrainController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice")));
    EXPECT_TRUE(waitForText(page, QStringLiteral("每日完成一次练习，奖励5金币、10经验")));
    const int count = runScript(page, QStringLiteral("document.querySelectorAll('fieldset.kit-question').length")).toInt();
    EXPECT_EQ(count, LearningDevData::kRule21Questions) << "the rule's exercise_count";
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("共%1题").arg(count)));

    // Stops short of the last question, so that submitting has one blank to ask about.
    for (int n = 1; n < count; ++n)
        ASSERT_TRUE(answer(page, n, someAnswer(page, n)));
    ASSERT_TRUE(press(page, QStringLiteral("提交")));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('dialog[open]')")));
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("还有1题未作答，确定提交吗？")));
    ASSERT_TRUE(press(page, QStringLiteral("确定提交")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice-result")));
    EXPECT_EQ(trainingCount(QStringLiteral("learnRule/submit")), 1);
    const DevServer::Received *sent = server().lastReceived(QStringLiteral("training"), QStringLiteral("learnRule/submit"));
    ASSERT_TRUE(sent);
    // A blank question is left out of the answers rather than sent empty: 10 questions would give
    // 9 entries.
    EXPECT_EQ(QJsonDocument::fromJson(sent->body).object().value(QStringLiteral("answers")).toObject().size(), count - 1);
    const QString shown = shownText(page);
    const QRegularExpressionMatch summary = QRegularExpression(QStringLiteral("答对(\\d+)题，共(\\d+)题")).match(shown);
    ASSERT_TRUE(summary.hasMatch()) << shown.toStdString();
    EXPECT_EQ(summary.captured(2).toInt(), count);
    EXPECT_TRUE(shown.contains(QStringLiteral("获得5金币、10经验")));
    EXPECT_EQ(wallet(), std::pair(before.first + 5, before.second + 10)) << "credited to the account";
    // The blank question gets its result too, hence the full count.
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('.kit-question-result:not([hidden])').length")).toInt(), count);
    ASSERT_TRUE(press(page, QStringLiteral("完成")));
    // The first page has to be off the stack before a second one is opened.
    ASSERT_TRUE(waitUntil([&] { return depth() == 1; }));

    // The day's reward is taken: the rule says so, and a second run earns nothing.
    host = open(new Rule21TrainController);
    page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice")));
    EXPECT_TRUE(waitForText(page, QStringLiteral("今日奖励已领取")));
    const int again = runScript(page, QStringLiteral("document.querySelectorAll('fieldset.kit-question').length")).toInt();
    // This time the last question is answered as well, so submitting leads straight to the result,
    // with no dialog to confirm.
    for (int n = 1; n <= again; ++n)
        ASSERT_TRUE(answer(page, n, someAnswer(page, n)));
    ASSERT_TRUE(press(page, QStringLiteral("提交")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("practice-result")));
    EXPECT_FALSE(shownText(page).contains(QStringLiteral("获得")));
    // The same sums as after the first run, measured from the same starting point.
    EXPECT_EQ(wallet(), std::pair(before.first + 5, before.second + 10)) << "once a day";
    EXPECT_TRUE(runScript(page, QStringLiteral("document.querySelector('section:nth-of-type(2)').innerText")).toString()
                    .contains(QStringLiteral("今日奖励已领取")));
}
