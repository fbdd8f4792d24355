/*
 * Takes the evaluation screens from writing an evaluation to listing it, against the development
 * server. The composer loads a template of star items, sends stars and comment on ActionSubmit,
 * then tells its delegate and shows the rewards in an alert. The list and the inline section of
 * the course detail put a write row before the evaluations and load them page by page until a load
 * brings no more. Requests are answered later, so the tests wait for a counted request, a row
 * count or a control's state before they look at a screen.
 */
#include "CourseScreensFixture.h"
#include "DevServer.h"
#include "common/TestSupport.h"
#include "course/data/records/CourseCreateEvaluateResInfo.h"
#include "coursescreens/screens/CourseAddEvaluationCell.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseEvaluateAdapter.h"
#include "coursescreens/screens/CourseEvaluateCell.h"
#include "coursescreens/screens/CourseEvaluateCellObj.h"
#include "coursescreens/screens/CourseEvaluateController.h"
#include "coursescreens/screens/CourseEvaluateListController.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "coursescreens/screens/EvaluateTemplateStarCell.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/hud/SimpleHud.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QApplication>
#include <QJsonArray>
#include <QTest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Adds to the course screens fixture a way to open a composer that is ready for use, to read back
// what was posted and to edit the comment as an editor would.
class EvaluationScreens : public CourseScreensTest
{
protected:
    void TearDown() override
    {
        // The current prompt is reached through a static call and not through a screen of the
        // test, so one left open would still be there for the next test. It is closed before the
        // base class takes its own things down.
        if (SimpleHud *hud = SimpleHud::current())
            hud->close();
        CourseScreensTest::TearDown();
    }

    // Returns a composer whose star items have arrived, so a caller can rate or submit at once.
    // The checks inside are EXPECT and not ASSERT, because ASSERT returns without a value and
    // cannot stand in a function that returns one.
    CourseEvaluateController *openComposer(const CourseModel::Ptr &course)
    {
        auto *composer = CourseEvaluateController::loadFromSB();
        composer->setCourse(course);
        // Taken before show(), which sets off the request. A test may have loaded a template
        // earlier, so a rise is waited for and not a fixed number.
        const int before = trainingCount(QStringLiteral("evaluation/template/get"));
        show(composer);
        EXPECT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("evaluation/template/get")) > before; }));
        EXPECT_TRUE(waitUntil([&] { return !composer->arrDimensions().isEmpty(); }));
        stage().settle();
        return composer;
    }

    QJsonObject lastSubmission() const
    {
        // The latest post wins, so after a failed try and a good one this is the good one. With
        // nothing posted the object is empty and its fields read as empty values, so callers wait
        // for the submission first.
        const DevServer::Received *posted =
            testServer().lastReceived(QStringLiteral("training"), QStringLiteral("evaluation/content/addOrUpdate"));
        return posted ? QJsonDocument::fromJson(posted->body).object() : QJsonObject();
    }

    static void type(TextView *box, const QString &text)
    {
        // Goes through the editor and not through a setter of the box, so the length limit meets
        // the text as an edit. One call is one insertion, whatever its length, as with a paste.
        auto *editor = qobject_cast<QPlainTextEdit *>(box->editorWidget());
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(text);
    }
};

} // namespace

