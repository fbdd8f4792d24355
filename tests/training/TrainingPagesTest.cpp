/*
 * Exercises the list, grid and sign-in pages of the training classes, partly on views built
 * directly and partly on whole screens fed by the development server. The screen tests push a
 * controller, wait until its row or item count shows that the data has arrived, act through the
 * controls and then compare the views with the shared manager or the received requests. Paging is
 * a common thread: the expected counts follow from the sample data and from how many pages were
 * loaded before. Several checks keep a cell or view across an update to tell an insertion from a
 * full reload.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "endpoints/CourseDevData.h"
#include "exam/data/MyTaskModel.h"
#include "training/screens/ExamTaskCell.h"
#include "training/screens/TaskCellObj.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewCell.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "training/data/TrainingManager.h"
#include "training/data/TrainingNotifications.h"
#include "training/data/TrainingSignModel.h"
#include "training/screens/MoreTipsView.h"
#include "training/screens/MoreTrainingCell.h"
#include "training/screens/MoreTrainingCellObj.h"
#include "training/screens/MoreTrainingViewController.h"
#include "training/screens/MyTrainingCell.h"
#include "training/screens/MyTrainingCellObj.h"
#include "training/screens/MyTrainingController.h"
#include "training/screens/MyTrainingViewController.h"
#include "training/screens/NoTipsView.h"
#include "training/screens/StudentListViewController.h"
#include "training/screens/TrainingDetailSignInCell.h"
#include "training/screens/TrainingDetailViewController.h"
#include "training/screens/TrainingSignHistoryCell.h"
#include "training/screens/TrainingSignHistoryController.h"
#include "training/screens/TrainingSignItemView.h"
#include "training/screens/TrainingSignView.h"
#include "world/SampleCalendar.h"

#include <gtest/gtest.h>

namespace {

// Builds one slot per state, numbered from 1 in the given order. All have the same time window, so
// a difference between pages can only come from the state.
QList<TrainingSignModel::Ptr> slotsIn(std::initializer_list<qint64> states)
{
    QList<TrainingSignModel::Ptr> made;
    qint64 id = 1;
    for (qint64 state : states) {
        auto slot = TrainingSignModel::create();
        slot->signId = id++;
        slot->signStatus = state;
        slot->beginSignTime = QDateTime(QDate(2016, 5, 3), QTime(8, 30));
        slot->endSignTime = QDateTime(QDate(2016, 5, 3), QTime(9, 0));
        made.append(slot);
    }
    return made;
}

// Looks one level down only. It serves to find scroll views or page controls left behind by an
// earlier reload.
template<class T>
int directChildren(View *view)
{
    int count = 0;
    for (View *child : view->subviews())
        if (qobject_cast<T *>(child))
            ++count;
    return count;
}

} // namespace

TEST(TrainingSignPager, OpensOnTheFirstOpenSlotAndKeepsOnePagerThroughReloads)
{
    // One pager goes through all the cases on purpose: what a former set of slots leaves behind
    // would show in the next case.
    TrainingSignView pager;
    const struct
    {
        std::initializer_list<qint64> states;
        // The first slot with state 0 opens; for {1, 0, 0} that is page 1. Without one the last
        // page opens, as {1, 2, 1} gives 2, and without any slots the value is -1.
        int opening;
        // The page indicator exists only from two slots upwards.
        bool indicator;
    } cases[] = {
        {{1, 0, 0}, 1, true},
        {{1, 2, 1}, 2, true},
        {{0}, 0, false},
        {{}, -1, false},
        {{0, 1}, 0, true},
    };
    for (const auto &c : cases) {
        pager.setSignings(slotsIn(c.states));
        // Lets work queued for the next turn of the event loop run before the children are
        // counted.
        ControllerTest::nextTurn();
        EXPECT_EQ(pager.openingPage(), c.opening);
        EXPECT_EQ(pager.pages().size(), int(c.states.size()));
        EXPECT_EQ(directChildren<ScrollView>(&pager), 1);
        EXPECT_EQ(directChildren<PageControl>(&pager), c.indicator ? 1 : 0);
        if (c.opening >= 0) {
            // Pages lie side by side at the pager's width, so opening page 2 means an offset of
            // two widths.
            EXPECT_DOUBLE_EQ(pager.scrollView()->contentOffset().x(), c.opening * pager.bounds().width());
        }
        // Each page shows its own slot's state, whatever slot it showed before.
        const QList<TrainingSignItemView *> pages = pager.pages();
        // Bounded by both lists: if the page count is wrong, which is reported above, the loop
        // still stays inside the shorter one.
        for (qsizetype i = 0; i < pages.size() && i < qsizetype(c.states.size()); ++i) {
            const qint64 state = *(c.states.begin() + i);
            // State 1 is signed in and 2 is absent. Either shows its outcome as a label in place
            // of the sign button, so exactly one of the two is visible.
            const bool settled = state == 1 || state == 2;
            EXPECT_EQ(pages.at(i)->btnSign()->isHidden(), settled) << i;
            EXPECT_EQ(pages.at(i)->lblStatus()->isHidden(), !settled) << i;
            EXPECT_DOUBLE_EQ(pages.at(i)->frame().left(), double(i) * pager.bounds().width());
        }
    }
    // Five reloads without a turn in between, so that views whose removal is still pending cannot
    // pile up unnoticed.
    for (int i = 0; i < 5; ++i)
        pager.setSignings(slotsIn({1, 0, 0}));
    ControllerTest::nextTurn();
    EXPECT_EQ(directChildren<ScrollView>(&pager), 1);
    EXPECT_EQ(directChildren<PageControl>(&pager), 1);
    const TrainingSignItemView *page = pager.pages().at(0);
    EXPECT_EQ(page->lblTime()->text(), QStringLiteral("2016-05-03 08:30~2016-05-03 09:00"));
    EXPECT_TRUE(page->btnSign()->isHidden());
    EXPECT_EQ(page->lblStatus()->text(), QStringLiteral("签到成功"));
    EXPECT_FALSE(pager.pages().at(1)->btnSign()->isHidden());
}

// Uses class 307, whose four slots cover signed in, absent, open today and not yet open, to check
// one accepted and one refused sign-in on the same pager.
TEST_F(TrainingTest, SigningInMovesThePagerOnAndARefusalStaysPut)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = QStringLiteral("307");
    push(stage, detail);
    ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 4; }));
    stage.settle();
    // The comma operator lays the table out first and then asks for the cell, so the row is in
    // place when it is looked up.
    auto *row = qobject_cast<TrainingDetailSignInCell *>((detail->tableView()->layoutIfNeeded(), detail->tableView()->cellForRow(IndexPath{0, 0})));
    ASSERT_TRUE(row);
    TrainingSignView *pager = row->vContent();
    const double width = pager->bounds().width();
    // Signed in, absent, today's slot open, tomorrow's to come: the pager opens on today's.
    EXPECT_EQ(pager->pageControl()->currentPage(), 2);
    EXPECT_EQ(pager->pages().at(1)->lblStatus()->text(), QStringLiteral("缺勤"));
    EXPECT_TRUE(pager->pages().at(1)->btnSign()->isHidden());

    pager->pages().at(2)->btnSign()->sendActionsForControlEvents(Control::TouchUpInside);
    // The answer arrives later; the success message is the sign that the sign-in was accepted.
    ASSERT_TRUE(waitUntil([&] { return !successes().isEmpty(); }));
    EXPECT_EQ(successes(), QStringList{QStringLiteral("签到成功")});
    // The indicator already stands on the next page, while the scroll offset gets there only when
    // the animation has run.
    EXPECT_EQ(pager->pageControl()->currentPage(), 3);
    // The move is animated on the clock.
    stage.settle();
    EXPECT_DOUBLE_EQ(pager->scrollView()->contentOffset().x(), 3 * width);
    EXPECT_EQ(pager->pages().at(2)->lblStatus()->text(), QStringLiteral("签到成功"));
    // The detail model has to change along with the page, otherwise drawing the row again would
    // offer the button for a slot already signed.
    EXPECT_EQ(detail->detailModel()->signings.at(2)->signStatus, 1);

    // The last slot refuses: its message as an error, the page as it was.
    pager->pages().at(3)->btnSign()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    stage.settle();
    EXPECT_EQ(errors(), QStringList{QStringLiteral("签到还未开始，请在签到时间内签到")});
    // The button stays after a refusal, so the user can try again when the slot opens.
    EXPECT_FALSE(pager->pages().at(3)->btnSign()->isHidden());
    EXPECT_DOUBLE_EQ(pager->scrollView()->contentOffset().x(), 3 * width);
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("training_detail_signin.png"))));
}

// The server's answer can settle a slot as absent. The page must take that state over even though
// the message is shown as an error.
TEST_F(TrainingTest, AnAbsentAnswerShowsOnThePageAndAsAnError)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = QStringLiteral("316");
    push(stage, detail);
    ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 4; }));
    stage.settle();
    auto *row = qobject_cast<TrainingDetailSignInCell *>((detail->tableView()->layoutIfNeeded(), detail->tableView()->cellForRow(IndexPath{0, 0})));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->vContent()->pageControl());
    // A single slot has no page control. The sign action is called directly here rather than
    // through the button.
    row->vContent()->pages().at(0)->actionSign();
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("已超过签到时间，记为缺勤")});
    EXPECT_EQ(row->vContent()->pages().at(0)->lblStatus()->text(), QStringLiteral("缺勤"));
    EXPECT_FALSE(row->vContent()->pages().at(0)->lblStatus()->isHidden());
}

// Checks the rows without a server, on models and cells made by hand: first the task made from a
// class, then the two kinds of class cell.
TEST(TrainingClassRows, TaskRowsSayWhatTheClassOffers)
{
    const struct
    {
        qint64 status;
        QString names;
        qint64 count;
        // In these cases only a class with status 3 gets action 3; the others get 5.
        qint64 action;
        // The guide goes by the names, not by the count alone. With names the count is added, as
        // in 12 for the third case; names made only of blanks give a zero although the count is 4.
        QString guide;
    } cases[] = {
        {3, QStringLiteral("王芳"), 4, 3, QStringLiteral("培训还未开始,先了解下大致行程吧")},
        {5, QStringLiteral("  "), 4, 5, QStringLiteral("已有0人已报名参加")},
        {6, QStringLiteral("王芳,李强"), 12, 5, QStringLiteral("王芳,李强...等12人参与培训")},
        {0, QString(), 0, 5, QStringLiteral("已有0人已报名参加")},
    };
    for (const auto &c : cases) {
        TrainingModel training;
        training.training_id = 9001;
        training.training_status = c.status;
        training.apply_student_name = c.names;
        training.apply_count = c.count;
        const auto task = MyTrainingController::taskOf(training);
        EXPECT_EQ(task->item_id, QStringLiteral("9001"));
        EXPECT_EQ(task->type, 3);
        EXPECT_EQ(task->action_type, c.action) << c.status;
        EXPECT_EQ(task->guid, c.guide) << c.status;
    }

    // A single cell takes all three rows in turn, as a table does when it reuses cells, so a
    // picture kept from the previous row would be noticed.
    MoreTrainingCell open;
    const struct
    {
        qint64 status;
        bool applied;
        bool statusPicture;
        // The image expected as the sign-up mark; empty means that the mark is hidden. With status
        // 6 the disabled variant is used and the status picture is absent.
        QString mark;
    } marks[] = {
        {6, true, false, QStringLiteral("training_applyAlready_disable")},
        {2, false, true, QString()},
        {2, true, true, QStringLiteral("training_applyAlready")},
    };
    for (const auto &m : marks) {
        auto training = TrainingModel::create();
        training->training_status = m.status;
        training->is_apply = m.applied;
        open.shouldUpdateCellWithObject(MoreTrainingCellObj::objectWithTraining(training).get());
        EXPECT_EQ(!open.ivTrainingStatus()->image().isNull(), m.statusPicture) << m.status;
        EXPECT_EQ(open.ivApplyStatus()->isHidden(), m.mark.isEmpty()) << m.status;
        if (!m.mark.isEmpty()) {
            EXPECT_TRUE(open.ivApplyStatus()->image() == Image::named(m.mark)) << m.status;
        }
    }

    MyTrainingCell own;
    // Grey, normal and grey again on the same cell: the look has to be set both ways, not just
    // switched on.
    for (qint64 status : {6, 7, 6}) {
        auto training = TrainingModel::create();
        training->training_status = status;
        own.shouldUpdateCellWithObject(MyTrainingCellObj::objectWithTraining(training).get());
        EXPECT_EQ(own.isGrey(), status == 6);
        EXPECT_FALSE(own.ivTrainingStatus()->image().isNull());
    }
}

// Loads page 1, lets page 2 fail, then loads it again, and finally opens a class by the button in
// its row.
TEST_F(TrainingTest, MyClassesMergeAClassThatComesAgainAndKeepThePageOnFailure)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *classes = new MyTrainingController;
    NavigationController *navigation = push(stage, classes);
    ASSERT_TRUE(waitUntil([&] { return classes->tableView()->numberOfRows(0) == 20; }));
    stage.settle();
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(classes->tableView()));
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("training_my_classes.png"))));

    const auto manager = TrainingManager::shareInstance();
    faults().faults.insert(QStringLiteral("trainingClass/list"), {CourseDevData::FaultKind::ServerError, 0});
    // Asks for the second page while the fault is in place; the error message marks the end of the
    // attempt.
    classes->easy_loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    // The page number moves on only after a success. Had it gone to 2 here, the next attempt would
    // ask for page 3 and the classes between would be missing.
    EXPECT_EQ(manager->myPage, 1);
    faults().clearFaults();

    classes->easy_loadMoreData();
    // The second page brings the list from 20 to 22 rows. Class 403 ends up last, in row 21, and
    // class 305 stands in row 19, the last row of the first twenty.
    ASSERT_TRUE(waitUntil([&] { return classes->tableView()->numberOfRows(0) == 22; }));
    EXPECT_EQ(manager->myPage, 2);
    EXPECT_EQ(lastQuery(QStringLiteral("trainingClass/list")).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    auto *last = qobject_cast<TaskCellObj *>(classes->model()->objectAtIndexPath(IndexPath{0, 21}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->data()->item_id, QStringLiteral("403"));
    auto *again = qobject_cast<TaskCellObj *>(classes->model()->objectAtIndexPath(IndexPath{0, 19}));
    EXPECT_EQ(again->data()->item_id, QStringLiteral("305"));

    // The first row's button: a class not started opens its details without a type.
    classes->tableView()->scrollToRow(IndexPath{0, 0}, TableView::ScrollPosition::Top, false);
    // The list is back at the top and settled before row 0 is asked for its cell.
    stage.settle();
    auto *cell = qobject_cast<ExamTaskCell *>(classes->tableView()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    cell->btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    auto *detail = qobject_cast<TrainingDetailViewController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->training_id, QStringLiteral("301"));
    EXPECT_EQ(detail->type, 0);
}

// Covers the open class list: a second page is appended below the rows already there, and a
// sign-up notice takes the list back to its first page.
TEST_F(TrainingTest, OpenClassesReloadAfterASignUpAndAppendTheNextPage)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *open = new MoreTrainingViewController;
    NavigationController *navigation = push(stage, open);
    ASSERT_TRUE(waitUntil([&] { return open->tableView()->numberOfRows(0) == 20; }));
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("training_open_classes.png"))));
    // Kept to be compared after the next page has loaded: the same cell object in row 0 means that
    // rows were added without rebuilding those above.
    TableViewCell *firstCell = open->tableView()->cellForRow(IndexPath{0, 0});
    open->easy_loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return open->tableView()->numberOfRows(0) == 32; }));
    stage.settle();
    EXPECT_EQ(open->tableView()->cellForRow(IndexPath{0, 0}), firstCell);
    // With 32 rows the list is complete, so nothing more is offered for loading.
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(open->tableView()));

    // Taken after both pages were fetched, so the check below demands exactly one further request
    // for the reload.
    const int firstPages = trainingCount(QStringLiteral("trainingClass/more"));
    // Posts the notice itself instead of signing up. The drop from 32 rows to 20 then shows that
    // the list was replaced, not extended.
    NotificationCenter::defaultCenter()->post(QZNotiTrainingApply);
    ASSERT_TRUE(waitUntil([&] { return open->tableView()->numberOfRows(0) == 20; }));
    EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/more")), firstPages + 1);

    open->tableView()->cellForRow(IndexPath{0, 0})->tap();
    stage.settle();
    auto *detail = qobject_cast<TrainingDetailViewController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // A class opened from this list carries type 2, whereas one opened from the user's own classes
    // in the test above has 0.
    EXPECT_EQ(detail->type, 2);
    EXPECT_EQ(detail->training_id, QStringLiteral("301"));
}

TEST_F(TrainingTest, ClassListWithTipsStartsFromTheFirstPageUnderItsHeader)
{
    loginLi();
    const auto manager = TrainingManager::shareInstance();
    // What another screen left behind must not become this screen's only page.
    manager->myPage = 2;
    // Set on the shared manager before the screen exists, as another screen would have left it.
    manager->type = 1;
    ControllerTest::Stage stage;
    auto *list = MyTrainingViewController::loadFromSB();
    NavigationController *navigation = push(stage, list);
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRows(0) == 20; }));
    stage.settle();
    EXPECT_EQ(list->title(), QStringLiteral("培训班"));
    // The request must name page 1 in spite of the 2 left in the manager; otherwise the list would
    // lack its first twenty classes.
    EXPECT_EQ(lastQuery(QStringLiteral("trainingClass/list")).queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(list->listType(), 1);
    EXPECT_EQ(list->viewForHeader(list->tableView(), 0), list->moreTipsView());
    EXPECT_EQ(list->heightForHeader(list->tableView(), 0), 40);
    EXPECT_TRUE(qobject_cast<MyTrainingCell *>(list->tableView()->cellForRow(IndexPath{0, 0})));
    // The header's button leads from the user's own classes to the open ones.
    list->moreTipsView()->button()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    EXPECT_TRUE(qobject_cast<MoreTrainingViewController *>(navigation->topViewController()));

    // The same screen again for a second user, on a stage of its own. This time it ends with
    // listType 2: a different header and the cells of the open class list.
    logout(UserModel::currentUser());
    loginWang();
    ControllerTest::Stage second;
    auto *openList = MyTrainingViewController::loadFromSB();
    push(second, openList);
    ASSERT_TRUE(waitUntil([&] { return openList->tableView()->numberOfRows(0) == 19; }));
    second.settle();
    EXPECT_EQ(openList->listType(), 2);
    EXPECT_EQ(openList->viewForHeader(openList->tableView(), 0), openList->noTipsView());
    EXPECT_TRUE(qobject_cast<MoreTrainingCell *>(openList->tableView()->cellForRow(IndexPath{0, 0})));
}

// Loads two pages of class 318 into the grid and checks that the first items are left alone, then
// opens a class without participants.
TEST_F(TrainingTest, ParticipantGridInsertsOnlyTheNewItems)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *grid = StudentListViewController::loadFromSB();
    grid->training_id = QStringLiteral("318");
    push(stage, grid);
    ASSERT_TRUE(waitUntil([&] { return grid->models().size() == 20; }));
    stage.settle();
    EXPECT_EQ(grid->title(), QStringLiteral("参与者"));
    EXPECT_EQ(grid->collectionView()->numberOfItems(0), 20);
    EXPECT_TRUE(grid->vNoResult()->isHidden());
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(grid->collectionView()));
    // Remembered so that the comparison after the second page can tell inserted items from a
    // reloaded grid.
    CollectionViewCell *first = grid->collectionView()->cellForItem(IndexPath{0, 0});
    ASSERT_TRUE(first);
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("training_participants.png"))));

    grid->loadMoreData();
    // The models and the grid's own item count are both checked, since an insertion has to keep
    // the two equal.
    ASSERT_TRUE(waitUntil([&] { return grid->models().size() == 40; }));
    stage.settle();
    EXPECT_EQ(grid->collectionView()->numberOfItems(0), 40);
    EXPECT_EQ(grid->collectionView()->cellForItem(IndexPath{0, 0}), first);

    // A class without participants shows the empty view and no footer.
    auto *empty = StudentListViewController::loadFromSB();
    empty->training_id = QStringLiteral("400");
    grid->navigationController()->pushViewController(empty, false);
    stage.settle();
    // The empty view is hidden until the answer is in, so its appearance is what the test waits
    // for.
    ASSERT_TRUE(waitUntil([&] { return !empty->vNoResult()->isHidden(); }));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(empty->collectionView()));
}

// Checks text, colour and layout of the recorded slots for class 307, then the empty record of
// class 301.
TEST_F(TrainingTest, SignInRecordShowsEachSlotOrTheEmptyHint)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *history = TrainingSignHistoryController::loadFromSB();
    history->trainingId = 307;
    push(stage, history);
    // The slots that have an outcome: signed in two days ago, absent yesterday; today's and
    // tomorrow's have none yet.
    ASSERT_TRUE(waitUntil([&] { return history->tableView()->numberOfRows(0) == 2; }));
    stage.settle();
    EXPECT_EQ(history->title(), QStringLiteral("签到记录"));
    const QStringList expected{QStringLiteral("已签到"), QStringLiteral("缺勤")};
    for (int i = 0; i < 2; ++i) {
        auto *cell = qobject_cast<TrainingSignHistoryCell *>(history->tableView()->cellForRow(IndexPath{0, i}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->lblStatus()->text(), expected.at(i));
        // The colour goes with the outcome: row 0 is the signed-in slot, row 1 the absent one.
        EXPECT_EQ(cell->lblStatus()->textColor(),
                  AppColor::colorWithHexString(i == 0 ? QStringLiteral("#289b62") : QStringLiteral("#d8261c")));
    }
    // The sample slots are placed relative to the calendar's today, so the expected date is worked
    // out rather than fixed. A single arg call fills both %1 marks, as the slot starts and ends on
    // the same day.
    EXPECT_EQ(qobject_cast<TrainingSignHistoryCell *>(history->tableView()->cellForRow(IndexPath{0, 1}))->lblTime()->text(),
              QStringLiteral("%1 08:30~%1 09:00").arg(SampleCalendar::today().addDays(-1).toString(Qt::ISODate)));
    // The whole window of each slot reads on the row, beside its state and inside the window.
    for (int i = 0; i < 2; ++i) {
        auto *cell = qobject_cast<TrainingSignHistoryCell *>(history->tableView()->cellForRow(IndexPath{0, i}));
        Label *time = cell->lblTime();
        // Measured without a size limit, the text must not be wider than its label, or the end of
        // the time window would be cut off.
        EXPECT_LE(time->sizeThatFits(QSizeF()).width(), time->bounds().width()) << qPrintable(time->text());
        EXPECT_TRUE(OnWindow::insideWindow(time));
        EXPECT_TRUE(OnWindow::insideWindow(cell->lblStatus()));
        // The two labels share the row, so their areas on the window must not overlap.
        EXPECT_FALSE(OnWindow::areaOf(time).intersects(OnWindow::areaOf(cell->lblStatus())));
        EXPECT_TRUE(OnWindow::shown(cell));
    }

    auto *none = TrainingSignHistoryController::loadFromSB();
    none->trainingId = 301;
    history->navigationController()->pushViewController(none, false);
    stage.settle();
    // Zero rows would already be true before the answer. The background view appears with the
    // empty result, which makes it the thing to wait for.
    ASSERT_TRUE(waitUntil([&] { return none->tableView()->backgroundView() != nullptr; }));
    EXPECT_EQ(none->tableView()->numberOfRows(0), 0);
}
