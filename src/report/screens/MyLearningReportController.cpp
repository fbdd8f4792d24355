/*
 * Shows one staff member's figures as a table of title and content pairs. viewDidLoad() sends the
 * request, keeps the answer in m_studyStatics and reloads; the sections, rows, texts and heights
 * are all worked out from that pointer. The first section has its fixed rows even without an
 * answer, while the second appears only when there are courses and puts a completion rate row
 * ahead of them. numberOfRows(), rowTexts() and heightForRow() share this shift by one and must
 * change together.
 */
#include "report/screens/MyLearningReportController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "report/data/ReportValues.h"
#include "report/screens/MyLearningReportCell.h"
#include "report/screens/MyLearningReportHeader.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <algorithm>

namespace {

const QString learningReportCellIdentifier = QStringLiteral("MyLearningReportCell");
// Equals the number of cases, 0 to 6, in the first section of rowTexts(). A larger value would add
// blank rows, and cellForRow() also uses it to find the section's last row.
constexpr int learningFigureRows = 7;

} // namespace

MyLearningReportController::MyLearningReportController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("学习报告"));
    setHidesBottomBarWhenPushed(true);
}

MyLearningReportController::~MyLearningReportController() = default;

MyLearningReportController *MyLearningReportController::loadFromSB()
{
    return new MyLearningReportController;
}

// The label is made on the first call and returned again by later ones. It is added to the view,
// so the first call needs the view and loads it if necessary.
Label *MyLearningReportController::lblCountHeight()
{
    if (!m_lblCountHeight) {
        m_lblCountHeight = new Label(QRectF(0, 0, MyLearningReportCell::titleWidth, 0));
        view()->addSubview(m_lblCountHeight);
        m_lblCountHeight->setNumberOfLines(0);
        m_lblCountHeight->setLineBreakMode(Label::LineBreakMode::CharWrap);
        m_lblCountHeight->setFont(Font::systemFont(14));
        m_lblCountHeight->setHidden(true);
    }
    return m_lblCountHeight;
}

