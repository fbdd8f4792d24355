/*
 * Tests the feedback form, the paged list of earlier feedback and the page with the reply, against
 * answers and faults set up on the development server. The form test follows one text from the
 * checks through sending to a refusal, and ends by opening the list from the bar button. The list
 * tests cover full, short, failed and empty pages. Since answers come later, each step notes the
 * request count or clears the recorded busy box states first and then waits for a change.
 */
#include "PersonalFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "core/net/AnswerCache.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/PersonalDevData.h"
#include "home/data/FeedbackManager.h"
#include "home/screens/FeedbackCell.h"
#include "home/screens/FeedbackController.h"
#include "home/screens/FeedbackDetailCell.h"
#include "home/screens/FeedbackDetailController.h"
#include "home/screens/FeedbackHisotryController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "world/SampleCalendar.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

const QString kFeedbackAdd = QStringLiteral("userfeedback/add");
const QString kFeedbackList = QStringLiteral("userfeedback/listFeedBackByCreateBy");

} // namespace

TEST_F(PersonalTest, FeedbackFormChecksTheTrimmedTextAndSendsItAsTyped)
{
    loginLi();
    Stage stage;
    auto *form = FeedbackController::loadFromSB();
    NavigationController *navigation = push(stage, form);
    EXPECT_EQ(form->tvContent()->placeholder(), QStringLiteral("请详细描述您的建议或问题(限1000字)"));
    EXPECT_EQ(form->feedbackType(), 1);
    // The button number is the kind plus 200: button 201 goes with kind 1 and button 203 with kind
    // 3.
    EXPECT_TRUE(form->typeButton(201)->isSelected());

    // Picking a kind moves the selection; picking the chosen one changes nothing.
    form->typeButton(203)->activate();
    EXPECT_EQ(form->feedbackType(), 3);
    EXPECT_FALSE(form->typeButton(201)->isSelected());
    EXPECT_TRUE(form->typeButton(203)->isSelected());
    // A second press on the chosen button must not switch it off, as there would then be no kind
    // to send.
    form->typeButton(203)->activate();
    EXPECT_TRUE(form->typeButton(203)->isSelected());
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_feedback.png"))));

    const struct
    {
        // The first text is nothing but white space and is empty once trimmed. The second keeps
        // 1001 characters after trimming, one over the limit.
        QString text;
        QString message;
    } refused[] = {{QStringLiteral(" \n\t "), QStringLiteral("输入内容不可为空")},
                   {QStringLiteral(" ") + QString(1001, QChar(u'字')), QStringLiteral("文字不能超出1000字")}};
    for (const auto &c : refused) {
        form->tvContent()->setText(c.text);
        form->btnSubmit()->activate();
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), c.message);
    }
    // Both texts were stopped in the form, before any request.
    EXPECT_EQ(received(kFeedbackAdd), 0);

    // Exactly at the limit: 2 + 1000 + 1 = 1003 characters are typed, but the 1000 left after
    // trimming are what is measured.
    const QString typed = QStringLiteral("  ") + QString(1000, QChar(u'字')) + QStringLiteral("\n");
    form->tvContent()->setText(typed);
    form->btnSubmit()->activate();
    // The second press comes while the first request is still out, and must not send the text
    // twice.
    form->btnSubmit()->activate();
    ASSERT_TRUE(waitUntil([&] { return successes().contains(QStringLiteral("提交成功!您的意见是我们前进的动力")); }));
    EXPECT_EQ(received(kFeedbackAdd), 1) << "one request while it is out";
    // The blanks and the line break are sent along, because trimming serves the check only. Kind 3
    // goes out as the word given here.
    EXPECT_EQ(lastAccountBody(kFeedbackAdd),
              (QJsonObject{{"content", typed}, {"type", "consultingOrComplaints"}}));
    EXPECT_TRUE(form->tvContent()->text().isEmpty());
    EXPECT_EQ(form->feedbackType(), 3) << "the kind stays";

    // A refusal keeps the text.
    answerAccount("POST", kFeedbackAdd, 400, QJsonObject{{"message", "提交失败"}, {"errorCode", 1}});
    form->tvContent()->setText(QStringLiteral("再来一条"));
    form->btnSubmit()->activate();
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("提交失败"); }));
    EXPECT_EQ(form->tvContent()->text(), QStringLiteral("再来一条"));

    form->navigationItem()->rightBarButtonItem()->trigger();
    stage.settle();
    EXPECT_TRUE(qobject_cast<FeedbackHisotryController *>(navigation->topViewController()));
}

