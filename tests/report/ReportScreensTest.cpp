/*
 * Runs the report screens on a test stage against the development server, from the employee trees
 * and the search to the learner's, monthly and completion reports. The tests tap rows and buttons,
 * wait for the server's answer or the table's new row count, and then read the cells as text. Tree
 * rows slide and fade, so the helpers settle the stage before and after a tap and look cells up
 * afresh. Request counts show whether opened departments reuse what they hold. Faults set on the
 * server stay until they are cleared, which gives the steps of several tests their order.
 */
#include "report/ReportFixture.h"

#include "DevServer.h"
#include "blog/screens/DepartmentCell.h"
#include "endpoints/CourseDevData.h"
#include "world/SampleCalendar.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "report/data/ReportManager.h"
#include "report/screens/DepartmentSelectorController.h"
#include "report/screens/MonthlyReportCell.h"
#include "report/screens/MonthlyReportController.h"
#include "report/screens/MyLearningReportCell.h"
#include "report/screens/MyLearningReportController.h"
#include "report/screens/RecentLoginTimeController.h"
#include "report/screens/StaffLoginCell.h"
#include "report/screens/StudentCell.h"
#include "report/screens/StudentCellModel.h"
#include "report/screens/StudentSearchController.h"
#include "report/screens/StudentSearchResultController.h"
#include "report/screens/StudentSelector2Cell.h"
#include "report/screens/StudentSelector2Controller.h"
#include "report/screens/StudentSelector2HeaderView.h"
#include "report/screens/StudentSelectorController.h"
#include "report/screens/StudentTreeController.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/tree/TZTreeView.h"

#include <QRegularExpression>
#include <QTransform>
#include <QWidget>

using ControllerTest::Stage;

namespace {

// The student tree asks for its employees here, the latest login screen at the path below. A test
// has to count requests or set a fault on the one its screen uses.
const QString staffPath = QStringLiteral("departmentTree/getDepartmentStaffVo");
const QString staffLoginPath = QStringLiteral("departmentTree/getDepartmentStaffVoWithLoginInfo");
const QString monthPath = QStringLiteral("report/get/deptStudyStastics");

// Stands in for the visible hints and writes each one down as a word for its kind followed by its
// text, so a test can compare the whole sequence at once.
class HintRecorder final : public VXProgressHUD::Backend
{
public:
    void show(const QString &status) override { calls << QStringLiteral("busy ") + status; }
    void showSuccessWithStatus(const QString &status) override { calls << QStringLiteral("success ") + status; }
    void showErrorWithStatus(const QString &status) override { calls << QStringLiteral("error ") + status; }
    void showImage(const Image &image, const QString &status) override
    {
        // A hint without a picture is kept as "image text", one with a picture as "image+picture
        // text".
        calls << QStringLiteral("image%1 %2").arg(image.isNull() ? QString() : QStringLiteral("+picture"), status);
        // The mask type is read at the moment of showing, because it is put back once the hint has
        // gone.
        masks << VXProgressHUD::maskType();
    }
    void dismiss() override {}
    void setMaskType(VXProgressHUD::MaskType) override {}

    QStringList calls;
    QList<VXProgressHUD::MaskType> masks;
};

class ReportScreens : public ReportTest
{
protected:
    // Returns the cell of a row even if the row is out of view: a table has cells only for rows
    // near its visible part, so a missing one is scrolled to and looked up again. It can still be
    // null for a row that does not exist.
    static TableViewCell *rowCell(TableView *table, int row)
    {
        table->layoutIfNeeded();
        TableViewCell *cell = table->cellForRow(IndexPath::forRow(row, 0));
        if (!cell) {
            // Scrolls without animation, so that the layout right after it already creates the
            // cell.
            table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
            table->layoutIfNeeded();
            cell = table->cellForRow(IndexPath::forRow(row, 0));
        }
        return cell;
    }

    // The tree's rows as their texts, top to bottom.
    static QStringList rows(TZTreeView *tree)
    {
        QStringList texts;
        TableView *table = tree->tableView();
        // Reading the rows may scroll the table, so a cell taken before this call may no longer
        // belong to its row.
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            TableViewCell *cell = rowCell(table, row);
            // Employees get a leading dot, which tells them from departments in the expected
            // lists. A cell of another kind adds an empty text, so that an index in the list
            // remains the row number.
            if (auto *department = qobject_cast<DepartmentCell *>(cell))
                texts << department->lblDepartmentName()->text();
            else if (auto *student = qobject_cast<StudentCell *>(cell))
                texts << QStringLiteral("· ") + student->lblName()->text();
            else if (auto *login = qobject_cast<StaffLoginCell *>(cell))
                texts << QStringLiteral("· ") + login->lblName()->text();
            else
                texts << QString();
        }
        return texts;
    }