void MyLearningReportController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    tableView()->setSeparatorStyle(TableView::SeparatorStyle::None);
    tableView()->setBackgroundColor(QColor(235, 235, 241));
    tableView()->setAccessibilityLabel(QStringLiteral("学习报告"));
    QPointer<MyLearningReportController> self(this);
    // m_staffId is read here and not again, so it must be set before the view loads; a later
    // setStaffId() does not change what is shown.
    UserStudyStaticsModel::getUserSturyStaticsWithStaffId(
        m_staffId,
        [self](RequestOperation *, const UserStudyStaticsModel::Ptr &statics) {
            if (!self)
                return;
            self->m_studyStatics = statics;
            self->tableView()->reloadData();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // Uses nothing of the controller, so it needs no check that the screen still exists.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
    // cellForRow() casts the dequeued cell without a check, so the class registered under this
    // identifier has to be MyLearningReportCell.
    tableView()->registerNib(TableView::nibOfClass<MyLearningReportCell>(), learningReportCellIdentifier);
}

// Works with or without an answer: the first section then falls back to an empty text, a zero or
// 未登录. A section or row outside the table gives two empty strings.
std::pair<QString, QString> MyLearningReportController::rowTexts(int section, int row) const
{
    const UserStudyStaticsModel *statics = m_studyStatics.get();
    if (section == 0) {
        switch (row) {
        case 0:
            // A missing answer and an invalid login time both read 未登录.
            return {QStringLiteral("最近登录"), statics && statics->recently_login_time.isValid()
                                                     ? statics->recently_login_time.toString(QStringLiteral("yyyy-MM-dd"))
                                                     : QStringLiteral("未登录")};
        case 1:
            return {QStringLiteral("总登录次数"), statics ? ReportValues::plainNumberText(statics->total_login_count) : QString()};
        case 2: {
            if (!statics)
                return {QStringLiteral("日平均登录次数"), QString()};
            // A text shorter than six characters is shown as it is, a longer one is cut to two
            // decimals. So 1.25 stays, while a text such as 0.333333, with eight characters,
            // becomes 0.33.
            const QString text = ReportValues::plainNumberText(statics->daily_login_count);
            return {QStringLiteral("日平均登录次数"),
                    text.size() < 6 ? text : QString::asprintf("%.2f", statics->daily_login_count)};
        }
        case 3:
            // The cast drops any fraction, so 90.7 would show as 90分钟.
            return {QStringLiteral("总在线时长"),
                    QStringLiteral("%1分钟").arg(statics ? qint64(statics->total_login_time) : 0)};
        case 4:
            // Zero or less reads 0分钟 without decimals; a positive value has two, so 12.5 becomes
            // 12.50分钟.
            return {QStringLiteral("日平均在线时长"), statics && statics->daily_login_time > 0
                                                         ? QString::asprintf("%.2f", statics->daily_login_time) + QStringLiteral("分钟")
                                                         : QStringLiteral("0分钟")};
        case 5:
            return {QStringLiteral("等级"), statics ? ReportValues::plainNumberText(statics->level) : QString()};
        case 6:
            return {QStringLiteral("学分"), statics ? ReportValues::plainNumberText(statics->credit) : QString()};
        default:
            return {};
        }
    }
    if (section != 1 || !statics)
        return {};
    if (row == 0)
        return {QStringLiteral("学习完成率"), ReportValues::plainNumberText(statics->study_finish_rate) + QStringLiteral("%")};
    // Row 0 is the completion rate, so row 1 is course 0. value() returns a null pointer for an
    // index past the end, which the next test turns into empty texts.
    const CourseStaticsDetailModel::Ptr course = statics->detail.value(row - 1);
    if (!course)
        return {};
    return {course->course_name, course->statusDescription()};
}

// The second section needs at least one course, so without courses the completion rate row is not
// shown either.
int MyLearningReportController::numberOfSections(TableView *)
{
    return m_studyStatics && !m_studyStatics->detail.isEmpty() ? 2 : 1;
}

int MyLearningReportController::numberOfRows(TableView *, int section)
{
    if (section == 0)
        return learningFigureRows;
    // One more than the courses, for the completion rate row: three courses make four rows.
    return m_studyStatics ? int(m_studyStatics->detail.size()) + 1 : 0;
}

TableViewCell *MyLearningReportController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<MyLearningReportCell *>(table->dequeueReusableCell(learningReportCellIdentifier, indexPath));
    const auto [title, content] = rowTexts(indexPath.section, indexPath.row);
    // Set for every row, not just the last of the first section, because a reused cell keeps the
    // line state of the row it showed before.
    cell->hideBottomLine(indexPath.section == 0 && indexPath.row == learningFigureRows - 1);
    cell->setupCellWithTitle(title, content);
    return cell;
}

std::optional<double> MyLearningReportController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // These rows have short fixed titles, so one height does for them. Only course names can wrap
    // and need measuring.
    if (indexPath.section != 1 || indexPath.row == 0 || !m_studyStatics)
        return 44.0;
    const CourseStaticsDetailModel::Ptr course = m_studyStatics->detail.value(indexPath.row - 1);
    // Adds 20 points of room around the measured name, with 44 as the least: a name 17 high gives
    // 37 and so 44, one 40 high gives 60. A null course is measured as an empty text.
    const double height = MyLearningReportCell::titleHeight(course ? course->course_name : QString()) + 20;
    return std::max(44.0, height);
}

std::optional<double> MyLearningReportController::heightForHeader(TableView *, int)
{
    return MyLearningReportHeader::height;
}

View *MyLearningReportController::viewForHeader(TableView *, int section)
{
    auto *header = new MyLearningReportHeader;
    header->setupTitle(section == 0 ? QStringLiteral("%1  %2").arg(m_staffName, m_positionName)
                                    : QStringLiteral("课程学习情况"));
    return header;
}
