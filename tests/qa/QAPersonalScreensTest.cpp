/*
 * Drives the screens around a user's space the way a user would and checks the titles, rows and
 * messages that result. A test pushes a controller or calls its actions, lets the stage settle,
 * and takes the controller on top of the navigation as the outcome; back() then returns to the
 * screen the next step starts from, so the steps cannot be reordered freely. Waits stand wherever
 * data comes from the test server, and the recorded queries are read only after them. Failures and
 * delays are set in the server's store just before the load they are meant for.
 */
#include "qa/QAScreensFixture.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/QAServerStore.h"

#include "mine/screens/MineScreensStartup.h"
#include "mine/screens/StoreController.h"
#include "platform/AppScoped.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/AllTimeLineTableViewController.h"
#include "qa/screens/AnswerDetailCell.h"
#include "qa/screens/AnswerDetailController.h"
#include "qa/screens/CommentAnswerCell.h"
#include "qa/screens/CommentAnswerCellObject.h"
#include "qa/screens/FollowQuestionCellObject.h"
#include "qa/screens/FollowQuestionListCell.h"
#include "qa/screens/IndividualCenterController.h"
#include "qa/screens/LearningCircleController.h"
#include "qa/screens/MessageCellObject.h"
#include "qa/screens/MessageController.h"
#include "qa/screens/MessageReplyCell.h"
#include "qa/screens/MyAnswersTableViewController.h"
#include "qa/screens/MyFollowQuestionsTableViewController.h"
#include "qa/screens/MyQuestionCellObject.h"
#include "qa/screens/MyQuestionTableViewController.h"
#include "qa/screens/QAHeaderController.h"
#include "qa/screens/QAMessageCell.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/RecommendController.h"
#include "qa/screens/RecommendTableViewController.h"
#include "qa/screens/RecommendTopCell.h"
#include "qa/screens/RecommendTopCellObject.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"

namespace {

// The first user's coins as the account service keeps them, as the space writes them.
QString liCoinsText()
{
    // Reads the server's state at each call, so take the text after any step that could change the
    // coins.
    return QStringLiteral("%1金币").arg(testServer().state().userById(10001)->profile.value(QStringLiteral("gold")).toInteger());
}

} // namespace

// The space is the user's own only when the id is written exactly as the user's.
TEST_F(QAPersonalScreens, SpaceCaptionsAndCoinsFollowTheOwnerWrittenAsText)
{
    // "010001" and " 10001" name the same number as the user's id but are other texts, so both
    // open as someone else's space.
    const struct
    {
        const char *account;
        bool own;
        // Null for the spellings that are only checked and not saved as a picture.
        const char *picture;
    } cases[] = {{"10001", true, "qa_space_own.png"}, {"010001", false, nullptr}, {" 10001", false, nullptr},
                 {"30001", false, "qa_space_other.png"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.account);
        IndividualCenterController *space = openSpace(QString::fromLatin1(c.account));
        // The name alone is not enough: the user's own space can show a stored name before the
        // summary arrives. The answer count leaving "0" completes the condition, so each account
        // here must have at least one answer.
        ASSERT_TRUE(waitUntil([space] { return !space->lblName()->text().isEmpty() && space->lblAnswerCount()->text() != QStringLiteral("0"); }));
        const QString whose = c.own ? QStringLiteral("我的") : QStringLiteral("TA的");
        EXPECT_EQ(space->lblTimeLine()->text(), whose + QStringLiteral("足迹"));
        EXPECT_EQ(space->lblQuestion()->text(), whose + QStringLiteral("提问"));
        EXPECT_EQ(space->lblAnswer()->text(), whose + QStringLiteral("回答"));
        EXPECT_EQ(space->lblCoin()->isHidden(), !c.own);
        EXPECT_EQ(space->ivCoin()->isHidden(), !c.own);
        EXPECT_EQ(space->btnStore()->isHidden(), !c.own);
        // The messages button exists only in the user's own space; elsewhere there is no button at
        // all, not a hidden one.
        EXPECT_EQ(space->navigationItem()->rightBarButtonItem() != nullptr, c.own);
        if (c.picture)
            spacePicture(QString::fromLatin1(c.picture));
        back();
    }
    IndividualCenterController *own = openSpace(QStringLiteral("10001"));
    const QString coins = liCoinsText();
    // The stored details may show another amount first, so the test waits for the server's figure
    // instead of reading the label once.
    ASSERT_TRUE(waitUntil([own, coins] { return own->lblCoin()->text() == coins; }));
    EXPECT_EQ(own->lblName()->text(), QStringLiteral("李雷"));
    EXPECT_EQ(own->lblDepName()->text(), QStringLiteral("研发中心"));
    back();
    // A colleague's coins: theirs, written though hidden.
    IndividualCenterController *colleague = openSpace(QStringLiteral("30001"));
    // Waiting for the exact name makes sure that the summary has been filled in before the hidden
    // coin label is read.
    ASSERT_TRUE(waitUntil([colleague] { return colleague->lblName()->text() == QStringLiteral("杨伟"); }));
    EXPECT_EQ(colleague->lblCoin()->text(), QStringLiteral("64金币"));
    EXPECT_TRUE(colleague->lblCoin()->isHidden());
}