    // Rows that came in with a fade take taps once it has run.
    static void tapRow(Stage &stage, TZTreeView *tree, const QString &text)
    {
        stage.settle();
        // Takes the first row with this text, so the name has to be unique among the rows shown.
        const int row = int(rows(tree).indexOf(text));
        // A failed assertion leaves only this helper. The test itself goes on and fails at its
        // next check.
        ASSERT_GE(row, 0) << text.toStdString();
        // Looked up after the texts were read, since that reading may have scrolled the table.
        TableViewCell *cell = rowCell(tree->tableView(), row);
        UiTest::click(cell);
        stage.settle();
    }

    static void savePicture(const QString &name)
    {
        const QImage picture = Application::shared()->mainWidget()->grab().toImage();
        EXPECT_TRUE(picture.save(UiTest::screenFile(name)));
    }

    // Null when another kind of screen is on top, so a test asserts it to prove that the report
    // really opened.
    static MyLearningReportController *topReport(NavigationController *navigation)
    {
        return qobject_cast<MyLearningReportController *>(navigation->topViewController());
    }
};

} // namespace

// Walks the tree through opening, nesting, closing and reopening. The row counts follow from the
// sample data, and the request counts show when employees are fetched and when the kept ones are
// used.
TEST_F(ReportScreens, StudentTreeOpensOneDepartmentPerLevelWithStaffFirst)
{
    Stage stage;
    auto *selector = StudentSelectorController::loadFromSB();
    auto *navigation = new NavigationController(selector);
    stage.setRoot(navigation);
    stage.settle();
    StudentTreeController *treeScreen = selector->treeController();
    TZTreeView *tree = treeScreen->treeView();

    // The search bar has the keyboard as the screen opens, and the first tap on a row, where
    // the window has it, opens the row.
    EXPECT_TRUE(selector->sbName()->isFirstResponder());
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 1; }));
    EXPECT_EQ(rows(tree), QStringList{QStringLiteral("华信集团")});
    stage.settle();
    // Counted before the tap, so that the check below sees only the request this tap causes.
    const int staffAsked = receivedTraining(staffPath);
    TableViewCell *root = rowCell(tree->tableView(), 0);
    ASSERT_TRUE(OnWindow::shown(root));
    // Taps a point of the window instead of handing the click to the cell, so a mask lying over
    // the row would catch it and the row would stay closed.
    UiTest::clickOnScreen(OnWindow::areaOf(root).center());
    // The departments show at once; the organisation's own staff (nobody) are asked.
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 7 && receivedTraining(staffPath) == staffAsked + 1; }));
    // Typing the person started lays the mask over the tree: a tap there ends the typing.
    selector->sbName()->resignFirstResponder();
    // The keyboard is given up first, so that this is a new start of typing whether or not the tap
    // on the row had left it with the search bar.
    selector->sbName()->becomeFirstResponder();
    ASSERT_TRUE(selector->maskController()->underController() == treeScreen);
    UiTest::click(selector->maskController()->view());
    stage.settle();
    EXPECT_FALSE(selector->maskController()->underController());
    EXPECT_FALSE(selector->sbName()->isFirstResponder());
    // The mask took the tap for itself: the root under it was not closed.
    EXPECT_EQ(tree->numberOfRows(), 7);
    stage.settle();
    // The organisation itself has nobody of its own: its departments only.
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("华信集团"), QStringLiteral("总经办"), QStringLiteral("研发中心"),
                                       QStringLiteral("市场部"), QStringLiteral("人力资源部"), QStringLiteral("筹备组"),
                                       QStringLiteral("外派办事处")}));

    // A second level opens inside the first, which stays open.
    tapRow(stage, tree, QStringLiteral("研发中心"));
    // Seven rows, four employees of 研发中心 and its two sub-departments make 13. The four employees
    // of 客户端组 then make 17.
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 13; }));
    tapRow(stage, tree, QStringLiteral("客户端组"));
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 17; })) << rows(tree).join(QLatin1Char('|')).toStdString();
    stage.settle();
    QStringList shown = rows(tree);
    // Skips the organisation and 总经办, and takes seven rows from the opened department on.
    EXPECT_EQ(shown.mid(2, 7), (QStringList{QStringLiteral("研发中心"), QStringLiteral("· 李雷"), QStringLiteral("· 张伟"),
                                            QStringLiteral("· 刘伟"), QStringLiteral("· 陈伟"), QStringLiteral("客户端组"),
                                            QStringLiteral("· 杨伟")}));
    savePicture(QStringLiteral("report_student_tree.png"));

    // A sibling closes the open department; its staff come back without a request.
    const int asked = receivedTraining(staffPath);
    tapRow(stage, tree, QStringLiteral("市场部"));
    // The market has not been opened before, so its employees cost one request.
    ASSERT_TRUE(waitUntil([&] { return receivedTraining(staffPath) == asked + 1; }));
    ASSERT_TRUE(waitUntil([&] { return rows(tree).contains(QStringLiteral("华东区")); }));
    // Closing a department takes the opened levels below it along.
    EXPECT_FALSE(rows(tree).contains(QStringLiteral("客户端组")));
    tapRow(stage, tree, QStringLiteral("研发中心"));
    stage.settle();
    EXPECT_FALSE(rows(tree).contains(QStringLiteral("华东区")));
    EXPECT_TRUE(rows(tree).contains(QStringLiteral("· 张伟")));
    // Still the one request for the market: 研发中心 was filled from the employees it had kept.
    EXPECT_EQ(receivedTraining(staffPath), asked + 1);
    // The arrow follows the open flag.
    auto *open = qobject_cast<DepartmentCell *>(rowCell(tree->tableView(), int(rows(tree).indexOf(QStringLiteral("研发中心")))));
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->expended());
    // As drawn: a closed department's arrow is the open one's turned a quarter anticlockwise.
    auto *closed = qobject_cast<DepartmentCell *>(rowCell(tree->tableView(), int(rows(tree).indexOf(QStringLiteral("市场部")))));
    ASSERT_TRUE(closed);
    EXPECT_FALSE(closed->expended());
    EXPECT_TRUE(OnWindow::shown(open) && OnWindow::shown(closed));
    // Both pictures are brought to the same format, so that the pixels compare like with like.
    const QImage openArrow = open->vIndicator()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage closedArrow = closed->vIndicator()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Adds up the grey differences pixel by pixel, so 0 means alike. Only the area common to both
    // pictures is compared, because a quarter turn swaps width and height: 20 by 12 becomes 12 by
    // 20, which leaves 12 by 12.
    const auto difference = [](const QImage &a, const QImage &b) {
        double sum = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
        return sum;
    };
    const QImage turned = openArrow.transformed(QTransform().rotate(-90));
    EXPECT_GT(difference(openArrow, closedArrow), 0.0) << "open and closed look alike";
    // A turned picture need not match the drawn one to the pixel, so it only has to come much
    // closer: if the unturned arrow differs by 4000, the turned one must stay below 1000.
    EXPECT_LT(difference(turned, closedArrow), difference(openArrow, closedArrow) / 4);

    // An empty staff answer opens onto nothing and is not asked again.
    tapRow(stage, tree, QStringLiteral("筹备组"));
    // The employees of 市场部 were the first request after the count was taken, these are the second.
    ASSERT_TRUE(waitUntil([&] { return receivedTraining(staffPath) == asked + 2; }));
    tapRow(stage, tree, QStringLiteral("筹备组"));
    // The second tap closed the department and this third one opens it again. An empty answer
    // counts as an answer, so nothing more is sent.
    tapRow(stage, tree, QStringLiteral("筹备组"));
    EXPECT_EQ(receivedTraining(staffPath), asked + 2);

    // A staff row opens the learner's report with the post as position.
    tapRow(stage, tree, QStringLiteral("总经办"));
    ASSERT_TRUE(waitUntil([&] { return rows(tree).contains(QStringLiteral("· 李伟")); }));
    tapRow(stage, tree, QStringLiteral("· 李伟"));
    MyLearningReportController *report = topReport(navigation);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->staffId(), 2002);
    EXPECT_EQ(report->staffName(), QStringLiteral("李伟"));
    EXPECT_EQ(report->positionName(), QStringLiteral("经理"));
}

