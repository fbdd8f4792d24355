/*
 * Puts the open course detail screen on a test stage, lets it load from the development server and
 * checks what a user would see and what the service received. Most tests push the screen, wait
 * until its data model exists and then read its controls or send them taps. Chapter cells are also
 * tested alone, for their icons and heights. Messages are read back through errors() and
 * successes(), faults on a path stand in for a failing or slow service, and the stage's clock
 * drives delays without real waiting.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseDownloadPresenterSetup.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/OpenCourseDevData.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseChapterHeader.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "player/screens/OpenCourseChapterCell.h"
#include "training/data/OpenCourseDetailModel.h"
#include "training/screens/OpenCourseDetailController.h"

#include <gtest/gtest.h>

namespace {

// The id is set before the screen is pushed, so that it is there when the detail is requested. The
// screen takes it as text, hence the conversion.
OpenCourseDetailController *detailScreenOf(qint64 courseId)
{
    auto *detail = OpenCourseDetailController::loadFromSB();
    detail->courseId = QString::number(courseId);
    return detail;
}

// The row's cell on screen, scrolled to.
template<class Cell>
Cell *cellScrolledTo(TableView *table, int row)
{
    // Not animated, so the table is at its new position at once and the layout below can bring in
    // the row's cell.
    table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::None, false);
    table->layoutIfNeeded();
    // Gives null when there is no cell for the row or when it is of another class, so callers
    // assert on the result before using it.
    return qobject_cast<Cell *>(table->cellForRow(IndexPath::forRow(row, 0)));
}

} // namespace

TEST_F(TrainingTest, OpenCourseDetailNumbersCoursewaresAcrossChaptersAndUnfoldsItsDescription)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *detail = detailScreenOf(601);
    push(stage, detail);
    // The model is null until the detail has been answered, so the labels and rows are not read
    // before this.
    ASSERT_TRUE(waitUntil([&] { return detail->dataModel() != nullptr; }));
    stage.settle();
    EXPECT_EQ(detail->lblTitle()->text(), QStringLiteral("摄影基础与构图"));
    EXPECT_EQ(detail->lblCourseCategory()->text(), QStringLiteral("管理"));
    TableView *table = detail->tableView();
    // Three chapter headers and eight coursewares share one section: 3 + 3 + 3 + 2 = 11 rows.
    ASSERT_EQ(table->numberOfRows(0), 11);
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("open_course_detail.png"))));

    // Three chapters of three, three and two coursewares: numbered on through the course, the
    // line left out under each chapter's last one, the top line only from the second chapter.
    QStringList numbers;
    QList<int> lineless;
    int chapters = 0;
    for (int row = 0; row < table->numberOfRows(0); ++row) {
        KWCellObject *object = detail->model()->objectAtIndexPath(IndexPath::forRow(row, 0));
        // The row's object tells a header from a courseware before a cell is asked for, so the
        // right cell class can be expected.
        if (qobject_cast<CourseChapterHeaderObject *>(object)) {
            auto *header = cellScrolledTo<CourseChapterHeader>(table, row);
            ASSERT_TRUE(header);
            // The counter is raised after this check, so it is 0 for the first header, which is
            // the one that must hide its top line.
            EXPECT_EQ(header->vTopLine()->isHidden(), chapters == 0) << row;
            ++chapters;
            continue;
        }
        auto *cell = cellScrolledTo<OpenCourseChapterCell>(table, row);
        ASSERT_TRUE(cell) << row;
        numbers << cell->lblChapterCount()->text();
        // The number has already been appended, so the size is the courseware's position counted
        // from 1, the same count that its label shows.
        if (cell->vLine()->isHidden())
            lineless << int(numbers.size());
    }
    EXPECT_EQ(chapters, 3);
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("课件1"), QStringLiteral("课件2"), QStringLiteral("课件3"),
                                    QStringLiteral("课件4"), QStringLiteral("课件5"), QStringLiteral("课件6"),
                                    QStringLiteral("课件7"), QStringLiteral("课件8")}));
    // The last coursewares of chapters with three, three and two: 3, then 3 + 3 = 6, then 6 + 2 =
    // 8.
    EXPECT_EQ(lineless, (QList<int>{3, 6, 8}));

    // The long description folds to three lines until "展开".
    ASSERT_TRUE(detail->hasMoreButton());
    // Measured before the tap, because unfolding has to make the whole header higher and not just
    // change the label.
    const double folded = detail->vHeader1()->frame().height();
    detail->btnMore()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_FALSE(detail->hasMoreButton());
    EXPECT_GT(detail->vHeader1()->frame().height(), folded + 20);
    EXPECT_EQ(detail->lblDesc()->numberOfLines(), 0);
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("open_course_detail_unfolded.png"))));

    // A kind this client does not know keeps the icon the row had.
    OpenCourseChapterCell reused;
    auto ware = CourseWareModel::create();
    ware->courseware_type = 1;
    ware->courseware_name = QStringLiteral("视频");
    reused.shouldUpdateCellWithObject(CourseChapterCellObj::objectWithOpenCourseWare(ware, 0).get());
    // The cell got the video icon from type 1. It is now filled again for type 7, as a table does
    // when it reuses a cell, and must still show that icon. Comparing through toImage() compares
    // the pictures themselves.
    ware->courseware_type = 7;
    reused.shouldUpdateCellWithObject(CourseChapterCellObj::objectWithOpenCourseWare(ware, 1).get());
    EXPECT_EQ(reused.ivIconType()->image().toImage(), Image::named(QStringLiteral("icon_video")).toImage());
}

TEST_F(TrainingTest, ACoursewareRowIsAsHighAsItsCurrentNameOnEveryCellThatShowsIt)
{
    // The row remembers its name's height for the next cell; a renamed courseware is measured
    // again, on the cell that measured it first and on another.
    auto ware = CourseWareModel::create();
    ware->courseware_type = 1;
    ware->courseware_name = QStringLiteral("视频");
    const auto row = CourseChapterCellObj::objectWithOpenCourseWare(ware, 0);
    // Two cells share one row object: the first measures the height, as a table does before
    // showing a row, and the second displays it. Their name labels must agree, or the text would
    // not fit the row made for it.
    OpenCourseChapterCell prototype;
    OpenCourseChapterCell shown;
    const double oneLine = prototype.rowHeightWithObj(row.get());
    shown.shouldUpdateCellWithObject(row.get());
    EXPECT_EQ(shown.lblChapterName()->frame().height(), prototype.lblChapterName()->frame().height());

    // The new name is set on the courseware and not on the row object, so a height remembered from
    // the old name has to be noticed as out of date. Ten characters repeated five times make 50,
    // enough to wrap onto several lines.
    ware->courseware_name = QStringLiteral("构图与光线的基本方法").repeated(5);
    EXPECT_GT(prototype.rowHeightWithObj(row.get()), oneLine + 30);
    // This cell was laid out for the short name. Filling it again must replace both its text and
    // its label height, not just one of them.
    shown.shouldUpdateCellWithObject(row.get());
    EXPECT_EQ(shown.lblChapterName()->text(), ware->courseware_name);
    EXPECT_EQ(shown.lblChapterName()->frame().height(), prototype.lblChapterName()->frame().height());
    // 12 + 3 * 15 = 57: the line has to move down with the longer name, or it would cross the
    // text.
    EXPECT_GT(shown.vLine()->frame().top(), 12 + 3 * 15);
}

TEST_F(TrainingTest, OpenCourseDetailKeepsAShortDescriptionWholeAndSaysWhenThereAreNoChapters)
{
    loginLi();
    // Covers a course with chapters and a short description, one without chapters, and one with a
    // long description. The footer text must appear exactly when there are no rows, which is the
    // second case.
    const struct
    {
        qint64 courseId;
        int rows;
        bool more;
    } cases[] = {{104, 5, false}, {602, 0, false}, {601, 11, true}};
    for (const auto &c : cases) {
        // A new stage for each case, gone before the next begins, so no screen from an earlier
        // course is left on it.
        ControllerTest::Stage stage;
        auto *detail = detailScreenOf(c.courseId);
        push(stage, detail);
        ASSERT_TRUE(waitUntil([&] { return detail->dataModel() != nullptr; })) << c.courseId;
        EXPECT_EQ(detail->tableView()->numberOfRows(0), c.rows) << c.courseId;
        EXPECT_EQ(detail->hasMoreButton(), c.more) << c.courseId;
        EXPECT_EQ(showsText(detail->tableView()->tableFooterView(), QStringLiteral("暂无课程章节")), c.rows == 0)
            << c.courseId;
    }
}

TEST_F(TrainingTest, OpenCourseTogglesChangeOnAnAnswerIgnoreTapsMeanwhileAndGoBackOnFailure)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *detail = detailScreenOf(102);
    push(stage, detail);
    ASSERT_TRUE(waitUntil([&] { return detail->dataModel() != nullptr; }));
    const auto course = detail->dataModel();
    // Both flags have to start off. Otherwise the first taps would send cancel requests and the
    // counts below would mean something else.
    ASSERT_FALSE(course->is_praise);
    ASSERT_FALSE(course->is_favor());

    detail->btnPraise()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_TRUE(detail->btnPraise()->isSelected()) << "at once";
    EXPECT_FALSE(course->is_praise) << "the flag waits for the answer";
    // Sent without waiting in between, so the first request is still unanswered. If this tap were
    // taken, it would show as a second add or as a cancel in the counts below.
    detail->btnPraise()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return course->is_praise; }));
    EXPECT_EQ(trainingCount(QStringLiteral("openCourse/praise/add")), 1) << "the second tap came while the first ran";
    EXPECT_EQ(trainingCount(QStringLiteral("openCourse/praise/cancel")), 0);
    EXPECT_EQ(successes(), QStringList{QStringLiteral("已成功点赞")});
    // The answer has come, so taps count again. With the flag now on, the same button cancels the
    // praise.
    detail->btnPraise()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return !course->is_praise; }));
    EXPECT_EQ(successes().last(), QStringLiteral("已取消点赞"));
    EXPECT_FALSE(detail->btnPraise()->isSelected());

    // The button is selected at once here too, but the request fails. The button has to fall back
    // while the flag, which waits for a success, never changes.
    faults().setFault(QStringLiteral("openCourse/favor/add"), CourseDevData::FaultKind::ServerError);
    detail->btnCollection()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_TRUE(detail->btnCollection()->isSelected());
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("网络不给力，请稍后重试")});
    EXPECT_FALSE(detail->btnCollection()->isSelected());
    EXPECT_FALSE(course->is_favor());
    faults().clearFaults();
    // The tap after the failure must send a new add request. This works only if the failure also
    // ended the state in which taps are ignored.
    detail->btnCollection()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return course->is_favor(); }));
    EXPECT_EQ(successes().last(), QStringLiteral("已收藏成功"));
    EXPECT_TRUE(OpenCourseDevData::of(server())->isFavourite(10001, 102)) << "kept by the service";
    // The praise and favourite requests never came from the answer cache.
    EXPECT_EQ(trainingCount(QStringLiteral("openCourse/favor/add")), 2);
}

TEST_F(TrainingTest, AWithdrawnOpenCourseClosesAMomentLaterAnotherFailureLeavesThePageOpen)
{
    loginLi();
    {
        ControllerTest::Stage stage;
        auto *detail = detailScreenOf(616);
        NavigationController *navigation = push(stage, detail);
        // Here the footer marks the moment the answer has been handled. The message and the
        // closing come later, on the stage's clock.
        ASSERT_TRUE(waitUntil([&] { return detail->tableView()->tableFooterView() != nullptr; }));
        EXPECT_TRUE(errors().isEmpty());
        // 0.79 s is just short of the delay, and the further 0.02 s brings the clock to 0.81 s,
        // just past it. The message must appear between the two.
        stage.clock().advance(0.79);
        EXPECT_TRUE(errors().isEmpty()) << "not before 0.8 s";
        EXPECT_EQ(navigation->topViewController(), detail);
        stage.clock().advance(0.02);
        EXPECT_EQ(errors(), QStringList{QStringLiteral("该课程已下架")});
        // Lets the closing finish before the top screen is looked at.
        stage.settle();
        EXPECT_NE(navigation->topViewController(), detail);
    }
    // Drops the message of the first part, so that the exact error lists and the progress counts
    // below start from nothing.
    m_hud->clear();
    {
        // Holds the detail back long enough for the download button to be tapped while there is
        // still no data model.
        faults().setFault(QStringLiteral("openCourse/getAllInfo"), CourseDevData::FaultKind::Delay, 300);
        ControllerTest::Stage stage;
        auto *detail = detailScreenOf(103);
        NavigationController *navigation = push(stage, detail);
        // Before the detail there is no course to download.
        detail->btnDownload()->sendActionsForControlEvents(Control::TouchUpInside);
        EXPECT_EQ(errors(), QStringList{QStringLiteral("网络不可用，请检查网络设置")});
        ASSERT_TRUE(waitUntil([&] { return detail->dataModel() != nullptr; }));
        // Set only after the first screen has its detail, so the failure meets the second screen
        // alone.
        faults().setFault(QStringLiteral("openCourse/getAllInfo"), CourseDevData::FaultKind::ServerError);
        auto *failing = detailScreenOf(103);
        navigation->pushViewController(failing, false);
        // The first of the two is the message from the early download tap, the second comes from
        // the failed detail request.
        ASSERT_TRUE(waitUntil([&] { return errors().size() == 2; }));
        EXPECT_EQ(errors().last(), QStringLiteral("服务器内部错误"));
        stage.settle();
        EXPECT_EQ(navigation->topViewController(), failing);
        EXPECT_TRUE(failing->lblTitle()->text().isEmpty());
        EXPECT_TRUE(showsText(failing->tableView()->tableFooterView(), QStringLiteral("暂无课程章节")));
        // Each progress display has to be matched by a dismissal, on the failing path as well, or
        // the indicator would stay on the screen.
        EXPECT_EQ(m_hud->count(QStringLiteral("progress")), m_hud->count(QStringLiteral("dismiss")));
    }
}

TEST_F(TrainingTest, ADownloadedOpenCourseWithANewerPackageOffersTheUpdate)
{
    installCourseDownloadPresenter();  // the app's alerts, as main() installs them
    loginLi();
    // Stands for a copy downloaded earlier, at version 1. It is added to the shared course manager
    // before the screen loads, so that the download button's state is worked out with it in place.
    auto local = CourseModel::create();
    local->course_id = 104;
    local->course_version = QStringLiteral("1");
    local->pack_status = 1;
    CourseManager::shareCourseManager()->arrCoursesDownloaded.append(local);
    ControllerTest::Stage stage;
    auto *detail = detailScreenOf(104);
    push(stage, detail);
    ASSERT_TRUE(waitUntil([&] { return detail->dataModel() != nullptr; }));
    // The button is selected because a download exists, and its icon for that state is the update
    // one because the service has a newer package.
    EXPECT_TRUE(detail->btnDownload()->isSelected());
    EXPECT_EQ(detail->btnDownload()->image(Control::Selected).toImage(),
              Image::named(QStringLiteral("icon_download_the_update")).toImage());
    // The course manager's update rule asks before it updates.
    detail->btnDownload()->sendActionsForControlEvents(Control::TouchUpInside);
    // The tap must end in one question to the user. The alert is then dismissed so that it does
    // not stay up after the test.
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
}