TEST_F(QAPersonalScreens, OwnSpaceShowsStoredDetailsUntilTheSummaryAndKeepsThemOnFailure)
{
    // Taken before the space opens, as the reference for what must be visible both before and
    // after the failed request.
    const UserDetailResInfo::Ptr stored = m_user->userDetail;
    ASSERT_TRUE(stored);
    qa().failingPaths.insert(QStringLiteral("qaNotice/getAccountInfo"), 500);
    // The delay holds the failure back, so the three checks after opening still see the stored
    // details.
    qa().delays.insert(QStringLiteral("qaNotice/getAccountInfo"), 200);
    IndividualCenterController *space = openSpace(QStringLiteral("10001"));
    EXPECT_EQ(space->lblName()->text(), stored->person_name);
    EXPECT_EQ(space->lblCoin()->text(), QStringLiteral("%1金币").arg(stored->gold));
    EXPECT_EQ(space->lblDepName()->text(), stored->dept_name);
    // The message marks the moment the failure was handled; only after it do the repeated checks
    // show that the labels were kept.
    ASSERT_TRUE(waitUntil([this] { return shownThrottled(QStringLiteral("服务器繁忙，请稍后再试")); }));
    EXPECT_EQ(space->lblName()->text(), stored->person_name);
    EXPECT_EQ(space->lblCoin()->text(), QStringLiteral("%1金币").arg(stored->gold));

    // A summary stored from an earlier visit comes at once and stays.
    qa().failingPaths.clear();
    qa().delays.clear();
    back();
    // This visit succeeds, which leaves a stored summary for the visit after it.
    space = openSpace(QStringLiteral("10001"));
    const QString coins = liCoinsText();
    ASSERT_TRUE(waitUntil([space, coins] { return space->lblCoin()->text() == coins; }));
    back();
    // With the answer held back again, what the next space shows at once cannot be the result of
    // its own request.
    qa().delays.insert(QStringLiteral("qaNotice/getAccountInfo"), 300);
    space = openSpace(QStringLiteral("10001"));
    // Read without waiting on purpose, since a wait would also pass if the coins came from the
    // network.
    EXPECT_EQ(space->lblCoin()->text(), coins);
}

TEST_F(QAPersonalScreens, SpaceLeadsToTheSameUsersListsMessagesAndTheStore)
{
    // The board's header opens the signed-in user's own space.
    auto *board = push(LearningCircleController::loadFromSB());
    // Checked first because at(2) needs three buttons.
    ASSERT_EQ(board->headerController()->buttons().size(), 3);
    UiTest::click(board->headerController()->buttons().at(2));
    stage.settle(0.5);
    IndividualCenterController *space = top<IndividualCenterController>();
    ASSERT_TRUE(space);
    EXPECT_EQ(space->accountID, QStringLiteral("10001"));
    EXPECT_TRUE(space->hidesBottomBarWhenPushed());

    TableView *table = space->tableView();
    // The row is chosen through the table's delegate, so no cell has to be laid out for it. Rows
    // 0, 1 and 2 lead to the footprints, the questions and the answers.
    table->delegate()->didSelectRow(table, IndexPath::forRow(0, 0));
    stage.settle(0.5);
    auto *footprints = top<AllTimeLineTableViewController>();
    ASSERT_TRUE(footprints);
    EXPECT_EQ(footprints->accountID, QStringLiteral("10001"));
    // Back to the same space, which stays on the stack below the pushed list; that is why table
    // and space can be used again for each following row.
    back();
    table->delegate()->didSelectRow(table, IndexPath::forRow(1, 0));
    stage.settle(0.5);
    auto *questions = top<MyQuestionTableViewController>();
    ASSERT_TRUE(questions);
    EXPECT_EQ(questions->accountID, QStringLiteral("10001"));
    EXPECT_EQ(questions->title(), QStringLiteral("我的提问"));
    back();
    table->delegate()->didSelectRow(table, IndexPath::forRow(2, 0));
    stage.settle(0.5);
    auto *answers = top<MyAnswersTableViewController>();
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers->accountID, QStringLiteral("10001"));
    back();

    // The store is the incentive subsystem's, handed over at start-up.
    installMineScreenHooks();
    UiTest::click(space->btnStore());
    stage.settle(0.5);
    EXPECT_TRUE(top<StoreController>());
    back();
    // This button belongs to the user's own space only, so the step depends on the space having
    // been opened for user 10001.
    space->navigationItem()->rightBarButtonItem()->trigger();
    stage.settle(0.5);
    auto *messages = top<MessageController>();
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->status, 1u);
    // 20 rows are one full page. Once they are shown the request has reached the server, so its
    // query can be read.
    ASSERT_TRUE(waitUntil([messages] { return rows(messages) == 20; }));
    const QUrlQuery query = lastQuery(QStringLiteral("personalSpace/message/list"));
    // Messages opened from the space carry the account, unlike those opened as notices or as
    // waiting questions in the tests below.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("account_id")), QStringLiteral("10001"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("status")), QStringLiteral("1"));
}