TEST_F(PersonalTest, FeedbackHistoryPagesShowsStatesAndOpensTheReply)
{
    loginLi();
    Stage stage;
    auto *history = new FeedbackHisotryController;
    NavigationController *navigation = push(stage, history);
    TableView *table = history->tableView();
    // A full page of twenty, after which the footer still offers more.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));

    auto *open = qobject_cast<FeedbackCell *>(cellAt(table, IndexPath::forRow(0, 0)));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->lblStatus()->text(), QStringLiteral("未处理"));
    EXPECT_EQ(open->lblStatus()->backgroundColor(), QColor(238, 124, 49));
    // The newest feedback was sent yesterday morning, the tenant's day.
    EXPECT_EQ(open->lblTime()->text(), SampleCalendar::text(-1, QTime(9, 30)));
    // The state label is placed below the content, so it moves down as the text gets longer.
    EXPECT_EQ(open->lblStatus()->frame().top(), open->lblContent()->frame().bottom() + 20);
    EXPECT_EQ(open->vLine()->frame().top(), open->lblTime()->frame().bottom() + 13);
    auto *handled = qobject_cast<FeedbackCell *>(cellAt(table, IndexPath::forRow(1, 0)));
    ASSERT_TRUE(handled);
    EXPECT_EQ(handled->lblStatus()->text(), QStringLiteral("已处理"));
    EXPECT_EQ(handled->lblStatus()->backgroundColor(), QColor(90, 173, 24));
    EXPECT_GT(table->rectForRow(IndexPath::forRow(3, 0)).height(), table->rectForRow(IndexPath::forRow(2, 0)).height())
        << "a longer text, a higher row";

    // A failed next page: the busy box goes, the rows stay, the same page is asked again.
    faults().setFault(kFeedbackList, CourseDevData::FaultKind::ServerError);
    // Counted before the request, as the wait below has to tell this request from the one for the
    // first page.
    const int asked = received(kFeedbackList);
    history->loadMoreData();
    // Waits for the request to arrive and for the busy box to give way. The count alone would be
    // met while the box is still showing.
    ASSERT_TRUE(waitUntil([&] { return received(kFeedbackList) > asked && m_hud->last() != QStringLiteral("progress"); }));
    // The wait only proves that the box isn't there at the end. This proves that it was shown at
    // all.
    EXPECT_TRUE(m_hud->contains(QStringLiteral("progress")));
    EXPECT_EQ(table->numberOfRows(0), 20);
    faults().clearFaults();
    history->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 23; }));
    // The repeated request continues after the last row held, which the failed attempt hasn't
    // changed. It brings 20 + 3 = 23 rows, and a page of three hides the footer.
    EXPECT_EQ(accountQuery(kFeedbackList).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("1004"));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    EXPECT_EQ(m_hud->last(), QStringLiteral("dismiss"));

    // A row opens what was sent and the reply; one without a reply shows an empty reply row.
    for (const int row : {1, 0}) {
        tapRow(table, IndexPath::forRow(row, 0));
        stage.settle();
        auto *detail = qobject_cast<FeedbackDetailController *>(navigation->topViewController());
        ASSERT_TRUE(detail);
        // What was sent is in row 0 and the reply in row 1. The second row is there even when
        // there is no reply.
        ASSERT_EQ(detail->tableView()->numberOfRows(0), 2);
        auto *reply = qobject_cast<FeedbackDetailCell *>(cellAt(detail->tableView(), IndexPath::forRow(1, 0)));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->lblName()->text(), row == 1 ? QStringLiteral("客服小李") : QString());
        EXPECT_EQ(reply->lblTime()->text(), row == 1 ? SampleCalendar::text(-2, QTime(12, 30)) : QString());
        // The time keeps its distance of 8 below the content in both cases, so an empty reply
        // doesn't break the layout.
        EXPECT_EQ(reply->lblTime()->frame().top(), reply->lblContent()->frame().bottom() + 8);
        navigation->popViewControllerAnimated(false);
        stage.settle();
    }
}

// Takes the two edges of paging: nineteen is one short of a full page, and none has to show the
// hint.
TEST_F(PersonalTest, FeedbackHistoryOfNineteenAndOfNone)
{
    loginLi();
    for (const int count : {19, 0}) {
        personalData()->fillFeedback(10001, 1023, count);
        // Without this the second round could be given the stored list of the first and never show
        // the empty state.
        AnswerCache::clear();
        // Drops the states recorded in the round before, as an old "dismiss" would end the wait
        // below too early.
        m_hud->clear();
        const int asked = received(kFeedbackList);
        Stage stage;
        auto *history = new FeedbackHisotryController;
        push(stage, history);
        TableView *table = history->tableView();
        // The row count can't be waited for, since zero is already true before any answer. The
        // request and the closed busy box mark the end of loading instead.
        ASSERT_TRUE(waitUntil([&] { return received(kFeedbackList) > asked && m_hud->contains(QStringLiteral("dismiss")); }));
        EXPECT_EQ(table->numberOfRows(0), count);
        stage.settle();
        EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table)) << count;
        // Compares both ways: the hint must be there for an empty list and must be absent when
        // there are rows.
        EXPECT_EQ(showsText(table, QStringLiteral("暂时没有内容")), count == 0) << count;
    }
}