// Uses the latest login screen, whose root has no employees of its own. The tree therefore looks
// the same after a failure and after a success, and only the request count tells them apart.
TEST_F(ReportScreens, AFailedStaffFetchIsSilentAndAskedAtTheNextOpening)
{
    Stage stage;
    auto *screen = new RecentLoginTimeController;
    auto *navigation = new NavigationController(screen);
    stage.setRoot(navigation);
    stage.settle();
    TZTreeView *tree = screen->treeView();
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 1; }));
    CourseDevData::of(server()).setFault(staffLoginPath, CourseDevData::FaultKind::ServerError);
    // Taken before the failure, since the number of error boxes runs on across tests.
    const int boxes = VXProgressHUD::errorBoxCount();
    tapRow(stage, tree, QStringLiteral("华信集团"));
    ASSERT_TRUE(waitUntil([&] { return receivedTraining(staffLoginPath) == 1; }));
    stage.settle();
    // The departments come from the tree already loaded, so they open even though the request for
    // the employees failed.
    EXPECT_EQ(rows(tree).size(), 7);
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), boxes);
    CourseDevData::of(server()).clearFaults();
    tapRow(stage, tree, QStringLiteral("华信集团"));
    // The tap before this one closed the root; this one opens it. Only an opening asks, and it
    // does so again because the failure left nothing kept.
    tapRow(stage, tree, QStringLiteral("华信集团"));
    ASSERT_TRUE(waitUntil([&] { return receivedTraining(staffLoginPath) == 2; }));
    stage.settle();
    EXPECT_EQ(tree->numberOfRows(), 7);
}