// The lists compare ids as numbers, the follows as text.
TEST_F(QAPersonalScreens, ListTitlesByOwner)
{
    // "010001" separates the two ways of comparing: as a number it is 10001, so questions and
    // answers are called the user's own, while as text it differs and the follows are called
    // someone else's.
    const struct
    {
        const char *account;
        const char *questions;
        const char *answers;
        const char *follows;
    } cases[] = {{"10001", "我的提问", "我的回答", "我的关注"},
                 {"010001", "我的提问", "我的回答", "TA的关注"},
                 {"30001", "TA的提问", "TA的回答", "TA的关注"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.account);
        const QString account = QString::fromLatin1(c.account);
        auto *questions = MyQuestionTableViewController::loadFromSB();
        questions->accountID = account;
        // push() hands back the controller it was given, so the title is read after the screen has
        // been put on the stack.
        EXPECT_EQ(push(questions)->title(), QString::fromUtf8(c.questions));
        back();
        auto *answers = MyAnswersTableViewController::loadFromSB();
        answers->accountID = account;
        EXPECT_EQ(push(answers)->title(), QString::fromUtf8(c.answers));
        back();
        auto *follows = MyFollowQuestionsTableViewController::loadFromSB();
        // The follows keep their owner in a field of another name than the two lists above.
        follows->accoundID = account;
        EXPECT_EQ(push(follows)->title(), QString::fromUtf8(c.follows));
        back();
    }
}

TEST_F(QAPersonalScreens, QuestionsPageAndADeletionReloadsTheListWhenItReturns)
{
    auto *questions = MyQuestionTableViewController::loadFromSB();
    questions->accountID = QStringLiteral("10001");
    push(questions);
    ASSERT_TRUE(waitUntil([questions] { return rows(questions) == 20; }));
    // A full page of 20 leaves more to expect, so the footer is offered; it goes once the second
    // page has come in short.
    EXPECT_TRUE(footerShown(questions));
    spacePicture(QStringLiteral("qa_my_questions.png"));
    questions->loadMoreData();
    ASSERT_TRUE(waitUntil([questions] { return rows(questions) > 20; }));
    EXPECT_FALSE(footerShown(questions));
    // The count with both pages loaded. A fall from here to exactly 20 later on means the list was
    // read anew from its first page and did not just lose one row.
    const int all = rows(questions);

    // The first row is the user's newest question; delete it in its page.
    TableView *table = questions->tableView();
    table->delegate()->didSelectRow(table, IndexPath::forRow(0, 0));
    stage.settle(0.5);
    auto *detail = top<QuestionDetailController>();
    ASSERT_TRUE(detail);
    // The button only appears once the question has loaded, and the menu below needs it.
    ASSERT_TRUE(waitUntil([detail] { return detail->moreButton(); }));
    // Kept now because the detail page leaves the stack when the deletion succeeds.
    const qint64 deleted = detail->questionID.toLongLong();
    // Counted before the deletion, so that any higher number later stands for a request made
    // because of it.
    const int lists = received(QStringLiteral("question/listByAccountId"));
    detail->actionMore();
    stage.settle(0.5);
    ASSERT_TRUE(detail->menuSheet());
    // Button 1 of the sheet brings up an alert, and that alert's first other button carries out
    // the deletion. Neither dismissal is animated.
    detail->menuSheet()->dismissWithClickedButtonIndex(1, false);
    stage.settle(0.5);
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1);
    alerts.first()->dismissWithClickedButtonIndex(alerts.first()->firstOtherButtonIndex(), false);
    // Nobody calls back() here: the detail page closes by itself after the deletion, and the
    // list's return is what sets off the reload.
    ASSERT_TRUE(waitUntil([this, questions] { return navigation->topViewController() == questions; }));
    ASSERT_TRUE(waitUntil([this, lists] { return received(QStringLiteral("question/listByAccountId")) > lists; }));
    ASSERT_TRUE(waitUntil([questions] { return rows(questions) == 20; }));
    EXPECT_FALSE(qa().question(deleted));
    // Without a key the reload starts at the first page, whatever key the earlier paging had
    // reached.
    EXPECT_FALSE(lastQuery(QStringLiteral("question/listByAccountId")).hasQueryItem(QStringLiteral("last_item_id")));
    // The mark is down again after the reload, so a later return would not load the list for this
    // deletion once more.
    EXPECT_FALSE(questions->needToRefresh());
    EXPECT_GT(all, 20);
}

