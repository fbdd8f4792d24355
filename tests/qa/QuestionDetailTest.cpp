/*
 * Drives a question's page against the test server: header layout, follow button, answer rows,
 * posting, deleting, praise, invitations and the way out when the question is unknown. Most tests
 * call open() with a seeded id, which pushes the page and waits for its data, then act through the
 * same methods the buttons and the composer use and check both the screen and the requests
 * received. Two start from the board instead, because they check that a change in the detail
 * reaches the board's row without a new list request. Server faults and delays are set just before
 * the action they concern, so that loading is not disturbed.
 */
#include "qa/QAFixture.h"

#include <QAccessible>

#include "DevServer.h"
#include "endpoints/QAServerStore.h"

#include "platform/AppScoped.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "qa/screens/LearningCircleController.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/QACellObject.h"
#include "qa/screens/QATableViewCell.h"
#include "qa/screens/QuestionAppendsView.h"
#include "qa/screens/QuestionDetailCell.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/QuestionHeaderViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewMetrics.h"

#include <QJsonArray>

using ControllerTest::Stage;

namespace {

// An immediate message box is recorded, outside the throttle.
bool shownNow(const QString &text)
{
    // Looks at the last error text alone, so a message equal to an earlier one cannot be told from
    // it; the tests pair it with request counts or the state of the page.
    return VXProgressHUD::lastErrorStatus() == text;
}

class QuestionDetail : public QATest
{
protected:
    void SetUp() override
    {
        // The image loader is shared by the application, so pictures loaded in one test would
        // otherwise still be there in the next. It is renewed between the base fixture's set-up
        // and tear-down.
        QATest::SetUp();
        resetAppScoped<ImageLoader>();
    }
    void TearDown() override
    {
        resetAppScoped<ImageLoader>();
        QATest::TearDown();
    }

    // The question's page on a stack of its own, once its question and answers are in.
    QuestionDetailController *open(qint64 id)
    {
        // The plain controller at the bottom gives the page something to pop back to.
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
        detail = QuestionDetailController::loadFromSB();
        // The id has to be set before the push, since loading starts with the page's view.
        detail->questionID = QString::number(id);
        navigation->pushViewController(detail, false);
        stage.settle(0.5);
        // The question alone is not enough: the dismissed progress box marks the end of loading.
        // This is an EXPECT because ASSERT cannot be used in a function that returns a value, so
        // after a timeout the page is still returned.
        EXPECT_TRUE(waitUntil([this] { return detail->question() && m_hud->count(QStringLiteral("dismiss")) > 0; }));
        return detail;
    }

    // Scrolls the row to the top and lays the table out, so that its cell exists when asked for.
    // The list stays scrolled afterwards. The result is null when there is no such cell, so
    // callers assert it before the first use.
    QuestionDetailCell *rowAt(int row)
    {
        TableView *table = detail->contentTableView();
        table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
        table->layoutIfNeeded();
        return qobject_cast<QuestionDetailCell *>(table->cellForRow(IndexPath::forRow(row, 0)));
    }

    // The only sheet on screen, if any.
    ActionSheet *sheet() const
    {
        const QList<ActionSheet *> shown = stage.window()->findChildren<ActionSheet *>();
        for (ActionSheet *one : shown) {
            if (one->isShowing())
                return one;
        }
        return nullptr;
    }

    // Returns null for no alert and also for more than one, so a non-null result proves that
    // exactly one is showing.
    static AlertView *alert()
    {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.size() == 1 ? alerts.first() : nullptr;
    }

    // Null whenever another page is on top, which lets the tests use it to check that no composer
    // opened.
    NewQAController *compose() const { return qobject_cast<NewQAController *>(navigation->topViewController()); }

    Stage stage;
    NavigationController *navigation = nullptr;
    QuestionDetailController *detail = nullptr;
};

// Fills in just the id and the name, which is what the invitation tests compare.
StaffModel::Ptr qaStaff(qint64 id, const QString &name)
{
    auto staff = StaffModel::create();
    staff->account_id = id;
    staff->staff_name = name;
    return staff;
}

} // namespace