TEST_F(ReportScreens, LatestLoginRowsShowTheTimeOrNeverInRed)
{
    Stage stage;
    auto *screen = new RecentLoginTimeController;
    auto *navigation = new NavigationController(screen);
    stage.setRoot(navigation);
    stage.settle();
    EXPECT_EQ(screen->title(), QStringLiteral("最近登录时间查询"));
    TZTreeView *tree = screen->treeView();
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 1; }));
    tapRow(stage, tree, QStringLiteral("华信集团"));
    // Needs no wait before it: the sub-departments appear as soon as the root opens, without
    // waiting for its employees.
    tapRow(stage, tree, QStringLiteral("研发中心"));
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 13; }));
    tapRow(stage, tree, QStringLiteral("客户端组"));
    ASSERT_TRUE(waitUntil([&] { return tree->numberOfRows() == 17; }));
    stage.settle();
    // Read once and used for all lookups below. Scrolling to a cell does not change the order of
    // the rows, so the indexes stay good.
    const QStringList shown = rows(tree);
    // Employees first, in answer order, then the sub-departments.
    EXPECT_EQ(shown.mid(4, 4), (QStringList{QStringLiteral("· 张伟"), QStringLiteral("· 刘伟"), QStringLiteral("· 陈伟"),
                                            QStringLiteral("客户端组")}));
    // The open sub-department's four staff, then its sibling.
    EXPECT_EQ(shown.indexOf(QStringLiteral("服务端组")), shown.indexOf(QStringLiteral("客户端组")) + 5);
    auto *logged = qobject_cast<StaffLoginCell *>(rowCell(tree->tableView(), int(shown.indexOf(QStringLiteral("· 刘伟")))));
    ASSERT_TRUE(logged);
    // The time itself depends on when the test runs, so only its form is checked: date, hour and
    // minute, without seconds.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$")).match(logged->lblLoginTime()->text()).hasMatch())
        << logged->lblLoginTime()->text().toStdString();
    EXPECT_EQ(logged->lblLoginTime()->textColor(), QColor(0x5a, 0xac, 0x18));
    EXPECT_EQ(logged->lblLoginTime()->font().pixelSize(), 12);
    auto *never = qobject_cast<StaffLoginCell *>(rowCell(tree->tableView(), int(shown.indexOf(QStringLiteral("· 周伟")))));
    ASSERT_TRUE(never);
    EXPECT_EQ(never->lblLoginTime()->text(), QStringLiteral("未登录"));
    EXPECT_EQ(never->lblLoginTime()->textColor(), QColor(0xfc, 0x3e, 0x39));
    // The two kinds of row differ in size as well as colour: 15 pixels for the words here, 12 for
    // a time.
    EXPECT_EQ(never->lblLoginTime()->font().pixelSize(), 15);
    EXPECT_EQ(tree->tableView()->rectForRow(IndexPath::forRow(int(shown.indexOf(QStringLiteral("· 刘伟"))), 0)).height(), 65);
    savePicture(QStringLiteral("report_latest_login.png"));

    // A tap on an employee changes nothing.
    tapRow(stage, tree, QStringLiteral("· 刘伟"));
    // One controller on the stack means that no report was opened, unlike in the student tree.
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_EQ(tree->numberOfRows(), 17);
}

