/*
 * Exercises the electives centre, a table built from one page of course data, against the test
 * server. Most tests open the centre on a fresh navigation stack, wait until its card rows are in
 * the model, then read rows and cells or tap them. Page data arrives through a request or straight
 * through configOpenCourseData, and the guess-you-like row is kept apart from it, so a new page
 * alone does not replace that row. Other tests cover the reuse of cells, the badges and the number
 * of requests. The model changes before the cells do, hence the layout calls before cells are
 * looked up.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "core/hooks/ScreenHooks.h"
#include "core/net/AnswerCache.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/OpenCourseDevData.h"
#include "endpoints/TrainingDevData.h"
#include "home/screens/AnnouncementHomeController.h"
#include "home/screens/HomeScreensStartup.h"
#include "mine/screens/MineScreensStartup.h"
#include "mine/screens/WelfareController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewDropShadow.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/view/ViewXib.h"
#include "training/data/OpenCourseModel.h"
#include "training/data/OpenCoursePageModel.h"
#include "training/screens/CourseCategoryAndSearchCell.h"
#include "training/screens/CourseCategoryListController.h"
#include "training/screens/CourseCellHeader.h"
#include "training/screens/CourseCellHeaderObj.h"
#include "training/screens/CourseCenterController.h"
#include "training/screens/NewMsgBtn.h"
#include "training/screens/NewestCourseCell.h"
#include "training/screens/NewestCourseCellObj.h"
#include "training/screens/OpenCourseAllController.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/OpenCourseNewTopController.h"
#include "training/screens/OpenCourseSearchController.h"
#include "training/screens/RecommandCourseCell.h"
#include "training/screens/RecommandCourseCellObj.h"
#include "training/screens/SubCourseCell.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString kElectivesNoCourse = QStringLiteral("暂无课程");

// The card rows of the centre, in order.
QList<RecommandCourseCellObj *> centreCardRows(CourseCenterController *centre)
{
    // Rows of other kinds, such as headers, are skipped, so an index in this list is not a table
    // row.
    QList<RecommandCourseCellObj *> rows;
    TableView *table = centre->tableView();
    for (int row = 0; row < table->numberOfRows(0); ++row) {
        if (auto *cards = qobject_cast<RecommandCourseCellObj *>(centre->model()->objectAtIndexPath(IndexPath::forRow(row, 0))))
            rows.append(cards);
    }
    return rows;
}

// A card row written "first|second|end", a missing card as "-".
QString describeCards(const RecommandCourseCellObj *row)
{
    // The dash stands for a null course. A filled-in card has a course object and is written with
    // its name, so the two cases stay apart in the expected strings.
    auto name = [](const OpenCourseModel::Ptr &course) { return course ? course->course_name : QStringLiteral("-"); };
    return name(row->course1) + QLatin1Char('|') + name(row->course2) + (row->endOffSection ? QStringLiteral("|end") : QString());
}

// Gives the first cell of the type that is on screen, or null. Cells exist after layout, so
// callers lay the table out first when the rows may have changed.
template<class Cell>
Cell *visibleCell(TableView *table)
{
    for (TableViewCell *cell : table->visibleCells())
        if (auto *typed = qobject_cast<Cell *>(cell))
            return typed;
    return nullptr;
}

// Whether a corner point of the view's bounds lies outside its mask: the corner is rounded.
bool cornerRounded(View *view, bool top)
{
    // The point lies 0.3 inside both edges: a square mask contains it, a mask rounded by a few
    // units does not. Just the left corners are probed, and a view without a mask counts as not
    // rounded.
    const QRectF b = view->bounds();
    const QPointF corner = top ? b.topLeft() + QPointF(0.3, 0.3) : b.bottomLeft() + QPointF(0.3, -0.3);
    return view->maskPath() && !view->maskPath()->contains(corner);
}

// Puts the centre on top of a plain root screen, so that it can be covered and returned to. It
// comes back settled but perhaps still without its data, which is why callers wait for the card
// rows. A null navigation is accepted when the stack is not needed.
CourseCenterController *openCentre(TrainingTest &, ControllerTest::Stage &stage, NavigationController **navigation)
{
    auto *centre = CourseCenterController::loadFromSB();
    auto *stack = new NavigationController(new ViewController);
    stage.setRoot(stack);
    stack->pushViewController(centre, false);
    stage.settle();
    if (navigation)
        *navigation = stack;
    return centre;
}

} // namespace

TEST_F(TrainingTest, ElectivesCentreFillsMissingCardsAndMarksTheEndOfItsSection)
{
    loginLi();
    const auto data = OpenCourseDevData::of(server());
    // The recommended courses are every third one of the server's list: recommended(2) is the
    // course at index 6.
    auto recommended = [&](int i) { return data->courses.at(i * 3).info.value(QStringLiteral("course_name")).toString(); };
    // Two courses go in a row, and the section has at least two rows. None or one is filled up to
    // four cards, three get one filler, and five make a third row whose second card is missing
    // rather than filled. The last row carries the end mark.
    const struct
    {
        int count;
        QStringList rows;
    } cases[] = {
        {0, {kElectivesNoCourse + QLatin1Char('|') + kElectivesNoCourse, kElectivesNoCourse + QLatin1Char('|') + kElectivesNoCourse + QStringLiteral("|end")}},
        {1, {recommended(0) + QLatin1Char('|') + kElectivesNoCourse, kElectivesNoCourse + QLatin1Char('|') + kElectivesNoCourse + QStringLiteral("|end")}},
        {3, {recommended(0) + QLatin1Char('|') + recommended(1), recommended(2) + QLatin1Char('|') + kElectivesNoCourse + QStringLiteral("|end")}},
        {5, {recommended(0) + QLatin1Char('|') + recommended(1), recommended(2) + QLatin1Char('|') + recommended(3),
             recommended(4) + QStringLiteral("|-|end")}},
    };
    for (const auto &c : cases) {
        // No stored page of the case before comes first.
        AnswerCache::clear();
        // Both settings must be in place before the centre opens, since opening it is what asks
        // for the page.
        data->recommendedCount = c.count;
        data->blankNewTopCourse = c.count == 0;
        ControllerTest::Stage stage;
        NavigationController *navigation = nullptr;
        CourseCenterController *centre = openCentre(*this, stage, &navigation);
        // The recommended rows, then the one guess-you-like row of two.
        ASSERT_TRUE(waitUntil([&] { return centreCardRows(centre).size() == c.rows.size() + 1; })) << c.count;
        QStringList shown;
        for (const RecommandCourseCellObj *row : centreCardRows(centre).mid(0, c.rows.size()))
            shown << describeCards(row);
        EXPECT_EQ(shown, c.rows) << c.count;
        EXPECT_FALSE(centreCardRows(centre).constLast()->endOffSection) << "guess-you-like rows never close the section";
        // changeGroup replaces the guess-you-like row in place, so the remembered index path has
        // to match where that row really is in the model.
        EXPECT_EQ(centre->courseGuessLikeIdx(), centre->model()->indexPathForObject(centreCardRows(centre).constLast()));

        // Each card row is drawn with its corners: the section's last one rounded below with a
        // shadow, the others above without.
        TableView *table = centre->tableView();
        table->layoutIfNeeded();
        for (TableViewCell *cell : table->visibleCells()) {
            auto *cards = qobject_cast<RecommandCourseCell *>(cell);
            if (!cards)
                continue;
            // Visible cells come in no promised order here, so each one is matched to its own row
            // object through its index path before it is judged.
            const auto *row = qobject_cast<RecommandCourseCellObj *>(centre->model()->objectAtIndexPath(*table->indexPathForCell(cell)));
            EXPECT_EQ(cornerRounded(cards->vBackground(), true), !row->endOffSection) << c.count;
            EXPECT_EQ(cornerRounded(cards->vBackground(), false), row->endOffSection) << c.count;
            EXPECT_DOUBLE_EQ(ViewDropShadow::shadow(cards->vBackground()).opacity, row->endOffSection ? 0.8 : 0.0);
            // Holds in both directions: a filler card is shown, and the second card is hidden just
            // where the course is null.
            EXPECT_EQ(cards->vCourseCell2()->isHidden(), row->course2 == nullptr);
        }
        if (c.count == 5) {
            stage.settle();
            EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("electives_centre.png"))));
        }
        if (c.count == 0) {
            // A blank newest course shows nothing, and its row still opens the new-on-shelf list.
            auto *newest = visibleCell<NewestCourseCell>(table);
            ASSERT_TRUE(newest);
            EXPECT_EQ(newest->lblCourseName()->text(), QString());
            UiTest::click(newest);
            stage.settle();
            EXPECT_TRUE(qobject_cast<OpenCourseNewTopController *>(navigation->topViewController()));
        }
    }
}

// Feeds row objects straight into cells, without a server or a table. The same cell takes two
// different rows in turn, so whatever the first row leaves behind shows up in the checks on the
// second.
TEST(ElectivesCentreRows, FillThemselvesAgainWhenReused)
{
    // A name of spaces counts as blank and gives an empty text, without the brackets that 入门 gets.
    const struct
    {
        QString name;
        QString expected;
    } headers[] = {{QStringLiteral("   "), QString()}, {QStringLiteral("入门"), QStringLiteral("《 入门 》")}};
    NewestCourseCell newest;
    for (const auto &h : headers) {
        auto row = NewestCourseCellObj::objectWithCourseName(h.name);
        newest.shouldUpdateCellWithObject(row.get());
        EXPECT_EQ(newest.lblCourseName()->text(), h.expected);
    }

    CourseCellHeader header;
    // The action title holds just spaces and a line break; it counts as blank, and the button is
    // hidden.
    auto blank = CourseCellHeaderObj::objectWithTitle(QStringLiteral("推荐课程"), QStringLiteral("  \n"));
    header.shouldUpdateCellWithObject(blank.get());
    EXPECT_TRUE(header.btnAction()->isHidden());

    // A row of one course, closing its section, is then reused for two courses in mid-section.
    auto course = [](qint64 id, const QString &name) {
        auto made = OpenCourseModel::create();
        made->course_id = id;
        made->course_name = name;
        return made;
    };
    RecommandCourseCell cards;
    auto single = RecommandCourseCellObj::objectWithCourse(course(1, QStringLiteral("甲")), nullptr);
    single->endOffSection = true;
    cards.shouldUpdateCellWithObject(single.get());
    EXPECT_TRUE(cards.vCourseCell2()->isHidden());
    EXPECT_DOUBLE_EQ(ViewDropShadow::shadow(cards.vBackground()).opacity, 0.8);
    cards.prepareForReuse();
    // Between two rows the card shows its waiting text instead of the old course, so 甲 cannot
    // linger on a reused cell.
    EXPECT_EQ(cards.vCourseCell1()->lblCourseTitle()->text(), QStringLiteral("请管理员上传更多课程"));
    auto pair = RecommandCourseCellObj::objectWithCourse(course(2, QStringLiteral("乙")), course(3, QStringLiteral("丙")));
    cards.shouldUpdateCellWithObject(pair.get());
    // Each setting made for the single closing row has to be turned back: the second card appears,
    // the shadow goes from 0.8 to 0, and the rounding moves from the bottom to the top.
    EXPECT_FALSE(cards.vCourseCell2()->isHidden());
    EXPECT_EQ(cards.vCourseCell2()->lblCourseTitle()->text(), QStringLiteral("丙"));
    EXPECT_DOUBLE_EQ(ViewDropShadow::shadow(cards.vBackground()).opacity, 0.0);
    EXPECT_TRUE(cornerRounded(cards.vBackground(), true));
    EXPECT_FALSE(cornerRounded(cards.vBackground(), false));

    // A badge shown and hidden leaves the picture alone.
    auto *button = qobject_cast<NewMsgBtn *>(ViewXib::viewFromXib(QStringLiteral("NewMsgBtn")));
    ASSERT_TRUE(button);
    button->setImageForBtn(Image::named(QStringLiteral("icon_news_normal")));
    // Kept as a QImage so that the later comparison looks at the pixels, not at whether it is the
    // same image object.
    const QImage before = button->btnAction()->currentImage().toImage();
    button->showBadge();
    EXPECT_TRUE(button->isBadgeShown());
    button->hideBadge();
    EXPECT_FALSE(button->isBadgeShown());
    EXPECT_EQ(button->btnAction()->currentImage().toImage(), before);
    // The button was never put into a view tree, so the test deletes it itself.
    delete button;
}

TEST_F(TrainingTest, ElectivesCentreChangesItsGroupLeavingOutTheCoursesShownAndKeepsItsPlace)
{
    loginLi();
    ControllerTest::Stage stage;
    CourseCenterController *centre = openCentre(*this, stage, nullptr);
    TableView *table = centre->tableView();
    // Three recommended rows and the guess-you-like row. The pages built below have five courses,
    // which again makes three rows plus one, so the count stays at 4 throughout.
    ASSERT_TRUE(waitUntil([&] { return centreCardRows(centre).size() == 4; }));
    stage.settle();

    auto course = [](qint64 id, const QString &name) {
        auto made = OpenCourseModel::create();
        made->course_id = id;
        made->course_name = name;
        return made;
    };
    // Five recommended courses make the list longer than the screen.
    auto page = [&](const QList<OpenCourseModel::Ptr> &guess) {
        auto made = OpenCoursePageModel::create();
        made->top_course = QStringLiteral("入门");
        for (int i = 1; i <= 5; ++i)
            made->recommendedCourse.append(course(i, QStringLiteral("推荐%1").arg(i)));
        made->guessYouLikeCourse = guess;
        return made;
    };
    // The request names the courses of the group on show, so that the answer can leave them out:
    // ids 12 and 34 are sent as 12,34. The empty group covers a row that holds no real course.
    const struct
    {
        QList<OpenCourseModel::Ptr> shown;
        QString sent;
    } groups[] = {{{}, QString(QLatin1String(""))}, {{course(12, QStringLiteral("甲")), course(34, QStringLiteral("乙"))}, QStringLiteral("12,34")}};
    for (const auto &group : groups) {
        // This has to come before the new page: the centre holds on to its last group, and without
        // the removal the second round would show the answer of the first instead of 甲 and 乙.
        centre->removeGuessUlikeCache();
        centre->configOpenCourseData(page(group.shown));
        table->layoutIfNeeded();
        // Scrolled after layout, once the table knows its content height. Replacing the row must
        // not move it from 40.
        table->setContentOffset(QPointF(0, 40));
        const int before = trainingCount(QStringLiteral("openCourse/guessyoulike/next"));
        const QString previous = describeCards(centreCardRows(centre).constLast());
        // "换一组>" on the guess-you-like header.
        CourseCellHeader *header = nullptr;
        // The centre has several headers of this type, so the right one is found by its title
        // among the cells on screen.
        for (TableViewCell *cell : table->visibleCells()) {
            auto *candidate = qobject_cast<CourseCellHeader *>(cell);
            if (candidate && candidate->lblTitle()->text() == QStringLiteral("猜你喜欢"))
                header = candidate;
        }
        ASSERT_TRUE(header);
        UiTest::click(header->btnAction());
        // The request count alone would be reached before the answer is shown; a changed
        // description proves that the new group is in the model.
        ASSERT_TRUE(waitUntil([&] { return describeCards(centreCardRows(centre).constLast()) != previous; })) << group.sent.toStdString();
        EXPECT_EQ(trainingCount(QStringLiteral("openCourse/guessyoulike/next")), before + 1);
        // Fully decoded, so the comparison does not depend on whether the comma was sent
        // percent-encoded.
        EXPECT_EQ(lastQuery(QStringLiteral("openCourse/guessyoulike/next")).queryItemValue(QStringLiteral("exist_course_ids"), QUrl::FullyDecoded),
                  group.sent);
        EXPECT_EQ(centreCardRows(centre).size(), 4) << "the group's row is replaced, not added";
        EXPECT_EQ(table->contentOffset(), QPointF(0, 40));
    }

    // A failed change says so at once and keeps the group.
    const QString kept = describeCards(centreCardRows(centre).constLast());
    faults().setFault(QStringLiteral("openCourse/guessyoulike/next"), CourseDevData::FaultKind::ServerError);
    centre->changeGroup();
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("服务器内部错误")});
    EXPECT_EQ(describeCards(centreCardRows(centre).constLast()), kept);

    // Coming back keeps the group; a pull-down asks for the page's group again.
    centre->configOpenCourseData(page({course(56, QStringLiteral("丁")), course(78, QStringLiteral("戊"))}));
    EXPECT_EQ(describeCards(centreCardRows(centre).constLast()), kept);
    faults().clearFaults();
    // Unlike configOpenCourseData above, this load lets go of the kept group. The fault was
    // cleared first so that its request can succeed.
    centre->easy_loadData();
    ASSERT_TRUE(waitUntil([&] { return describeCards(centreCardRows(centre).constLast()) != kept; }));
    // The pull-down spinner must have stopped by the time the new rows are in.
    EXPECT_FALSE(ScrollViewRefresh::isHeaderRefreshing(table));
}

TEST_F(TrainingTest, ElectivesCentreAsksForItsPageOnceEachTimeItAppears)
{
    const QString ticket = loginLi()->ticket();
    // Counts by the ticket of this login, so requests made under other tickets do not disturb the
    // exact numbers.
    auto pagesAsked = [&ticket] {
        return receivedWithTicket(QStringLiteral("training"), QStringLiteral("openCourse/index"), ticket);
    };
    ControllerTest::Stage stage;
    NavigationController *navigation = nullptr;
    CourseCenterController *centre = openCentre(*this, stage, &navigation);
    ASSERT_TRUE(waitUntil([&] { return centreCardRows(centre).size() == 4; }));
    stage.settle();
    // One more turn of the event loop gives a second, unwanted request the chance to arrive before
    // the count is checked. The same is done after the return.
    ControllerTest::nextTurn();
    EXPECT_EQ(pagesAsked(), 1) << "the first display asks once";

    // Coming back to it asks again, once.
    navigation->pushViewController(new ViewController, false);
    // The covering screen has to settle before it is popped, so that the centre really disappears
    // and then appears again.
    stage.settle();
    navigation->popViewControllerAnimated(false);
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return pagesAsked() == 2; }));
    stage.settle();
    ControllerTest::nextTurn();
    EXPECT_EQ(pagesAsked(), 2);
}

TEST_F(TrainingTest, ElectivesCentreLightsEachBadgeByItsOwnFlag)
{
    loginLi();
    ControllerTest::Stage stage;
    CourseCenterController *centre = openCentre(*this, stage, nullptr);
    // The bar buttons may not exist right after opening, and the cases below use them without a
    // null check.
    ASSERT_TRUE(waitUntil([&] { return centre->btnNewMsg() && centre->btnDailyTask(); }));
    // Either qa_msg or system_msg lights the message badge, and untake_welfare lights the daily
    // one. Neighbouring cases differ in at least one badge, so the state left by the case before
    // cannot pass for the new one. The last case, with no flags, must turn both off.
    const struct
    {
        QJsonObject flags;
        bool message;
        bool daily;
    } cases[] = {
        {{{QStringLiteral("qa_msg"), true}}, true, false},
        {{{QStringLiteral("untake_welfare"), true}}, false, true},
        {{{QStringLiteral("system_msg"), true}, {QStringLiteral("untake_welfare"), true}}, true, true},
        {{}, false, false},
    };
    for (const auto &c : cases) {
        trainingData()->newMessageFlags[10001] = c.flags;
        const int before = received(QStringLiteral("announcement/hasNewMsg"));
        centre->checkHasNewMsg();
        ASSERT_TRUE(waitUntil([&] {
            // The request is counted when the server gets it, which is before the centre has
            // handled the answer, so the wait also covers both badges.
            return received(QStringLiteral("announcement/hasNewMsg")) > before && centre->btnNewMsg()->isBadgeShown() == c.message
                   && centre->btnDailyTask()->isBadgeShown() == c.daily;
        }));
    }
    // A failed check changes nothing.
    trainingData()->newMessageFlags[10001] = {{QStringLiteral("qa_msg"), true}};
    centre->checkHasNewMsg();
    ASSERT_TRUE(waitUntil([&] { return centre->btnNewMsg()->isBadgeShown(); }));
    answerAccount("GET", QStringLiteral("announcement/hasNewMsg"), 500, QJsonObject{{QStringLiteral("message"), QStringLiteral("坏了")}});
    const int before = received(QStringLiteral("announcement/hasNewMsg"));
    centre->checkHasNewMsg();
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("announcement/hasNewMsg")) > before; }));
    // Gives the failed answer time to reach the centre; the wait above ends as soon as the request
    // is received.
    stage.settle();
    EXPECT_TRUE(centre->btnNewMsg()->isBadgeShown());
    EXPECT_TRUE(errors().isEmpty()) << "nothing is shown";
}

TEST_F(TrainingTest, ElectivesCentreOpensEachScreenFromItsRowsAndBarButtons)
{
    loginLi();
    installMineScreenHooks();
    installHomeScreenHooks();
    // Enables minus disables: 1 while the centre is in front, 0 while another screen covers it. A
    // missed or doubled call leaves it off by one for the taps that follow.
    int drawer = 0;
    ScreenHooks::shared().enableDrawer = [&drawer] { ++drawer; };
    ScreenHooks::shared().disableDrawer = [&drawer] { --drawer; };
    {
        // The stage lives in an inner scope, so it is gone before the hooks are emptied; a hook
        // called while it is torn down still finds its function and the counter.
        ControllerTest::Stage stage;
        NavigationController *navigation = nullptr;
        CourseCenterController *centre = openCentre(*this, stage, &navigation);
        TableView *table = centre->tableView();
        ASSERT_TRUE(waitUntil([&] { return centreCardRows(centre).size() == 4; }));
        table->layoutIfNeeded();
        EXPECT_EQ(drawer, 1) << "the drawer opens by gesture while the centre shows";
        auto *row = visibleCell<CourseCategoryAndSearchCell>(table);
        ASSERT_TRUE(row);
        ASSERT_TRUE(visibleCell<RecommandCourseCell>(table));
        // The rows are built again at every return to the centre: a card is taken as it is then.
        qint64 tappedCourse = 0;
        auto tapFirstCard = [&] {
            table->layoutIfNeeded();
            RecommandCourseCell *cards = visibleCell<RecommandCourseCell>(table);
            ASSERT_TRUE(cards);
            const auto *row = qobject_cast<RecommandCourseCellObj *>(centre->model()->objectAtIndexPath(*table->indexPathForCell(cards)));
            ASSERT_TRUE(row && row->course1);
            tappedCourse = row->course1->course_id;
            UiTest::click(cards->vCourseCell1());
        };
        // Each entry pairs a tap with the screen it must bring up. The category list is the one
        // that keeps the bottom bar. The header's action for all courses is called directly,
        // without a tap on its button.
        const struct
        {
            const char *name;
            std::function<void()> tap;
            std::function<bool(ViewController *)> opened;
            bool hidesBottomBar;
        } taps[] = {
            {"category", [&] { UiTest::click(row->btnCategory()); },
             [](ViewController *top) { return qobject_cast<CourseCategoryListController *>(top) != nullptr; }, false},
            {"search", [&] { UiTest::click(row->btnSearch()); },
             [](ViewController *top) { return qobject_cast<OpenCourseSearchController *>(top) != nullptr; }, true},
            {"all courses", [&] { centre->headerRecommended()->actionBlock(); },
             [](ViewController *top) { return qobject_cast<OpenCourseAllController *>(top) != nullptr; }, true},
            {"card", tapFirstCard,
             [&](ViewController *top) {
                 // The detail screen holds its course id as text, so the number is converted
                 // before they are compared.
                 auto *detail = qobject_cast<OpenCourseDetailController *>(top);
                 return detail && tappedCourse != 0 && detail->courseId == QString::number(tappedCourse);
             }, true},
            {"messages", [&] { UiTest::click(centre->btnNewMsg()->btnAction()); },
             [](ViewController *top) { return qobject_cast<AnnouncementHomeController *>(top) != nullptr; }, true},
            {"daily tasks", [&] { UiTest::click(centre->btnDailyTask()->btnAction()); },
             [](ViewController *top) { return qobject_cast<WelfareController *>(top) != nullptr; }, true},
        };
        for (const auto &t : taps) {
            t.tap();
            stage.settle();
            ViewController *top = navigation->topViewController();
            EXPECT_TRUE(t.opened(top)) << t.name;
            EXPECT_EQ(top->hidesBottomBarWhenPushed(), t.hidesBottomBar) << t.name;
            // When a tap opened nothing, the centre itself is on top; popping then would remove it
            // and spoil the remaining taps.
            if (top != centre) {
                EXPECT_EQ(drawer, 0) << t.name;
                navigation->popViewControllerAnimated(false);
                stage.settle();
            }
            EXPECT_EQ(navigation->topViewController(), centre) << t.name;
        }

        // A placeholder card opens nothing.
        auto empty = OpenCoursePageModel::create();
        centre->configOpenCourseData(empty);
        table->layoutIfNeeded();
        RecommandCourseCell *cards = visibleCell<RecommandCourseCell>(table);
        ASSERT_TRUE(cards);
        EXPECT_EQ(cards->vCourseCell1()->lblCourseTitle()->text(), kElectivesNoCourse);
        UiTest::click(cards->vCourseCell1());
        stage.settle();
        EXPECT_EQ(navigation->topViewController(), centre);
    }
    ScreenHooks::shared().welfare = {};
    // The hooks are shared and outlive the test, while these two functions refer to its local
    // counter, so they are emptied before it goes away.
    ScreenHooks::shared().enableDrawer = {};
    ScreenHooks::shared().disableDrawer = {};
}