// Repeats the steps of open() by hand, because it has to look at the page between the push and the
// arrival of the question.
TEST_F(QuestionDetail, AnOwnQuestionWithoutAnswersShowsTheHintAndRefusesAFollow)
{
    // 1000 is the user's own: no answers, pictures, appends or invitees.
    navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    stage.settle();
    detail = QuestionDetailController::loadFromSB();
    detail->questionID = QStringLiteral("1000");
    navigation->pushViewController(detail, false);
    // Asking for the view makes it load now, before the stage settles, so the two checks below see
    // the page while its data is still outstanding.
    detail->view();
    EXPECT_FALSE(detail->moreButton()) << "no menu before the question is in";
    EXPECT_TRUE(detail->contentTableView()->isHidden());
    stage.settle(0.5);
    ASSERT_TRUE(waitUntil([this] { return detail->question() && m_hud->count(QStringLiteral("dismiss")) > 0; }));
    EXPECT_TRUE(detail->moreButton());
    TableView *table = detail->contentTableView();
    EXPECT_FALSE(table->isHidden());
    // An empty list has no row for the hint; the text sits in the table's footer view instead.
    EXPECT_EQ(table->numberOfRows(0), 0);
    ASSERT_TRUE(table->tableFooterView());
    QStringList texts;
    for (Label *label : table->tableFooterView()->findChildren<Label *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("还没有人回答这个问题 \n马上成为第一个回答的人吧")));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));

    // Header rules without pictures, appends and invitees.
    QuestionHeaderViewController *header = detail->headerController();
    // The parts stack from top to bottom and each takes its place from the one above. Without
    // pictures the image view has no height and the time sits 8 below the text; the content box
    // then ends 6 below the time, and without invitees the buttons close the header.
    EXPECT_DOUBLE_EQ(ViewMetrics::height(header->questionImageView()), 0);
    EXPECT_DOUBLE_EQ(ViewMetrics::top(header->lblQutionsTime()), ViewMetrics::bottom(header->lblQuestionContent()) + 8);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(header->vQuestionContent()), ViewMetrics::bottom(header->lblQutionsTime()) + 6);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(header->vInvitedContent()), 0);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(header->view()), ViewMetrics::bottom(header->vButtons()));
    // The table's header must be as high as the controller's view inside it, or the first row
    // would overlap it or leave a gap.
    EXPECT_DOUBLE_EQ(ViewMetrics::height(detail->vHeader()), ViewMetrics::height(header->view()));
    EXPECT_TRUE(header->lblQuestionCount()->text().endsWith(QStringLiteral("浏览 0 回答")));
    header->btnUserName()->layoutIfNeeded();
    EXPECT_LE(header->btnUserName()->titleLabel()->frame().left(), 1.0) << "the asker's name starts at its button's left";

    // Counted before the tap, so the check afterwards shows that the refusal came from the page
    // itself and no request went out.
    const int follows = received(QStringLiteral("question/follow/add"));
    header->btnFollowQuestion()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_TRUE(shownNow(QStringLiteral("不能关注自己的问题")));
    EXPECT_EQ(received(QStringLiteral("question/follow/add")), follows);
}

// A screen reader reads the follow button by what it shows: "关注", then "已关注" once the
// follow is taken, and "关注" again after it is undone.
TEST_F(QuestionDetail, TheFollowButtonIsReadAsItShows)
{
    open(1016);
    Button *follow = detail->headerController()->btnFollowQuestion();
    // Fetched once and used for all three states, so the name has to follow the title on an
    // interface that a screen reader already holds.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(follow);
    ASSERT_NE(button, nullptr);
    // The last step returns to true, so the change is seen in both directions and not just from
    // the first state.
    for (const bool followed : {true, false, true}) {
        // Sets the flag on the page's own model and redraws, which tests the title without sending
        // a follow request.
        detail->question()->follow_flag = followed;
        detail->headerController()->updateFollowButtonStatus();
        EXPECT_EQ(follow->currentTitle(), followed ? QStringLiteral("已关注") : QStringLiteral("关注"));
        EXPECT_EQ(button->text(QAccessible::Name), follow->currentTitle());
    }
}