TEST_F(EvaluationScreens, UntouchedItemsAreSentWithNoStarsAndTheRewardsAreShown)
{
    // The stack is built as detail, list, composer, so that going back at the end has a list to
    // pass over.
    CourseModel::Ptr course = fetchCourse(101);
    auto *detail = CourseDetailController::loadFromSB();
    detail->setCourse(course);
    show(detail);
    auto *list = CourseEvaluateListController::loadFromSB();
    list->setCourse(course);
    show(list);
    auto *composer = openComposer(course);
    EXPECT_EQ(composer->title(), QStringLiteral("撰写评价"));
    EXPECT_EQ(composer->arrDimensions().size(), 3);
    EXPECT_EQ(composer->txwComment()->text(), QString());
    EXPECT_EQ(composer->txwComment()->placeholder(), QStringLiteral("输入评价内容"));
    EXPECT_EQ(composer->lblCourseName()->text(), course->course_name);
    savePicture(QStringLiteral("evaluation-composer.png"));

    // A submission that fails says so at once and lets the learner try again.
    data().setFault(QStringLiteral("evaluation/content/addOrUpdate"), CourseDevData::FaultKind::ServerError);
    composer->ActionSubmit();
    EXPECT_FALSE(composer->submitItem()->isEnabled()) << "no second submission while one is under way";
    // The button coming back is the sign that the failed answer has arrived, and the error text is
    // there to be read from then on.
    ASSERT_TRUE(waitUntil([&] { return composer->submitItem()->isEnabled(); }));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("服务器内部错误"));
    // Without this the second submission would fail as well and the delegate would not be told.
    data().clearFaults();

    int submitted = 0;
    composer->setDelegate(nullptr, CourseEvaluateDelegate{
                                       .courseEvaluateControllerDidSubmit = [&](CourseEvaluateController *) { ++submitted; }});
    composer->ActionSubmit();
    // The delegate is told once the service has accepted the evaluation, so both the posted body
    // and the reward alert can be looked at after this.
    ASSERT_TRUE(waitUntil([&] { return submitted == 1; }));
    // Items the learner left alone are still in the list, one for each of the three dimensions,
    // with a score of 0.
    const QJsonArray details = lastSubmission().value(QStringLiteral("evaluation_detail")).toArray();
    ASSERT_EQ(details.size(), 3);
    for (const QJsonValue &detailItem : details)
        EXPECT_EQ(detailItem.toObject().value(QStringLiteral("user_score")).toDouble(), 0.0);
    EXPECT_EQ(lastSubmission().value(QStringLiteral("evaluation_content")).toString(), QString());
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->title(), QStringLiteral("感谢评价"));
    EXPECT_EQ(AlertView::visibleAlerts().first()->message(), QStringLiteral("奖励 10 金币\n\t 20 经验"));
    closeAlerts();

    // Back leaves the list behind and returns to the course detail.
    composer->actionAutoBack(nullptr);
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), detail);
}

// The form ends editing on a tap anywhere around its box; a click in the box is the box's
// own: it takes the focus and keeps it, and what is typed then is what is sent.
TEST_F(EvaluationScreens, AClickInTheCommentBoxTakesWhatIsTypedToTheBackEnd)
{
    CourseModel::Ptr course = fetchCourse(101);
    auto *composer = openComposer(course);
    TextView *box = composer->txwComment();
    QWidget *editor = box->editorWidget();
    // Clicked on the window, which finds the widget under the pointer as for a real click.
    const QPoint inWindow = editor->mapTo(editor->window(), editor->rect().center());
    QTest::mouseClick(editor->window()->windowHandle(), Qt::LeftButton, {}, inWindow);
    // Leaves time for the form to end editing, which would take the focus away again if the click
    // had counted as one around the box.
    stage().settle(1);
    ASSERT_TRUE(editor->hasFocus()) << "the click left the focus on "
                                    << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    EXPECT_TRUE(box->isFirstResponder());
    // Sent to whatever holds the focus and not to the editor by name, so the text arrives only if
    // the click really moved the focus there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("clear and useful"));
    EXPECT_EQ(box->text(), QStringLiteral("clear and useful"));

    int submitted = 0;
    composer->setDelegate(nullptr, CourseEvaluateDelegate{
                                       .courseEvaluateControllerDidSubmit = [&](CourseEvaluateController *) { ++submitted; }});
    composer->ActionSubmit();
    ASSERT_TRUE(waitUntil([&] { return submitted == 1; }));
    EXPECT_EQ(lastSubmission().value(QStringLiteral("evaluation_content")).toString(), QStringLiteral("clear and useful"));
    closeAlerts();
}

TEST_F(EvaluationScreens, RewardTexts)
{
    struct Case
    {
        // A QVariant can be without a value, which lets a case tell a reward that is absent from
        // one that is zero. Both are left out of the text.
        QVariant coin, credit, empiric;
        QString text;
    };
    // The parts come in the order coin, credit, experience, joined by a line break, a tab and a
    // space. With 0, 2 and nothing, the zero coin drops out and the credit moves up behind the
    // opening word without a separator.
    const Case cases[] = {
        {5, QVariant(), 10, QStringLiteral("奖励 5 金币\n\t 10 经验")},
        {0, 2, QVariant(), QStringLiteral("奖励 2 学分")},
        {3, 2, 1, QStringLiteral("奖励 3 金币\n\t 2 学分\n\t 1 经验")},
        {QVariant(), QVariant(), QVariant(), QString()},
    };
    for (const Case &c : cases) {
        CourseCreateEvaluateResInfo rewards;
        rewards.reward_coin = c.coin;
        rewards.reward_credit = c.credit;
        rewards.reward_empiric = c.empiric;
        const QString text = CourseEvaluateController::getEvaluateRewards(&rewards);
        EXPECT_EQ(text, c.text);
        // QString compares a null and an empty string as equal, so this second check is what makes
        // sure that no rewards give a null string.
        EXPECT_EQ(text.isNull(), c.text.isNull());
    }
}

