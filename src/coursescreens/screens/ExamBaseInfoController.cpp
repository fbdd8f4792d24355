/*
 * Shows the facts of a course's exam as label and value rows, with a start button beneath. The
 * course must be set before the screen appears, because each appearance rebuilds the row list from
 * the course's exam record and then reloads the table, whose callbacks read only that list. The
 * start button asks a shared, replaceable opener for the exam page and pushes what it returns,
 * which keeps this screen free of any dependency on the exam screens.
 */
#include "coursescreens/screens/ExamBaseInfoController.h"

#include "coursescreens/screens/ExamBaseInfoCell.h"
#include "coursescreens/screens/ExamNumberText.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/list/TableViewHelper.h"

#include <QPointer>

namespace {

// cellForRow reads these same two keys, so they must be changed together.
QVariantMap examInfoRow(const QString &name, const QString &value)
{
    return {{QStringLiteral("kName"), name}, {QStringLiteral("kValue"), value}};
}

// Tells a missing number from a zero: a pass grade of 0 passes this test and gets its row, while
// the counts are tested for zero separately.
bool hasValue(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

} // namespace

// One opener for the whole program, returned by reference so that it can be assigned from outside.
// It starts empty, and assigning a new one affects the screens already open too.
ExamBaseInfoController::ExamScreen &ExamBaseInfoController::examScreen()
{
    static ExamScreen screen;
    return screen;
}

ExamBaseInfoController::ExamBaseInfoController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("考试信息"));
}

ExamBaseInfoController::~ExamBaseInfoController() = default;

void ExamBaseInfoController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(title());
    // Must come before the table first asks for rows, because cellForRow dequeues by this cell
    // class's name.
    TableViewHelper::registerNibForClass<ExamBaseInfoCell>(table);
    auto *header = new View(QRectF(0, 0, 375, 50));
    m_lblExamTitle = new Label(QRectF(15, 12, 345, 26));
    m_lblExamTitle->setFont(Font::boldSystemFont(17));
    header->addSubview(m_lblExamTitle);
    table->setTableHeaderView(header);
    auto *footer = new View(QRectF(0, 0, 375, 80));
    m_btnEnterExam = new Button(QRectF(30, 20, 315, 44));
    m_btnEnterExam->setTitle(QStringLiteral("开始考试"));
    m_btnEnterExam->setTitleColor(Qt::white);
    m_btnEnterExam->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289B62")));
    m_btnEnterExam->setAccessibilityLabel(QStringLiteral("开始考试"));
    QPointer<ExamBaseInfoController> self(this);
    m_btnEnterExam->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionEnterExam();
    });
    footer->addSubview(m_btnEnterExam);
    table->setTableFooterView(footer);
}

void ExamBaseInfoController::viewWillAppear(bool animated)
{
    TableViewController::viewWillAppear(animated);
    // The rows are rebuilt before the reload, since the table takes its row count and texts from
    // them.
    buildRows();
    tableView()->reloadData();
}

void ExamBaseInfoController::buildRows()
{
    // Read afresh each time, so an exam record that arrived or was replaced since the last
    // appearance is picked up.
    m_examBaseInfo = m_course ? m_course->examInfo : nullptr;
    // Cleared before the early return below, so a course without a record shows no rows left from
    // an earlier one.
    m_arrExamInfo.clear();
    const ExamInfoModel::Ptr info = m_examBaseInfo;
    if (m_lblExamTitle)
        m_lblExamTitle->setText(info ? info->exam_title : QString());
    // Without an exam record there is nothing to tell.
    if (!info)
        return;
    // Needs both the record's permission to show the score and a grade to show.
    if (info->is_showscore && hasValue(info->pass_grade))
        m_arrExamInfo.append(examInfoRow(QStringLiteral("通过分数:"),
                                         QStringLiteral("%1分").arg(ExamNumberText::decimalText(info->pass_grade))));
    if (info->is_showduetime && !info->time_limit.isNull())
        m_arrExamInfo.append(examInfoRow(QStringLiteral("考试时间:"), info->time_limit));
    // Added whatever its value, unlike the counts by type that follow.
    m_arrExamInfo.append(examInfoRow(QStringLiteral("题目数量:"),
                                     QStringLiteral("%1题").arg(ExamNumberText::decimalText(info->exercise_count))));
    const QList<std::pair<QString, QVariant>> counts{
        {QStringLiteral("单选题数量:"), info->single_choice_count},
        {QStringLiteral("多选题数量:"), info->multi_choice_count},
        {QStringLiteral("判断题数量:"), info->judgement_count},
        {QStringLiteral("简答题数量:"), info->short_answer_count},
        {QStringLiteral("填空题数量:"), info->completion_count},
    };
    // Types the exam does not use are left out: with 10 single choice questions, 0 multiple choice
    // and no value for the rest, only the single choice row is added. The list above fixes the
    // order of the rows.
    for (const auto &[name, count] : counts) {
        if (hasValue(count) && count.toLongLong() != 0)
            m_arrExamInfo.append(examInfoRow(name, QStringLiteral("%1题").arg(ExamNumberText::decimalText(count))));
    }
}

void ExamBaseInfoController::actionEnterExam()
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    const ExamScreen &open = examScreen();
    // An empty opener, or one that returns null, leaves the learner on this screen.
    if (ViewController *exam = open ? open(m_course) : nullptr)
        navigation->pushViewController(exam, true);
}

int ExamBaseInfoController::numberOfRows(TableView *, int)
{
    return int(m_arrExamInfo.size());
}

TableViewCell *ExamBaseInfoController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<ExamBaseInfoCell *>(
        tableView->dequeueReusableCell(QStringLiteral("ExamBaseInfoCell"), indexPath));
    // An index past the end gives an empty map, and so blank texts, rather than an out-of-range
    // access.
    const QVariantMap row = m_arrExamInfo.value(indexPath.row);
    // If the dequeued cell is not of the expected class the cast gives null, and null is what the
    // table gets.
    if (cell) {
        cell->lblInfoTitle()->setText(row.value(QStringLiteral("kName")).toString());
        cell->lblInfoValue()->setText(row.value(QStringLiteral("kValue")).toString());
        cell->setAccessibilityLabel(cell->lblInfoTitle()->text() + cell->lblInfoValue()->text());
    }
    return cell;
}

std::optional<double> ExamBaseInfoController::heightForRow(TableView *, const IndexPath &)
{
    return ExamBaseInfoCell::kRowHeight;
}