// The seeded question already has three appends, the limit. Their blocks are checked for position
// first, then for duplicates after a redraw, and last the menu is asked for a fourth.
TEST_F(QuestionDetail, AppendsFollowEachOtherAndTheMenuStopsAtThree)
{
    open(1016);
    QuestionHeaderViewController *header = detail->headerController();
    // Searches the view tree again at each call. It can therefore find blocks left behind by an
    // earlier redraw, which appendsViews() need not list.
    const auto appendBlocks = [header] { return header->vQuestionContent()->findChildren<QuestionAppendsView *>(); };
    ASSERT_EQ(header->appendsViews().size(), 3);
    // The first block starts 6 below the time and each later one at the bottom of the block
    // before, so after the loop `expected` holds the height the content box must have.
    double expected = ViewMetrics::bottom(header->lblQutionsTime()) + 6;
    for (QuestionAppendsView *block : header->appendsViews()) {
        EXPECT_DOUBLE_EQ(ViewMetrics::top(block), expected);
        expected = ViewMetrics::bottom(block);
    }
    EXPECT_DOUBLE_EQ(ViewMetrics::height(header->vQuestionContent()), expected);

    // Redrawn twice, each append shows once; a local invitee opens the invitee line.
    detail->localRefresh({qaStaff(30003, QStringLiteral("陈静"))});
    detail->updateHeaderWithQuestion(detail->question());
    stage.settle(0.1);
    int placed = 0;
    // Counts just the blocks still placed in the content box; one that was taken out but not yet
    // deleted does not matter.
    for (QuestionAppendsView *block : appendBlocks())
        placed += block->superview() == header->vQuestionContent() ? 1 : 0;
    EXPECT_EQ(placed, 3);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(header->vInvitedContent()), QuestionHeaderViewController::invitedHeight);

    // A fourth append is refused before anything opens.
    detail->actionMore();
    stage.settle(0.5);
    ActionSheet *menu = detail->menuSheet();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->buttonTitleAtIndex(0), QStringLiteral("补充问题"));
    // Dismissing the sheet with a button's index stands for a tap on it; index 0 is the append
    // entry checked above.
    menu->dismissWithClickedButtonIndex(0, false);
    stage.settle(0.5);
    EXPECT_TRUE(shownNow(QStringLiteral("只能补充三次问题哦")));
    EXPECT_FALSE(compose());
}