TEST_F(EvaluationScreens, EarlierEvaluationShowsAndTheCommentStopsAt255Units)
{
    CourseModel::Ptr course = fetchCourse(126);
    auto *composer = openComposer(course);
    EXPECT_EQ(composer->txwComment()->text(), QStringLiteral("讲得很好，案例丰富"));
    auto *first = dynamic_cast<EvaluateTemplateStarCell *>(cellAt(composer->tableView(), 0, 0));
    ASSERT_TRUE(first);
    // The stars come from the evaluation the service already holds, fractions included.
    EXPECT_FLOAT_EQ(first->vStar()->rating(), 0.8f);

    // Typed one by one and pasted, an edit that would reach 256 UTF-16 units is refused whole.
    TextView *box = composer->txwComment();
    qobject_cast<QPlainTextEdit *>(box->editorWidget())->clear();
    // 253 units and then 2 make 255, which is accepted. One more would make 256 and is refused.
    type(box, QString(253, QLatin1Char('a')));
    type(box, QStringLiteral("bc"));
    EXPECT_EQ(box->text().size(), 255);
    type(box, QStringLiteral("d"));
    EXPECT_EQ(box->text().size(), 255);
    qobject_cast<QPlainTextEdit *>(box->editorWidget())->clear();
    type(box, QString(254, QLatin1Char('a')));
    // The emoji takes two UTF-16 units: 254 + 2 = 256, so it is refused as a whole. Half of the
    // pair is not let in to fill the last unit.
    type(box, QString::fromUcs4(U"😀"));
    EXPECT_EQ(box->text().size(), 254) << "a surrogate pair counts two";

    // Once the learner has rated, a later template leaves the input alone.
    first->starRatingView(first->vStar(), 2.5f);
    EXPECT_DOUBLE_EQ(composer->arrDimensions().first()->user_score.toDouble(), 2.5);
    // The template has been asked for once already when the composer opened, so the reload is
    // recognised by the count going up.
    const int before = trainingCount(QStringLiteral("evaluation/template/get"));
    composer->loadData();
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("evaluation/template/get")) > before; }));
    // The count rises when the request reaches the server, which is before the composer has dealt
    // with the answer. The extra turn lets the answer arrive, so that it had its chance to replace
    // the input.
    ControllerTest::nextTurn();
    EXPECT_DOUBLE_EQ(composer->arrDimensions().first()->user_score.toDouble(), 2.5);
    EXPECT_EQ(box->text().size(), 254);
}