TEST_F(QAPersonalScreens, AnswersAndFollowsWhoseQuestionIsGoneOpenNothing)
{
    auto *answers = MyAnswersTableViewController::loadFromSB();
    answers->accountID = QStringLiteral("10001");
    push(answers);
    ASSERT_TRUE(waitUntil([answers] { return rows(answers) == 20; }));
    spacePicture(QStringLiteral("qa_my_answers.png"));
    // The newest answer's question was deleted.
    auto *orphan = qobject_cast<MessageReplyCell *>(cellAt(answers->tableView(), 0));
    ASSERT_TRUE(orphan);
    orphan->actionShowQuestionDetail();
    EXPECT_TRUE(shownNow(QStringLiteral("问题不存在")));
    // The message alone would not prove that nothing opened, so the top of the stack is checked as
    // well.
    EXPECT_EQ(top<MyAnswersTableViewController>(), answers);
    // The second row is the counterpart: its question still exists, so the same kind of cell does
    // open a page.
    auto *answered = qobject_cast<MessageReplyCell *>(cellAt(answers->tableView(), 1));
    ASSERT_TRUE(answered);
    answered->actionShowAnswerDetail();
    stage.settle(0.5);
    ASSERT_TRUE(top<QuestionDetailController>());
    back();

    auto *follows = MyFollowQuestionsTableViewController::loadFromSB();
    follows->accoundID = QStringLiteral("10001");
    push(follows);
    ASSERT_TRUE(waitUntil([follows] { return rows(follows) == 20; }));
    spacePicture(QStringLiteral("qa_my_follows.png"));
    // Every row but the last shows its band.
    TableView *table = follows->tableView();
    // With 20 rows the last one has index 19, so 18 shows the band and 19 does not.
    EXPECT_FALSE(qobject_cast<FollowQuestionListCell *>(cellAt(table, 18))->vBottomLine()->isHidden());
    EXPECT_TRUE(qobject_cast<FollowQuestionListCell *>(cellAt(table, 19))->vBottomLine()->isHidden());
    follows->loadMoreData();
    ASSERT_TRUE(waitUntil([follows] { return rows(follows) > 20; }));
    // Row 19 is no longer the last after the second page. Its cell is fetched again, because the
    // earlier one may have been reused or rebuilt.
    EXPECT_FALSE(qobject_cast<FollowQuestionListCell *>(cellAt(table, 19))->vBottomLine()->isHidden());
    // The newest follow is of a question that is gone.
    table->delegate()->didSelectRow(table, IndexPath::forRow(0, 0));
    EXPECT_TRUE(shownNow(QStringLiteral("问题不存在")));
    EXPECT_EQ(top<MyFollowQuestionsTableViewController>(), follows);

    // A failing page keeps the rows and shows the throttled box.
    const int kept = rows(follows);
    // Set only after both pages are loaded, so there are rows that a failed reload could lose.
    qa().failingPaths.insert(QStringLiteral("question/listFollow"), 500);
    follows->loadData();
    ASSERT_TRUE(waitUntil([this] { return shownThrottled(QStringLiteral("服务器繁忙，请稍后再试")); }));
    EXPECT_EQ(rows(follows), kept);
}