// Measures one cell outside a table and uses it again for all the cases, so what one case leaves
// behind must be undone by the next: the button hidden, the pictures gone, the arrow turned back.
TEST_F(QuestionDetail, AnswerRowsFoldLongTextsAndSkipEmptyPictureAddresses)
{
    QuestionDetailCell row;
    // No table gives this cell a width, and the line count depends on it, so it is set before
    // anything is measured.
    ViewMetrics::setWidth(row.contentView(), 375);
    // Joins the numbered lines with line breaks, so lines(6) is six short lines, one more than a
    // folded answer shows.
    const auto lines = [](int count) {
        QStringList parts;
        for (int i = 1; i <= count; ++i)
            parts.append(QStringLiteral("第%1行").arg(i));
        return parts.join(QLatin1Char('\n'));
    };
    // Stands in this test for the picture(int) that other tests call: it makes an attachment with
    // an address and no image data.
    const auto picture = [](const QString &path) {
        auto attachment = std::make_shared<AttachmentModel>();
        attachment->filepath = path;
        return attachment;
    };
    // The numbers from pictures onwards are expected results. pictures also decides whether
    // attachments are set at all, and an expandHeight of 0 means that there is no expand button.
    struct Case
    {
        const char *name;
        int lines;
        bool expanded;
        int pictures;
        double expandHeight;
        int shownLines;
    };
    // Five lines still fit, so the button first appears at six. It keeps its height in the
    // expanded state, as it is then needed to fold the answer again.
    const Case cases[] = {
        {"five lines", 5, false, 0, 0, 5},
        {"six lines folded", 6, false, 0, QuestionDetailCell::expandHeight, 5},
        {"six lines expanded", 6, true, 0, QuestionDetailCell::expandHeight, 6},
        {"pictures with an empty address", 2, false, 2, 0, 2},
    };
    for (const Case &c : cases) {
        AnswerModel answer;
        answer.answer_content = lines(c.lines);
        // The model's `appended` flag is what marks an answer as unfolded.
        answer.appended = c.expanded;
        // Three attachments with an empty address in the middle must give two pictures, which is
        // the number in the case.
        if (c.pictures)
            answer.attachments = {picture(QStringLiteral("http://p/a.png")), picture(QString()),
                                  picture(QStringLiteral("http://p/b.png"))};
        // Besides returning the height this lays the row out for the answer; the checks below read
        // the frames it leaves, so it has to run first.
        const double height = row.heightForRowWithAnswerModel(answer);
        // Counts the lines of the full text whatever the fold: six in the folded case too, where
        // five are shown.
        EXPECT_EQ(row.lineCountForLabelWithString(answer.answer_content), c.lines) << c.name;
        EXPECT_DOUBLE_EQ(ViewMetrics::height(row.btnExpandAnswer()), c.expandHeight) << c.name;
        EXPECT_EQ(row.btnExpandAnswer()->isHidden(), c.expandHeight == 0) << c.name;
        EXPECT_EQ(row.btnContentBg()->isEnabled(), c.expandHeight > 0) << c.name;
        EXPECT_EQ(row.expandArrowAngle() != 0, c.expanded) << c.name;
        // A folded label is an exact number of lines high, within a hundredth. For an expanded one
        // it is enough to be taller than the five lines of the fold.
        if (!c.expanded)
            EXPECT_NEAR(ViewMetrics::height(row.lblContent()), c.shownLines * row.lineHeight(), 0.01) << c.name;
        else
            EXPECT_GT(ViewMetrics::height(row.lblContent()), 5 * row.lineHeight()) << c.name;
        EXPECT_EQ(row.multiImageView()->images().size(), c.pictures) << c.name;
        // With no pictures nothing stands between the button and the time, even when the button
        // itself has no height.
        if (!c.pictures) {
            EXPECT_DOUBLE_EQ(ViewMetrics::top(row.lblTime()), ViewMetrics::bottom(row.btnExpandAnswer())) << c.name;
        }
        EXPECT_DOUBLE_EQ(height, ViewMetrics::bottom(row.lblTime()) + 8) << c.name;
    }
    // A count of 1234 is shown in thousands with one decimal, 1.2K. The answer has no text, so the
    // same cell must also shrink its content label back to nothing.
    AnswerModel praised;
    praised.like_cnt = 1234;
    praised.like_flag = true;
    row.updateCellWithAnswerModel(praised);
    EXPECT_EQ(row.lblPraiseCount()->text(), QStringLiteral("1.2K"));
    EXPECT_DOUBLE_EQ(ViewMetrics::height(row.lblContent()), 0);
}