TEST_F(EvaluationScreens, ListPagesTwentyAtATimeAndWritesOnlyWhenPassed)
{
    CourseModel::Ptr course = fetchCourse(101);
    // Status 1 is a course not yet passed and 2 a passed one. The list holds this same record, so
    // changing it here changes what the write row says after the next load.
    course->status = 1;
    auto *list = CourseEvaluateListController::loadFromSB();
    list->setCourse(course);
    show(list);
    TableView *table = list->tableView();
    // Section 0 holds the write row and section 1 the evaluations, so the 20 are evaluations
    // alone.
    ASSERT_TRUE(waitUntil([&] { return KWMutableTableViewModelKv::rowCountAtSectionIndex(list->model(), 1) == 20; }));
    EXPECT_EQ(list->title(), QStringLiteral("任务评价"));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    auto *write = dynamic_cast<CourseAddEvaluationCell *>(cellAt(table, 0, 0));
    ASSERT_TRUE(write);
    EXPECT_EQ(write->lblCourseAddEvaluationTitle()->text(), QStringLiteral("还未完成任务，暂时无法评价"));
    // Calls the table's action for the row directly. The row can be chosen before the course is
    // passed, but the choice must lead nowhere.
    list->actions()->didSelectRow(table, IndexPath{0, 0});
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), list) << "nothing to write before the course is passed";
    savePicture(QStringLiteral("evaluation-list.png"));

    list->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return KWMutableTableViewModelKv::rowCountAtSectionIndex(list->model(), 1) == 25; }));
    // 5 rows came where a page holds 20, yet the footer stays: a short page does not end the list.
    // The load after it adds no row, and that one hides the footer.
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    // The next page is asked for by the time of the last item already shown and not by a page
    // number.
    EXPECT_FALSE(lastQuery(QStringLiteral("evaluation/content/list")).queryItemValue(QStringLiteral("last_item_time")).isEmpty());
    const int pages = trainingCount(QStringLiteral("evaluation/content/list"));
    list->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return ScrollViewRefresh::isFooterHidden(table); }));
    EXPECT_EQ(trainingCount(QStringLiteral("evaluation/content/list")), pages + 1) << "a next page comes from the service";
    EXPECT_EQ(KWMutableTableViewModelKv::rowCountAtSectionIndex(list->model(), 1), 25) << "each page appended once";

    // Passed: the row opens the composer.
    course->status = 2;
    list->loadData();
    // The cell is fetched again on each try, because a reload may put another cell in the row, and
    // it can be null for a moment.
    ASSERT_TRUE(waitUntil([&] {
        auto *row = dynamic_cast<CourseAddEvaluationCell *>(cellAt(table, 0, 0));
        return row && row->lblCourseAddEvaluationTitle()->text() == QStringLiteral("撰写评价");
    }));
    list->actions()->didSelectRow(table, IndexPath{0, 0});
    stage().settle();
    EXPECT_TRUE(qobject_cast<CourseEvaluateController *>(navigation()->topViewController()));
}

TEST_F(EvaluationScreens, PublishTimesThatDoNotParseReadJustNow)
{
    CourseModel::Ptr course = fetchCourse(126);
    auto *list = CourseEvaluateListController::loadFromSB();
    list->setCourse(course);
    show(list);
    ASSERT_TRUE(waitUntil([&] { return KWMutableTableViewModelKv::rowCountAtSectionIndex(list->model(), 1) == 3; }));
    // The learner's own evaluation is the first row here and carries the time that does not parse.
    // The second row has a readable time and serves as the contrast.
    auto *mine = dynamic_cast<CourseEvaluateCell *>(cellAt(list->tableView(), 1, 0));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->lblTimeStamp()->text(), QStringLiteral("刚刚"));
    auto *other = dynamic_cast<CourseEvaluateCell *>(cellAt(list->tableView(), 1, 1));
    ASSERT_TRUE(other);
    EXPECT_NE(other->lblTimeStamp()->text(), QStringLiteral("刚刚"));
    // The time stands below the whole comment, so its place depends on the height the comment's
    // text takes.
    EXPECT_GT(other->lblTimeStamp()->frame().top(), other->lblCommentContent()->frame().bottom());
}

TEST_F(EvaluationScreens, EntranceLeadsThroughComposerToListAndBackToTheDetail)
{
    CourseModel::Ptr course = fetchCourse(122);
    auto *detail = CourseDetailController::loadFromSB();
    detail->setCourse(course);
    show(detail);
    // A plain controller above the detail, standing for whatever page the learner was on when the
    // course was passed.
    auto *top = new ViewController;
    show(top);

    // Two entries in a row: one prompt, and the second entrance owns the flow.
    EvaluateEntrance::enterWithCourse(course, top);
    // Kept for the comparison below and not used otherwise, since the second entrance puts its own
    // prompt in this one's place.
    SimpleHud *firstPrompt = SimpleHud::current();
    EvaluateEntrance::enterWithCourse(course, top);
    stage().settle();
    ASSERT_TRUE(SimpleHud::current());
    EXPECT_NE(SimpleHud::current(), firstPrompt);
    // The course record itself reads as passed after the entrance, both in its status and in its
    // pass way, and the later screens go by that record.
    EXPECT_EQ(course->status.toLongLong(), 2);
    EXPECT_EQ(course->pass_way()->pass_state, NewTaskModel::Passed);

    // Confirming and closing are two steps of a press on the prompt. Confirming alone opens the
    // composer but would leave the prompt in the way.
    SimpleHud::current()->onConfirm();
    SimpleHud::current()->close();
    stage().settle();
    auto *composer = qobject_cast<CourseEvaluateController *>(navigation()->topViewController());
    ASSERT_TRUE(composer);
    // The composer was opened by the prompt and not by openComposer(), so the wait for its star
    // items is done here before submitting.
    ASSERT_TRUE(waitUntil([&] { return !composer->arrDimensions().isEmpty(); }));
    composer->ActionSubmit();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CourseEvaluateListController *>(navigation()->topViewController()); }));
    stage().settle();
    const QList<ViewController *> stack = navigation()->viewControllers();
    // From the bottom: detail, top, composer, list. The list goes on above the composer and does
    // not replace it.
    ASSERT_EQ(stack.size(), 4);
    EXPECT_EQ(stack.at(1), top);
    EXPECT_EQ(stack.at(2), composer);
    auto *list = qobject_cast<CourseEvaluateListController *>(stack.at(3));
    // The list remembers where back leads. It passes over the composer and the page below it, so a
    // sent evaluation is not met again on the way out.
    EXPECT_EQ(list->popToVC(), detail);
    closeAlerts();

    list->actionAutoBack(nullptr);
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), detail);
}