TEST_F(QAPersonalScreens, WaitingForMyAnswerAsksForTheInvitationsOnly)
{
    auto *waiting = MessageController::loadFromSB();
    // The screen's own type 4 is not what the server gets: the query below carries type "1". This
    // and the status are set before the push, so that the first request already uses them.
    waiting->messageType = 4;
    waiting->status = 1;
    waiting->setTitle(QStringLiteral("等我回答"));
    push(waiting);
    ASSERT_TRUE(waitUntil([waiting] { return rows(waiting) == 20; }));
    const QUrlQuery query = lastQuery(QStringLiteral("personalSpace/message/list"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("status")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("account_id")));
    EXPECT_FALSE(ScrollViewRefresh::isHeaderHidden(waiting->tableView())) << "status 1 pulls to refresh";
    EXPECT_TRUE(footerShown(waiting));
    EXPECT_EQ(waiting->title(), QStringLiteral("等我回答"));
    // An invitation's colleagues control opens nothing; its row opens the question.
    auto *invited = qobject_cast<QAMessageCell *>(cellAt(waiting->tableView(), 0));
    ASSERT_TRUE(invited);
    EXPECT_FALSE(invited->btnUsersInfo()->isEnabled());
    // Called directly, because a click on the disabled button would not reach the action and so
    // would not show that the action itself does nothing.
    waiting->showUsersListAtCell(invited);
    stage.settle(0.5);
    EXPECT_EQ(top<MessageController>(), waiting);
    // The row's object is fetched before the page is opened, and its question id is then compared,
    // as text, with the one the page received.
    auto *row = qobject_cast<MessageCellObject *>(waiting->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
    waiting->tableView()->delegate()->didSelectRow(waiting->tableView(), IndexPath::forRow(0, 0));
    stage.settle(0.5);
    auto *detail = top<QuestionDetailController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->questionID, QString::number(row->message->question_id));
    back();

    // Nothing waiting: "暂无数据".
    qa().messages.clear();
    // Clearing the store does not change the screen; the rows go only when this reload brings an
    // empty page.
    waiting->loadData();
    ASSERT_TRUE(waitUntil([waiting] { return rows(waiting) == 0; }));
    EXPECT_TRUE(spaceHintShows(waiting->tableView(), QStringLiteral("暂无数据")));
}