// Starts from the board, because the second half checks that the posted answer reaches the board's
// row. The first post fails on its pictures and the second goes without, so the single request
// counted belongs to the text alone.
TEST_F(QuestionDetail, APostedAnswerLeadsTheListAndTheBoardRowShowsIt)
{
    // The board's newest question (1020) has no answer yet.
    auto *board = LearningCircleController::loadFromSB();
    navigation = new NavigationController(board);
    stage.setRoot(navigation);
    stage.settle();
    ASSERT_TRUE(waitUntil([board] { return board->qaTableView()->numberOfRows(0) == 20; }));
    // Goes through the table's delegate, as a tap on the row does, so the board itself opens the
    // page and is connected to its result.
    board->qaTableView()->delegate()->didSelectRow(board->qaTableView(), IndexPath::forRow(0, 0));
    stage.settle(0.5);
    detail = qobject_cast<QuestionDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([this] { return detail->question() && m_hud->count(QStringLiteral("dismiss")) > 0; }));
    // Kept to show that the line under the question really changes once the answer is in.
    const QString countsBefore = detail->headerController()->lblQuestionCount()->text();

    // An upload kept without a storage id posts nothing and keeps the composer.
    detail->actionJoinDiscussion();
    stage.settle(0.5);
    NewQAController *screen = compose();
    ASSERT_TRUE(screen);
    qa().uploadsWithoutStoreId = {1};
    // Called as the composer does on sending. The first upload succeeds but brings no storage id,
    // so the answer cannot refer to it and must not be posted.
    detail->newQAController(screen, QStringLiteral("先看必修课再选修"), false, {Image(picture(1)), Image(picture(2))}, {});
    ASSERT_TRUE(waitUntil([this] { return shownNow(QStringLiteral("图片上传失败")); }));
    EXPECT_EQ(received(QStringLiteral("qa/answer/add")), 0);
    EXPECT_EQ(compose(), screen);

    // The same composer is still open and sends again, which shows that the failed attempt left it
    // usable.
    detail->newQAController(screen, QStringLiteral("先看必修课再选修"), false, {}, {});
    ASSERT_TRUE(waitUntil([this] { return m_hud->calls.contains(QStringLiteral("success 发送成功")); }));
    stage.settle(0.5);
    EXPECT_EQ(navigation->topViewController(), detail);
    // The question had no answers before, so the one entry has to be the new one, put in at row 0.
    ASSERT_EQ(detail->answersArray().size(), 1);
    QuestionDetailCell *row = rowAt(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->btnUserName()->title(), m_user->userDetail->person_name);
    // Guards the comparison above: two empty names would be equal as well.
    EXPECT_FALSE(m_user->userDetail->person_name.isEmpty());
    EXPECT_EQ(row->lblDepName()->text(), m_user->userDetail->dept_name);
    EXPECT_EQ(row->lblPraiseCount()->text(), QStringLiteral("0"));
    EXPECT_NE(detail->headerController()->lblQuestionCount()->text(), countsBefore);
    EXPECT_TRUE(detail->headerController()->lblQuestionCount()->text().endsWith(QStringLiteral("浏览 1 回答")));

    // Back on the board the row carries the new count and the answer, without a reload.
    const int lists = received(QStringLiteral("question/list"));
    // Uses the back button's own action rather than a bare pop, so the page leaves the way a user
    // would make it leave.
    ViewControllerAutoBackBarItem::actionAutoBack(detail, nullptr);
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), board);
    auto *boardRow = qobject_cast<QACellObject *>(board->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
    // The row has to exist and carry a best answer before the lines below can read through both
    // pointers.
    ASSERT_TRUE(boardRow && boardRow->question->best_answer);
    EXPECT_EQ(boardRow->question->answer_cnt, 1);
    EXPECT_EQ(boardRow->question->best_answer->answer_content, QStringLiteral("先看必修课再选修"));
    EXPECT_EQ(received(QStringLiteral("question/list")), lists);
}