TEST_F(ReportScreens, SearchSendsWhatIsTypedAndOpensTheReport)
{
    Stage stage;
    auto *search = StudentSearchController::loadFromSB();
    auto *navigation = new NavigationController(search);
    stage.setRoot(navigation);
    stage.settle();
    const QString path = QStringLiteral("departmentTree/searchStaffVo");
    // Opened without a name: nothing sent until the search button.
    EXPECT_EQ(receivedTraining(path), 0);
    // An empty name is a valid search and brings 50 people.
    search->searchButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return search->resultController()->staffs().size() == 50; }));
    // An absent item and an empty one both read as empty text, so the presence of the name has to
    // be checked by itself.
    EXPECT_TRUE(lastTrainingQuery(path).hasQueryItem(QStringLiteral("staff_name")));
    EXPECT_EQ(lastTrainingQuery(path).queryItemValue(QStringLiteral("staff_name")), QString());

    search->sbName()->setText(QStringLiteral("伟"));
    search->searchButtonClicked();
    // The list goes from 50 to 11, so the new answer has replaced the old people and was not added
    // to them.
    ASSERT_TRUE(waitUntil([&] { return search->resultController()->staffs().size() == 11; }));
    TableView *table = search->resultController()->tableView();
    auto *cell = qobject_cast<StudentCell *>(rowCell(table, 1));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->lblName()->text(), QStringLiteral("李伟"));
    EXPECT_EQ(cell->lblPost()->text(), QStringLiteral("经理"));
    // 李伟 has no avatar address.
    EXPECT_TRUE(cell->cellModel()->headerUrl.isEmpty());
    // The tapped person's id and post travel to the report, as they do from the tree.
    UiTest::click(cell);
    stage.settle();
    MyLearningReportController *report = topReport(navigation);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->staffId(), 2002);
    EXPECT_EQ(report->positionName(), QStringLiteral("经理"));

    // The selector's search button carries its text to a new search screen.
    auto *selector = StudentSelectorController::loadFromSB();
    navigation->pushViewController(selector, false);
    stage.settle();
    selector->sbName()->setText(QStringLiteral("王"));
    selector->searchButtonClicked();
    stage.settle();
    auto *opened = qobject_cast<StudentSearchController *>(navigation->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->sbName()->text(), QStringLiteral("王"));
    // The search button of this screen is not pressed: a screen that opens with a name searches at
    // once.
    ASSERT_TRUE(waitUntil([&] { return opened->resultController()->staffs().size() == 8; }));
    // Leaving for the search also takes the mask off the selector's tree.
    EXPECT_FALSE(selector->maskController()->underController());
}

// Checks the learner's report twice, before and after the answer, reading the rows through
// rowTexts so that they need not be in view.
TEST_F(ReportScreens, LearnersReportRows)
{
    Stage stage;
    auto *report = MyLearningReportController::loadFromSB();
    report->setStaffId(2002);
    report->setStaffName(QStringLiteral("李伟"));
    report->setPositionName(QStringLiteral("经理"));
    // Holds the answer back, so that the rows can be read while there are no figures yet.
    CourseDevData::of(server()).setFault(QStringLiteral("report/get/userStudyStatics"), CourseDevData::FaultKind::Delay, 300);
    auto *navigation = new NavigationController(report);
    stage.setRoot(navigation);
    stage.settle();
    // Before the answer: the placeholders.
    ASSERT_FALSE(report->studyStatics());
    // The courses have a section of their own, which appears only when the answer brings some.
    EXPECT_EQ(report->tableView()->numberOfSections(), 1);
    // One text for each row of the first section. A missing login time and the two online times
    // have words of their own, the other figures stay blank.
    const QStringList placeholders{QStringLiteral("未登录"), QString(), QString(), QStringLiteral("0分钟"),
                                   QStringLiteral("0分钟"), QString(), QString()};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(report->rowTexts(0, row).second, placeholders.at(row)) << row;
    // Given a longer limit because the answer is delayed on purpose.
    ASSERT_TRUE(waitUntil([&] { return bool(report->studyStatics()); }, 8000));
    stage.settle();

    struct Row
    {
        int section;
        int row;
        const char *title;
        const char *content;
    };
    // The first row of section 1 is the completion rate, so course n stands in row n. The average
    // of logins drops its closing zero, 1.5, while the average of minutes keeps two decimals,
    // 12.50.
    const Row expected[] = {
        {0, 1, "总登录次数", "41"},
        {0, 2, "日平均登录次数", "1.5"},
        {0, 3, "总在线时长", "1251分钟"},
        {0, 4, "日平均在线时长", "12.50分钟"},
        {0, 5, "等级", "2"},
        {0, 6, "学分", "19"},
        {1, 0, "学习完成率", "51%"},
        {1, 1, "高效沟通技巧", "在学"},
        {1, 2, "客户服务礼仪", "已学"},
        {1, 4, "产品知识培训", "未学"},
        {1, 5, "情绪管理与压力调节", "未学"},
    };
    // 李伟 logged in a day and seven hours ago.
    EXPECT_EQ(report->rowTexts(0, 0).second, SampleCalendar::ago(31 * 3600).toString(QStringLiteral("yyyy-MM-dd")));
    // The latest login is not in the table of expected rows, as its date moves with the day of the
    // run.
    for (const Row &row : expected) {
        const auto [title, content] = report->rowTexts(row.section, row.row);
        EXPECT_EQ(title, QString::fromUtf8(row.title)) << row.section << "," << row.row;
        EXPECT_EQ(content, QString::fromUtf8(row.content)) << row.section << "," << row.row;
    }
    TableView *table = report->tableView();
    table->layoutIfNeeded();
    // Asserted before the second section is read, because it exists only with courses.
    ASSERT_EQ(table->numberOfSections(), 2);
    // The completion rate and five courses.
    EXPECT_EQ(table->numberOfRows(1), 6);
    auto *header = table->headerViewForSection(0);
    ASSERT_TRUE(header);
    // Name and post are joined by two spaces.
    EXPECT_EQ(header->accessibilityLabel(), QStringLiteral("李伟  经理"));
    // A course's row is one line high; the last figure row has no line.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(2, 1)).height(), 44);
    // Row 6 closes the seven figures of the first section.
    auto *last = qobject_cast<MyLearningReportCell *>(table->cellForRow(IndexPath::forRow(6, 0)));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->vLine()->isHidden());
    savePicture(QStringLiteral("report_learner.png"));
}