TEST_F(QAPersonalScreens, BoardNoticesListTheNewMessagesAndAGroupOpensItsAnswers)
{
    auto *board = push(LearningCircleController::loadFromSB());
    board->actionShowNewNotice();
    stage.settle(0.5);
    auto *messages = top<MessageController>();
    ASSERT_TRUE(messages);
    // Waits for any rows and not for 20, since the new messages do not fill a page; the missing
    // footer below confirms it.
    ASSERT_TRUE(waitUntil([messages] { return rows(messages) > 0; }));
    const QUrlQuery query = lastQuery(QStringLiteral("personalSpace/message/list"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("status")), QStringLiteral("0"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type")), QStringLiteral("0"));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("account_id")));
    EXPECT_TRUE(ScrollViewRefresh::isHeaderHidden(messages->tableView())) << "status 0 has no pull-down";
    EXPECT_FALSE(footerShown(messages));
    spacePicture(QStringLiteral("qa_messages.png"));

    // The newest is a group of 23 new answers; the last row hides its band.
    auto *group = qobject_cast<QAMessageCell *>(cellAt(messages->tableView(), 0));
    ASSERT_TRUE(group);
    // A group names its colleagues in shortened form, ending in dots, and the label beside it
    // completes the sentence.
    EXPECT_TRUE(group->btnUserName()->title().endsWith(QStringLiteral("...")));
    EXPECT_EQ(group->lblUesrDes()->text(), QStringLiteral("等人回答了该问题"));
    auto *last = qobject_cast<QAMessageCell *>(cellAt(messages->tableView(), rows(messages) - 1));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->vBottomLine()->isHidden());
    // Looked up again, because showing the last row may have scrolled the first one away and given
    // its cell to another row.
    group = qobject_cast<QAMessageCell *>(cellAt(messages->tableView(), 0));
    UiTest::click(group->btnUsersInfo());
    stage.settle(0.5);
    auto *answers = top<MyAnswersTableViewController>();
    ASSERT_TRUE(answers);
    // The answers of a group are paged like the other lists, so only the first 20 are shown at
    // this point.
    ASSERT_TRUE(waitUntil([answers] { return rows(answers) == 20; }));
    EXPECT_EQ(answers->title(), QStringLiteral("24个新回答"));
    EXPECT_FALSE(lastQuery(QStringLiteral("qa/answer/listBySummaryId")).hasQueryItem(QStringLiteral("account_id")));
    spacePicture(QStringLiteral("qa_message_answers.png"));
    back();

    // A failed reload keeps the rows and says so at once; a deleted answer drops no row.
    const int shown = rows(messages);
    // Set after the group's page has been closed, so the failure only meets the reload asked for
    // on the next line.
    qa().failingPaths.insert(QStringLiteral("personalSpace/message/list"), 500);
    messages->loadData();
    ASSERT_TRUE(waitUntil([this] { return shownNow(QStringLiteral("服务器繁忙，请稍后再试")); }));
    EXPECT_EQ(rows(messages), shown);
    // Only the notice is posted and nothing is deleted on the server, so this tests how the list
    // reacts to the notice alone.
    NotificationCenter::defaultCenter()->post(QZNotiAnswerDetailDelete);
    EXPECT_EQ(rows(messages), shown);
}

TEST_F(QAPersonalScreens, HotAnswersAnswerersAndCommentersOpenTheirSpaces)
{
    auto *hot = push(new RecommendController);
    RecommendTableViewController *day = hot->lists().value(0);
    ASSERT_TRUE(day);
    // This list is complete with 5 rows and is not filled up to a page of 20.
    ASSERT_TRUE(waitUntil([day] { return day->tableView()->numberOfRows(0) == 5; }));
    // Cells exist only for rows that have been laid out, so without this cellForRow could return
    // null.
    day->tableView()->layoutIfNeeded();
    auto *first = qobject_cast<RecommendTopCell *>(day->tableView()->cellForRow(IndexPath::forRow(0, 0)));
    // The model's object for the same row supplies the expected author, so the test does not
    // depend on which answer ranks first.
    auto *ranked = qobject_cast<RecommendTopCellObject *>(day->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first && ranked && ranked->hotQA->answer);
    first->actionShowUserInfo();
    stage.settle(0.5);
    IndividualCenterController *space = top<IndividualCenterController>();
    ASSERT_TRUE(space);
    EXPECT_EQ(space->accountID, QString::number(ranked->hotQA->answer->answer_author_id));
    // Two steps back: the first leaves the author's space, the second the hot answers, so the
    // answer page opens from where the test began.
    back();
    back();

    // A copy of the record, so the author compared below stays the same even if the server's list
    // changes meanwhile.
    const QAServerStore::Answer answered = qa().answersOf(1004).first();
    auto *page = AnswerDetailController::loadFromSB();
    page->answerID = QString::number(answered.id);
    page->questionID = QStringLiteral("1004");
    push(page);
    // The answer and its comments come by two requests.
    ASSERT_TRUE(waitUntil([page] {
        // Section 0 holds the answer and section 1 its comments. Both conditions are needed, as
        // either request may finish first.
        return page->answer() && KWMutableTableViewModelKv::rowCountAtSectionIndex(page->model(), 1) == 20;
    }));
    TableView *table = page->contentTableView();
    table->layoutIfNeeded();
    auto *answerRow = qobject_cast<AnswerDetailCell *>(table->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(answerRow);
    answerRow->actionShowUserDetail();
    stage.settle(0.5);
    space = top<IndividualCenterController>();
    ASSERT_TRUE(space);
    EXPECT_EQ(space->accountID, QString::number(answered.authorId));
    back();
    // A long answer can push the comments out of view, where they have no cell; scrolling and
    // laying out again makes the first comment's cell available.
    table->scrollToRow(IndexPath{1, 0}, TableView::ScrollPosition::Top, false);
    table->layoutIfNeeded();
    auto *commentRow = qobject_cast<CommentAnswerCell *>(table->cellForRow(IndexPath{1, 0}));
    // Cell and model object are taken from the same index path, so the space that opens can be
    // compared with the author of exactly this comment.
    auto *comment = qobject_cast<CommentAnswerCellObject *>(page->model()->objectAtIndexPath(IndexPath{1, 0}));
    ASSERT_TRUE(commentRow && comment);
    commentRow->actionShowUserDetail();
    stage.settle(0.5);
    space = top<IndividualCenterController>();
    ASSERT_TRUE(space);
    EXPECT_EQ(space->accountID, QString::number(comment->comment->comment_author_id));
}