// Deletes through the menu and the alert as a user would, then checks three places: the board's
// rows, the server's store and the number of list requests.
TEST_F(QuestionDetail, DeletingAnOwnQuestionRemovesItsBoardRowWithoutAReload)
{
    auto *board = LearningCircleController::loadFromSB();
    navigation = new NavigationController(board);
    stage.setRoot(navigation);
    stage.settle();
    ASSERT_TRUE(waitUntil([board] { return board->qaTableView()->numberOfRows(0) == 20; }));
    // 1016 is the user's own.
    int ownRow = -1;
    // Looks for the row by id, so the test does not depend on the board's order. The loop stops at
    // the first match; -1 means that the question is not on the first page.
    for (int r = 0; r < 20 && ownRow < 0; ++r) {
        auto *row = qobject_cast<QACellObject *>(board->model()->objectAtIndexPath(IndexPath::forRow(r, 0)));
        if (row && row->question->id == 1016)
            ownRow = r;
    }
    ASSERT_GE(ownRow, 0);
    board->qaTableView()->delegate()->didSelectRow(board->qaTableView(), IndexPath::forRow(ownRow, 0));
    stage.settle(0.5);
    detail = qobject_cast<QuestionDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // The menu button appears once the question is in, so waiting for it is enough before the menu
    // is opened.
    ASSERT_TRUE(waitUntil([this] { return detail->moreButton(); }));
    const int lists = received(QStringLiteral("question/list"));

    detail->actionMore();
    stage.settle(0.5);
    ASSERT_TRUE(detail->menuSheet());
    // Index 1 is the delete entry, after the append entry at 0. It opens an alert and deletes
    // nothing yet.
    detail->menuSheet()->dismissWithClickedButtonIndex(1, false);
    stage.settle(0.5);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), QStringLiteral("是否删除该问题"));
    // The first button other than cancel confirms. Just now is the request sent, and the page
    // leaves once the server has answered.
    alert()->dismissWithClickedButtonIndex(alert()->firstOtherButtonIndex(), false);
    ASSERT_TRUE(waitUntil([this, board] { return navigation->topViewController() == board; }));
    stage.settle();
    // Twenty rows less one. With the unchanged request count below, this shows that the row was
    // removed on the spot and the page was not filled up again.
    EXPECT_EQ(board->qaTableView()->numberOfRows(0), 19);
    EXPECT_FALSE(qa().question(1016));
    EXPECT_EQ(received(QStringLiteral("question/list")), lists);
}

// Both actions change the screen before the server answers and take the change back when it
// refuses. The checks therefore come in pairs, one right after the action and one after the
// failure.
TEST_F(QuestionDetail, RefusedPraiseAndInvitationPutTheOldStateBack)
{
    // 1004's first answer has 1234 praises and is not the user's; its fourth is the user's.
    open(1004);
    ASSERT_EQ(detail->answersArray().size(), 20);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(detail->contentTableView()));
    // The shared model that the page itself uses, so later changes to the count and the flag can
    // be read here directly.
    const AnswerModel::Ptr first = detail->answersArray().first();
    ASSERT_EQ(first->like_cnt, 1234u);

    qa().failingPaths.insert(QStringLiteral("qa/answer/like/add"), 500);
    // The delay keeps the first request under way long enough for the second tap to meet it;
    // without it the refusal might already have arrived.
    qa().delays.insert(QStringLiteral("qa/answer/like/add"), 200);
    QuestionDetailCell *row = rowAt(0);
    ASSERT_TRUE(row);
    row->actionPraiseAnswer();
    // The count goes from 1234 to 1235 at once and back to 1234 with the failure.
    EXPECT_EQ(first->like_cnt, 1235u);
    EXPECT_TRUE(first->like_flag);
    // The flag is already set, so a second tap that was taken would mean undoing the praise. The
    // count of zero delete requests below proves that it was not.
    rowAt(0)->actionPraiseAnswer(); // still on its way: ignored
    ASSERT_TRUE(waitUntil([this] { return m_hud->calls.contains(QStringLiteral("error 服务器繁忙，请稍后再试")); }));
    EXPECT_EQ(first->like_cnt, 1234u);
    EXPECT_FALSE(first->like_flag);
    EXPECT_EQ(received(QStringLiteral("qa/answer/like/add")), 1);
    EXPECT_EQ(received(QStringLiteral("qa/answer/like/delete")), 0);
    EXPECT_EQ(rowAt(0)->lblPraiseCount()->text(), QStringLiteral("1.2K"));

    // The fourth answer is the user's own and is refused on the page, so the number of requests
    // stays at one.
    rowAt(3)->actionPraiseAnswer();
    EXPECT_TRUE(shownNow(QStringLiteral("不能给自己点赞")));
    EXPECT_EQ(received(QStringLiteral("qa/answer/like/add")), 1);

    // Inviting one new and one already invited colleague: one more on the line, both asked.
    QuestionModel::Ptr question = detail->question();
    auto known = std::make_shared<QuestionInviteModel>();
    known->invitee_id = 30005;
    known->invitee_name = QStringLiteral("赵磊");
    // Set on the loaded model, not on the server, so list and count begin at a known 1.
    question->question_invitees = {known};
    question->question_invitee_cnt = 1;
    qa().failingPaths.insert(QStringLiteral("question/addInvitee"), 500);
    // 30005 is on the line already, so only 30003 is added and the count goes from 1 to 2. The
    // request still names both, and the refusal puts the list back to the one known colleague.
    detail->editSelectUserController(nullptr, {qaStaff(30005, QStringLiteral("赵磊")), qaStaff(30003, QStringLiteral("陈静"))});
    EXPECT_EQ(question->question_invitees.size(), 2);
    EXPECT_EQ(question->question_invitee_cnt, 2);
    // The list is checked for 2 before this wait and for 1 after it, as the old state comes back
    // only with the failed reply.
    ASSERT_TRUE(waitUntil([this] { return received(QStringLiteral("question/addInvitee")) == 1; }));
    ASSERT_TRUE(waitUntil([question] { return question->question_invitees.size() == 1; }));
    EXPECT_EQ(question->question_invitee_cnt, 1);
    EXPECT_EQ(lastBody(QStringLiteral("question/addInvitee")).value(QStringLiteral("receivers")).toArray(),
              (QJsonArray{QStringLiteral("30005"), QStringLiteral("30003")}));
}