TEST_F(ReportScreens, LearnerWithoutCoursesAndWholeAverages)
{
    Stage stage;
    auto *report = MyLearningReportController::loadFromSB();
    // Staff 2004 has no courses: no second section, so no completion rate either.
    report->setStaffId(2004);
    stage.setRoot(new NavigationController(report));
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return bool(report->studyStatics()); }));
    // The answer is there, yet the section count stays at one: it depends on the courses and not
    // on the answer alone.
    EXPECT_EQ(report->tableView()->numberOfSections(), 1);
    EXPECT_EQ(report->rowTexts(0, 2).second, QStringLiteral("1.5"));
    // Staff 2009 never logged in; 4 ÷ 3 logins a day shows two decimals, no online time "0分钟".
    auto *other = MyLearningReportController::loadFromSB();
    other->setStaffId(2009);
    // A new root takes the place of the first report, so both learners can be checked on one
    // stage.
    stage.setRoot(new NavigationController(other));
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return bool(other->studyStatics()); }));
    EXPECT_EQ(other->rowTexts(0, 0).second, QStringLiteral("未登录"));
    // 4 ÷ 3 is 1.333…, cut to two decimals, while the 1.5 above shows just one.
    EXPECT_EQ(other->rowTexts(0, 2).second, QStringLiteral("1.33"));
    EXPECT_EQ(other->rowTexts(0, 4).second, QStringLiteral("0分钟"));
}

// Follows the month label from step to step. The label changes with the answer, so waiting for its
// text is waiting for the figures.
TEST_F(ReportScreens, MonthlyReportStepsByTheServersMonths)
{
    Stage stage;
    auto *monthly = MonthlyReportController::loadFromSB();
    stage.setRoot(new NavigationController(monthly));
    stage.settle();
    EXPECT_EQ(monthly->title(), QStringLiteral("查看学习情况详情"));
    const QDate today = QDate::currentDate();
    // The label is empty until the first answer, which makes its text the sign that the figures
    // are there.
    ASSERT_TRUE(waitUntil([&] { return !monthly->lblMonth()->text().isEmpty(); }));
    EXPECT_EQ(monthly->lblMonth()->text(), today.toString(QStringLiteral("yyyy年MM月")));
    EXPECT_EQ(monthly->lblTitle()->text(), QStringLiteral("华信集团学习情况详情"));
    // The current month has no later one, so the way forward is closed while the way back is open.
    EXPECT_FALSE(monthly->btnNextMonth()->isEnabled());
    EXPECT_TRUE(monthly->btnPreMonth()->isEnabled());
    EXPECT_EQ(monthly->tablView()->numberOfRows(0), 5);
    auto *cell = qobject_cast<MonthlyReportCell *>(rowCell(monthly->tablView(), 2));
    ASSERT_TRUE(cell);
    // The value joins the score and the unit with a space.
    EXPECT_EQ(cell->lblValue()->text(), QStringLiteral("85 %"));

    // From the 31st: the month after, then two back, each asked from the month's first day.
    monthly->setCurrentDate(QDateTime(QDate(2016, 3, 31), QTime(10, 0)));
    // The button is still disabled from the current month, so this click does nothing. The step is
    // made by the direct call after it; had both counted, the month would be May.
    UiTest::click(monthly->btnNextMonth());
    monthly->actionForwardMonth();
    ASSERT_TRUE(waitUntil([&] { return monthly->lblMonth()->text() == QStringLiteral("2016年04月"); }));
    // The step starts from the first of the month and keeps the time of day. Going one month on
    // from 31 March itself would end on 30 April, as April has no 31st.
    EXPECT_EQ(monthly->currentDate(), QDateTime(QDate(2016, 4, 1), QTime(10, 0)));
    // Two quick steps: only the month asked last is shown, whichever answer comes last.
    UiTest::click(monthly->btnPreMonth());
    // Sent without waiting for March: April goes back to March and then to February, and a late
    // answer for March must not replace February.
    UiTest::click(monthly->btnPreMonth());
    // February has no figures: an empty table under the title and month.
    ASSERT_TRUE(waitUntil([&] { return monthly->lblMonth()->text() == QStringLiteral("2016年02月"); }));
    EXPECT_EQ(lastTrainingQuery(monthPath).queryItemValue(QStringLiteral("data_time")), QStringLiteral("2016-02"));
    EXPECT_EQ(monthly->tablView()->numberOfRows(0), 0);
    EXPECT_EQ(monthly->lblTitle()->text(), QStringLiteral("华信集团学习情况详情"));
    // The buttons follow what the server says about the neighbouring months, not whether this
    // month has figures.
    EXPECT_TRUE(monthly->btnNextMonth()->isEnabled());

    // The first month: no step back. A failed step keeps what is shown.
    monthly->setCurrentDate(QDateTime(QDate(2015, 8, 31), QTime(10, 0)));
    monthly->actionBackwardMonth();
    ASSERT_TRUE(waitUntil([&] { return monthly->lblMonth()->text() == QStringLiteral("2015年07月"); }));
    // July 2015 is the earliest month the server has.
    EXPECT_FALSE(monthly->btnPreMonth()->isEnabled());
    EXPECT_EQ(monthly->tablView()->numberOfRows(0), 5);
    stage.settle();
    savePicture(QStringLiteral("report_monthly.png"));
    CourseDevData::of(server()).setFault(monthPath, CourseDevData::FaultKind::ServerError);
    const int boxes = VXProgressHUD::errorBoxCount();
    monthly->actionForwardMonth();
    // Unlike the employees' request in the trees, a failed month is reported to the user.
    ASSERT_TRUE(waitUntil([&] { return VXProgressHUD::errorBoxCount() > boxes; }));
    EXPECT_EQ(monthly->lblMonth()->text(), QStringLiteral("2015年07月"));
    EXPECT_EQ(monthly->tablView()->numberOfRows(0), 5);
    // The date already stands at August while the screen still shows July: it moves when the month
    // is asked for and is not taken back after a failure.
    EXPECT_EQ(monthly->currentDate().date(), QDate(2015, 8, 1));
}

