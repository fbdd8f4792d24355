/*
 * Fetches a course's exam ranking whenever the screen is about to appear and shows it as a table
 * under an optional hint. viewWillAppear first judges the hint by the rows already held, then
 * loadRanking asks the course model; a successful answer replaces m_arrExamRanking, reloads the
 * table and judges the hint again. The course has to be set before the screen appears, or no
 * request goes out.
 */
#include "coursescreens/screens/ExamRankingController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserModel.h"
#include "course/data/CourseIds.h"
#include "coursescreens/screens/ExmRankingCell.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/list/TableViewHelper.h"

ExamRankingController::ExamRankingController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("排行榜"));
}

ExamRankingController::~ExamRankingController() = default;

View *ExamRankingController::vRankingHint()
{
    // A hint taken off the table is released with it; a new one stands in.
    if (!m_vRankingHint) {
        m_vRankingHint = new View(QRectF(0, 0, 375, 36));
        m_vRankingHint->setBackgroundColor(QColor(0xff, 0xf8, 0xe6));
        m_lblRankingHint = new Label(QRectF(15, 8, 345, 20));
        m_lblRankingHint->setFont(Font::systemFont(13));
        m_lblRankingHint->setTextColor(QColor(0x99, 0x66, 0x00));
        m_lblRankingHint->setText(QStringLiteral("您暂未进入前十名，继续加油！"));
        m_lblRankingHint->setAccessibilityLabel(m_lblRankingHint->text());
        m_vRankingHint->addSubview(m_lblRankingHint);
    }
    return m_vRankingHint;
}

void ExamRankingController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setAccessibilityLabel(title());
    TableViewHelper::registerNibForClass<ExmRankingCell>(table);
    // The hint goes on at load; the ifTopTen() call in viewWillAppear takes it off again while
    // there are no rows.
    table->setTableHeaderView(vRankingHint());
}

void ExamRankingController::viewWillAppear(bool animated)
{
    TableViewController::viewWillAppear(animated);
    ifTopTen();
    loadRanking();
}

void ExamRankingController::loadRanking()
{
    if (!m_course)
        return;
    // Each load takes a new number and an answer with an older one is dropped. If the screen
    // appears twice in a row, answer 1 finds the counter at 2 and cannot overwrite the newer rows.
    const quint64 generation = ++m_loadGeneration;
    QPointer<ExamRankingController> self(this);
    m_course->fetchExamRankOnSuc(
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || generation != self->m_loadGeneration || !self->isViewLoaded())
                return;
            self->m_arrExamRanking = answer.listOf<ExamRankModel>();
            TableView *table = self->tableView();
            table->reloadData();
            self->ifTopTen();
            TableViewHelper::showIfNoDataWithMsg(table, QStringLiteral("暂无排行榜信息"));
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // A failed load leaves the earlier rows in place; only the newest request may report
            // its error.
            if (!self || generation != self->m_loadGeneration)
                return;
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

Label *ExamRankingController::lblRankingHint() const
{
    return m_lblRankingHint;
}

bool ExamRankingController::ifTopTen()
{
    const UserModel::Ptr user = UserModel::currentUser();
    bool mine = false;
    for (const ExamRankModel::Ptr &row : std::as_const(m_arrExamRanking)) {
        // The ids are compared as integers. The has_value() test matters because two empty
        // optionals compare equal, so without it two unreadable ids would pass for a match.
        if (row && user && CourseIds::integerValue(row->staff_id).has_value()
            && CourseIds::integerValue(row->staff_id) == CourseIds::integerValue(user->staff_id))
            mine = true;
    }
    // Before the view is loaded only the answer is worked out, and the table is not touched.
    if (!isViewLoaded())
        return mine;
    TableView *table = tableView();
    if (m_arrExamRanking.isEmpty() || mine) {
        if (table->tableHeaderView())
            table->setTableHeaderView(nullptr);
    } else if (table->tableHeaderView() != vRankingHint()) {
        table->setTableHeaderView(vRankingHint());
    }
    return mine;
}

int ExamRankingController::numberOfRows(TableView *, int)
{
    return int(m_arrExamRanking.size());
}

TableViewCell *ExamRankingController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<ExmRankingCell *>(tableView->dequeueReusableCell(QStringLiteral("ExmRankingCell"), indexPath));
    if (cell) {
        // value() gives a null model for a row out of range, which the cell ignores. Row 0 is
        // place 1.
        cell->configWithExamRankModel(m_arrExamRanking.value(indexPath.row));
        cell->setRanking(indexPath.row + 1);
    }
    return cell;
}

std::optional<double> ExamRankingController::heightForRow(TableView *, const IndexPath &)
{
    return ExmRankingCell::kRowHeight;
}