TEST_F(QuestionDetail, ARejectedQuestionPopsAfterASecondWithoutAResult)
{
    navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    stage.settle();
    detail = QuestionDetailController::loadFromSB();
    detail->questionID = QStringLiteral("999999");
    bool reported = false;
    // Registered before the push, so a result reported at any time up to the page's departure
    // would be caught.
    ViewControllerCallback::setOnResult(detail, [&reported](bool, const QVariant &) { reported = true; });
    navigation->pushViewController(detail, false);
    stage.settle(0.2);
    // The answers of the unknown question fail with the same message, possibly first: wait for
    // the question's own failure, which starts the second before the page leaves.
    ASSERT_TRUE(waitUntil([this] { return shownNow(QStringLiteral("问题不存在")) && detail->isLeaving(); }));
    // Time is moved by hand on the stage's clock. After 0.5 the page must still be there for its
    // message to be read; a further 0.6 makes 1.1, past the second, and it pops.
    stage.clock().advance(0.5);
    EXPECT_EQ(navigation->topViewController(), detail);
    stage.clock().advance(0.6);
    stage.settle();
    EXPECT_NE(navigation->topViewController(), detail);
    // The page left without an outcome, so whoever opened it must not be told of one.
    EXPECT_FALSE(reported);
}

// Mainly makes two pictures of a page with all its parts filled. The extra data goes into the
// server's store before open(), as the page reads it while loading.
TEST_F(QuestionDetail, PictureOfAQuestionWithAppendsInviteesAndAnswers)
{
    QAServerStore::Question *question = qa().question(1004);
    // Dated a minute after the question, since an append comes later than what it adds to.
    question->appends.append({1, QStringLiteral("补充：主要想了解起购金额的变化。"), question->created.addSecs(60)});
    question->invitees.append({900, 30003});
    open(1004);
    ASSERT_TRUE(rowAt(1));
    // rowAt(1) has scrolled the list down to the second answer, which is unfolded there and
    // recorded in its model.
    rowAt(1)->actionExpandAnswer();
    EXPECT_TRUE(detail->answersArray().at(1)->appended);
    // Back to the top, so that the first picture shows the header; the second is taken from the
    // unfolded answer down.
    detail->contentTableView()->setContentOffset(QPointF(0, 0));
    stage.settle(0.5);
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_question_detail.png"))));
    detail->contentTableView()->scrollToRow(IndexPath::forRow(1, 0), TableView::ScrollPosition::Top, false);
    stage.settle(0.5);
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_question_detail_answers.png"))));
}