// Follows the completion list from its hint through paging to both ways of choosing a department.
// The recorder has to be in place before the list opens, because the hint comes at once.
TEST_F(ReportScreens, CompletionListPagesAndPicksDepartments)
{
    auto recorder = std::make_shared<HintRecorder>();
    VXProgressHUD::setBackend(recorder);
    Stage stage;
    auto *list = StudentSelector2Controller::loadFromSB();
    auto *navigation = new NavigationController(list);
    stage.setRoot(navigation);
    stage.settle();
    // The hint shows once per user, without a picture, over the gradient mask.
    EXPECT_EQ(recorder->calls, QStringList{QStringLiteral("image ") + StudentSelector2Controller::hintText});
    // Asserted first, since reading the first element of an empty list is not allowed.
    ASSERT_EQ(recorder->masks.size(), 1);
    EXPECT_EQ(recorder->masks.first(), VXProgressHUD::MaskType::Gradient);

    TableView *table = list->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 25; }));
    stage.settle();
    auto *header = qobject_cast<StudentSelector2HeaderView *>(table->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->lblDepartmentName()->text(), QStringLiteral("华信集团"));
    // The footer is what loads more rows, so it shows as long as a next page may exist.
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    auto *cell = qobject_cast<StudentSelector2Cell *>(rowCell(table, 0));
    ASSERT_TRUE(cell);
    // The organisation lists its two sample users first: 李雷 must learn the six courses of his
    // post and has passed two.
    EXPECT_EQ(cell->lblName()->text(), QStringLiteral("李雷"));
    EXPECT_EQ(cell->lblNeedStudy()->text(), QStringLiteral("6门"));
    EXPECT_EQ(cell->lblHasStudy()->text(), QStringLiteral("2门"));
    savePicture(QStringLiteral("report_completion.png"));

    // 90 employees: three more pages, the last one short.
    for (const int expected : {50, 75, 90}) {
        // Each page has to arrive before the next is asked, because a request starts after the
        // rows held: 25, 50, then 75.
        list->loadMoreData();
        ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == expected; }));
    }
    // The last page brought 15 of the 25 rows asked for, which ends the list.
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));

    UiTest::click(rowCell(table, 1));
    stage.settle();
    MyLearningReportController *report = topReport(navigation);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->staffId(), 15002);
    EXPECT_EQ(report->positionName(), QStringLiteral("经理"));
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // The picker: the root opens with its choose button; the button follows the department
    // opened last and goes back up when it closes; a leaf is chosen by its row.
    table->layoutIfNeeded();
    // Fetched again instead of reusing the earlier pointer, as the table may have made a new
    // header since.
    header = qobject_cast<StudentSelector2HeaderView *>(table->headerViewForSection(0));
    ASSERT_TRUE(header);
    UiTest::click(header->btnSelect());
    stage.settle();
    auto *picker = qobject_cast<DepartmentSelectorController *>(navigation->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->title(), QStringLiteral("选择单位"));
    TZTreeView *tree = picker->treeView();
    // Checked without waiting: the manager already keeps the tree that the list needed, so the
    // picker shows it straight away.
    ASSERT_EQ(rows(tree), QStringList{QStringLiteral("华信集团")});
    // No department is open yet, so there is no row to carry the choose button.
    EXPECT_EQ(picker->currentIndex(), -1);
    // Looks the row up by name at every call, because opening and closing departments moves the
    // rows and their cells.
    auto buttonShownAt = [&](const QString &name) {
        auto *row = qobject_cast<DepartmentCell *>(rowCell(tree->tableView(), int(rows(tree).indexOf(name))));
        return row && row->showView();
    };
    tapRow(stage, tree, QStringLiteral("华信集团"));
    EXPECT_EQ(tree->numberOfRows(), 7);
    EXPECT_EQ(picker->currentIndex(), 0);
    EXPECT_TRUE(buttonShownAt(QStringLiteral("华信集团")));
    tapRow(stage, tree, QStringLiteral("市场部"));
    // The button stands at one department at a time: it leaves the root when the market opens,
    // though the root remains open.
    EXPECT_TRUE(buttonShownAt(QStringLiteral("市场部")));
    EXPECT_FALSE(buttonShownAt(QStringLiteral("华信集团")));
    savePicture(QStringLiteral("report_department_picker.png"));
    tapRow(stage, tree, QStringLiteral("市场部"));
    // Closing the market hands the button back to its parent, the root in row 0.
    EXPECT_EQ(picker->currentIndex(), 0);
    EXPECT_TRUE(buttonShownAt(QStringLiteral("华信集团")));
    tapRow(stage, tree, QStringLiteral("人力资源部"));
    stage.settle();
    // A leaf has nothing to open, so the tap itself chooses it and returns to the list.
    EXPECT_EQ(navigation->topViewController(), list);
    // Waits for the name and the rows together. The list held 90 rows before, so 25 shows that the
    // new department's first page has taken their place.
    ASSERT_TRUE(waitUntil([&] { return list->department() && list->department()->departmentName == QStringLiteral("人力资源部")
                                       && table->numberOfRows(0) == 25; }));
    header = qobject_cast<StudentSelector2HeaderView *>(table->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->lblDepartmentName()->text(), QStringLiteral("人力资源部"));
    // The department has exactly 25 employees, but a full page still leaves room for more, so the
    // footer stays.
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));

    // The choose button picks a department with sub-departments.
    UiTest::click(header->btnSelect());
    stage.settle();
    picker = qobject_cast<DepartmentSelectorController *>(navigation->topViewController());
    ASSERT_TRUE(picker);
    tree = picker->treeView();
    // The new picker starts closed again, so the path to the department has to be opened from the
    // root.
    tapRow(stage, tree, QStringLiteral("华信集团"));
    tapRow(stage, tree, QStringLiteral("研发中心"));
    auto *chooser = qobject_cast<DepartmentCell *>(rowCell(tree->tableView(), int(rows(tree).indexOf(QStringLiteral("研发中心")))));
    ASSERT_TRUE(chooser);
    // Clicks the button inside the cell. A tap on the row would close the open department instead
    // of choosing it.
    UiTest::click(chooser->btnView());
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return list->department()->departmentName == QStringLiteral("研发中心")
                                       && table->numberOfRows(0) == 11; }));
    // Eleven rows are less than a page, so nothing is left to load.
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));

    // Coming back to the list shows no hint again, and the mask type is back once it went.
    EXPECT_EQ(recorder->calls.size(), 1);
    stage.settle(10);
    // Whoever shows the next hint must not inherit the gradient mask.
    EXPECT_NE(VXProgressHUD::maskType(), VXProgressHUD::MaskType::Gradient);
    // The backend is shared by the whole program, so the recorder is taken out for the tests that
    // follow.
    VXProgressHUD::setBackend(nullptr);
}

TEST_F(ReportScreens, AReportFromTheOtherUserNeverShowsTheLastOnesTree)
{
    // Needs no callbacks, as the wait looks at the tree the manager keeps. This makes sure there
    // is a tree that could be shown wrongly later.
    ReportManager::shareReport()->fetchDepartmentTree(nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return bool(ReportManager::shareReport()->deptTree()); }));
    logout(m_user);
    // The picker asks afresh instead of showing the kept tree.
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    // Counted after the second login, so that only the picker's own request is added.
    const int asked = receivedTraining(QStringLiteral("departmentTree/getDepartmentTreeVo"));
    Stage stage;
    auto *picker = new DepartmentSelectorController;
    stage.setRoot(new NavigationController(picker));
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return picker->treeView() && picker->treeView()->numberOfRows() == 1; }));
    // Exactly one more request: the tree on the screen was fetched for the second user and not
    // taken from the first.
    EXPECT_EQ(receivedTraining(QStringLiteral("departmentTree/getDepartmentTreeVo")), asked + 1);
}