TEST_F(EvaluationScreens, InlineSectionShowsTheWriteRowAtOnceThenPages)
{
    CourseModel::Ptr course = fetchCourse(101);
    course->status = 2;
    auto *detail = CourseDetailController::loadFromSB();
    detail->setCourse(course);
    show(detail);
    ASSERT_TRUE(waitUntil([&] { return detail->isCountingDown(); }));
    // Works on the table of the detail but has a model of its own, so the rows are counted in
    // evaluateModel() and the footer on the detail's table.
    CourseEvaluateAdapter adapter(detail);
    adapter.loadCourseEvaluate();
    // Checked before the answer can arrive. Here the write row shares section 0 with the
    // evaluations, so the counts are 1, then 1 + 20 = 21, then 1 + 25 = 26.
    ASSERT_EQ(KWMutableTableViewModelKv::rowCountAtSectionIndex(adapter.evaluateModel(), 0), 1) << "the write row at once";
    ASSERT_TRUE(waitUntil([&] { return KWMutableTableViewModelKv::rowCountAtSectionIndex(adapter.evaluateModel(), 0) == 21; }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(detail->tableView()));
    adapter.loadCourseMoreEvaluate();
    ASSERT_TRUE(waitUntil([&] { return KWMutableTableViewModelKv::rowCountAtSectionIndex(adapter.evaluateModel(), 0) == 26; }));
    // Brings nothing new after the 25, which is what hides the footer.
    adapter.loadCourseMoreEvaluate();
    ASSERT_TRUE(waitUntil([&] { return ScrollViewRefresh::isFooterHidden(detail->tableView()); }));
}

// The first load of a list no answer was kept for: every evaluation it lists shows as a row of
// its own on the window, under the write row.
TEST_F(EvaluationScreens, TheFirstLoadShowsEveryEvaluationItLists)
{
    CourseModel::Ptr course = fetchCourse(122);
    auto *list = CourseEvaluateListController::loadFromSB();
    list->setCourse(course);
    show(list);
    TableView *table = list->tableView();
    ASSERT_TRUE(waitUntil([&] { return KWMutableTableViewModelKv::rowCountAtSectionIndex(list->model(), 1) > 0; }));
    stage().settle();
    // Read after settling, so the layout checked below belongs to the rows counted here.
    const int listed = KWMutableTableViewModelKv::rowCountAtSectionIndex(list->model(), 1);
    for (int row = 0; row < listed; ++row) {
        // The height is checked for every listed row, on the window or not. A row squeezed
        // together would show as one far below the height of a name with a comment.
        const QRectF shown = table->rectForRow(IndexPath{1, row});
        EXPECT_GT(shown.height(), 40) << "row " << row;
        // The right side is the lower edge of the window in the table's own coordinates. A row
        // that ends below it may have no cell yet, so it is left out of the cell checks.
        if (shown.bottom() > table->bounds().height() + table->contentOffset().y())
            continue;
        auto *cell = dynamic_cast<CourseEvaluateCell *>(cellAt(table, 1, row));
        ASSERT_TRUE(cell) << "row " << row;
        EXPECT_TRUE(cell->isVisible());
        EXPECT_FALSE(cell->lblUsername()->text().isEmpty());
    }
}
