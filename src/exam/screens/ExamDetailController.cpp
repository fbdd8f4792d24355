/*
 * Shows one exam's details in three table rows, with a history button and a start button along the
 * bottom. The view is built first, then viewDidLoad makes the measuring cells and requests the
 * detail; the reply fills both the buttons and the table. Until then the table has no rows and the
 * buttons are off. Starting an exam sets a flag that makes the page fetch the detail again when it
 * next appears. The exam id has to be set before the view loads, because loading sends the
 * request.
 */
#include "exam/screens/ExamDetailController.h"

#include "exam/data/ExamManager.h"
#include "exam/screens/ExamDetailDescCell.h"
#include "exam/screens/ExamDetailHeaderCell.h"
#include "exam/screens/ExamDetailInfoCell.h"
#include "exam/screens/ExamHistoryController.h"
#include "exam/screens/ExamStartController.h"
#include "exam/screens/MyExamRankController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/foundation/DateFormat.h"

namespace {

const QString kDetailHeaderId = QStringLiteral("ExamDetailHeaderCell");
const QString kDetailDescId = QStringLiteral("ExamDetailDescCell");
const QString kDetailInfoId = QStringLiteral("ExamDetailInfoCell");
constexpr double kDetailButtonsHeight = 49;

} // namespace

ExamDetailController::ExamDetailController(QObject *parent)
    : ViewController(parent)
{
}

ExamDetailController::~ExamDetailController()
{
    // These cells only measure heights and are not put into the table, so they are freed here.
    // They are still null if the view was never loaded, which delete accepts.
    delete m_headerCell;
    delete m_descCell;
    delete m_infoCell;
}

// Decides whether the exam can be started and what the button says; the first obstacle found gives
// the title, so a closed exam with no attempts left reads "考试已截止". At exactly the opening or
// closing time the exam is open.
ExamDetailController::StartState ExamDetailController::startStateOf(const ExamModel &exam, const QDateTime &now)
{
    // A time that cannot be read blocks nothing.
    if (exam.beginTime.isValid() && exam.beginTime > now)
        return {false, QStringLiteral("考试未开始")};
    if (exam.endTime.isValid() && exam.endTime < now)
        return {false, QStringLiteral("考试已截止")};
    // An examCount of 0 or less sets no limit, so restCount counts only when examCount is
    // positive.
    if (exam.examCount > 0 && exam.restCount <= 0)
        return {false, QStringLiteral("尝试次数已用尽")};
    QString title = exam.examStatus == 1 ? QStringLiteral("挑战更高") : QStringLiteral("开始考试");
    // With examCount 3 and restCount 2 a first try reads "开始考试（剩余2次尝试）"; with examCount 0 the
    // bracket is left out.
    if (exam.examCount >= 1)
        title += QStringLiteral("（剩余%1次尝试）").arg(exam.restCount);
    return {true, title};
}

void ExamDetailController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    // 603 - 49 leaves 554 for the table, so it ends where the buttons begin.
    m_tableView = new TableView(QRectF(0, 0, 375, 603 - kDetailButtonsHeight));
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tableView->setAccessibilityLabel(QStringLiteral("考试详情"));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->registerNib(TableView::nibOfClass<ExamDetailHeaderCell>(), kDetailHeaderId);
    m_tableView->registerNib(TableView::nibOfClass<ExamDetailDescCell>(), kDetailDescId);
    m_tableView->registerNib(TableView::nibOfClass<ExamDetailInfoCell>(), kDetailInfoId);
    root->addSubview(m_tableView);

    // The two buttons share the bottom edge half and half.
    m_btnHistory = new Button(QRectF(0, 603 - kDetailButtonsHeight, 187.5, kDetailButtonsHeight));
    // The flexible top margin keeps the button at the bottom edge. Width and right margin both
    // stretch, so extra width is divided between this button and the half beside it; the start
    // button mirrors this on its left.
    m_btnHistory->setAutoresizingMask(View::FlexibleTopMargin | View::FlexibleWidth | View::FlexibleRightMargin);
    m_btnHistory->setTitle(QStringLiteral("答卷回顾"));
    m_btnHistory->setAccessibilityLabel(QStringLiteral("答卷回顾"));
    m_btnHistory->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    m_btnHistory->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    m_btnHistory->setBorderWidth(1);
    m_btnStart = new Button(QRectF(187.5, 603 - kDetailButtonsHeight, 187.5, kDetailButtonsHeight));
    m_btnStart->setAutoresizingMask(View::FlexibleTopMargin | View::FlexibleWidth | View::FlexibleLeftMargin);
    m_btnStart->setTitleColor(Qt::white);
    m_btnStart->setAccessibilityLabel(QStringLiteral("开始考试"));
    for (Button *button : {m_btnHistory.data(), m_btnStart.data()}) {
        button->titleLabel()->setFont(Font::systemFont(16));
        // Both stay off until refreshBottomUI has a loaded exam to judge by.
        button->setEnabled(false);
        root->addSubview(button);
    }
    QPointer<ExamDetailController> self(this);
    m_btnHistory->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->examHistory();
    });
    m_btnStart->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->startExam();
    });
    setView(root);
}

void ExamDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // This method loads the data itself, so the first viewWillAppear must not load it again.
    m_needRefresh = false;
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("考试详情"));
    QPointer<ExamDetailController> self(this);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("排行榜"), BarButtonItem::Style::Plain, this,
                                                              [self](BarButtonItem *) {
                                                                  if (self)
                                                                      self->rank();
                                                              }));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setEstimatedRowHeight(100);
    m_descRows = foldedDescRows;
    // The three cells are made straight from the nib factories, apart from the table's own, and
    // serve heightForRow. They have to exist before loadData, whose reply reloads the table and so
    // asks for heights.
    m_headerCell = static_cast<ExamDetailHeaderCell *>(TableView::nibOfClass<ExamDetailHeaderCell>()());
    m_descCell = static_cast<ExamDetailDescCell *>(TableView::nibOfClass<ExamDetailDescCell>()());
    m_infoCell = static_cast<ExamDetailInfoCell *>(TableView::nibOfClass<ExamDetailInfoCell>()());
    loadData();
}

void ExamDetailController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Set by startExam: on the way back the attempts or the result may have changed. Clearing it
    // first gives one reload per start.
    if (m_needRefresh) {
        m_needRefresh = false;
        loadData();
    }
}

void ExamDetailController::loadData()
{
    QPointer<ExamDetailController> self(this);
    // No error callback: the service layer shows the message, and the last detail stays.
    ExamManager::shareInstance()->fetchExamDetail(
        m_examId,
        [self](RequestOperation *, const ExamModel::Ptr &exam) {
            // The reply may come after the page is gone; a reply without an exam leaves the shown
            // one as it is.
            if (!self || !exam)
                return;
            self->m_exam = exam;
            self->refreshBottomUI();
            self->m_tableView->reloadData();
        },
        nullptr);
}

void ExamDetailController::refreshBottomUI()
{
    if (!m_exam || !m_btnHistory || !m_btnStart)
        return;
    const bool history = m_exam->hasHistory;
    m_btnHistory->setEnabled(history);
    m_btnHistory->setBackgroundColor(AppColor::colorWithHexString(history ? QStringLiteral("#ffffff")
                                                                           : QStringLiteral("#e3e3e3")));
    // Judged by the clock at the moment the detail arrives.
    const StartState state = startStateOf(*m_exam, DateFormat::now());
    m_btnStart->setTitle(state.title, Control::Normal);
    m_btnStart->setAccessibilityLabel(state.title);
    cssOfBtnStart(state.enabled);
}

void ExamDetailController::cssOfBtnStart(bool enabled)
{
    m_btnStart->setEnabled(enabled);
    m_btnStart->setBackgroundColor(AppColor::colorWithHexString(enabled ? QStringLiteral("#289b62")
                                                                        : QStringLiteral("#e3e3e3")));
}

// Takes over the screen: without a navigation controller it is deleted here, so a caller must not
// touch it after false.
bool ExamDetailController::pushScreen(ViewController *screen)
{
    NavigationController *navigation = navigationController();
    if (!navigation) {
        delete screen;
        return false;
    }
    navigation->pushViewController(screen, true);
    return true;
}

void ExamDetailController::rank()
{
    auto *ranking = MyExamRankController::loadFromSB();
    // Uses the page's own id, not the loaded exam, so the ranking can be opened before the detail
    // arrives.
    ranking->setExamId(m_examId);
    pushScreen(ranking);
}

void ExamDetailController::examHistory()
{
    auto *history = new ExamHistoryController;
    history->setExamId(m_examId);
    pushScreen(history);
}

void ExamDetailController::startExam()
{
    auto *start = new ExamStartController;
    start->setExamId(m_examId);
    // Only a start screen that was really pushed calls for a refresh on return.
    if (pushScreen(start))
        m_needRefresh = true;
}

void ExamDetailController::showMoreInExamDetailDescCell(ExamDetailDescCell *)
{
    // Replaces the folded row count, and the reload makes both the height and the cell read the
    // new value. Only viewDidLoad sets the folded count, so the text stays unfolded when the
    // detail is fetched again.
    m_descRows = 0;
    m_tableView->reloadRows({IndexPath{0, 1}}, TableView::RowAnimation::None);
}

int ExamDetailController::numberOfRows(TableView *, int)
{
    // With no exam there are no rows, which is what lets cellForRow and heightForRow dereference
    // m_exam without a check.
    return m_exam ? 3 : 0;
}

TableViewCell *ExamDetailController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    switch (indexPath.row) {
    case 0: {
        auto *cell = static_cast<ExamDetailHeaderCell *>(tableView->dequeueReusableCell(kDetailHeaderId, indexPath));
        cell->setModel(ExamDetailHeaderCellModel(*m_exam));
        return cell;
    }
    case 1: {
        auto *cell = static_cast<ExamDetailDescCell *>(tableView->dequeueReusableCell(kDetailDescId, indexPath));
        // Set each time, because a dequeued cell may be a new one; the cell reports "show more"
        // through it.
        cell->setDelegate(this);
        cell->setModel(ExamDetailDescCellModel(*m_exam, m_descRows));
        return cell;
    }
    default: {
        auto *cell = static_cast<ExamDetailInfoCell *>(tableView->dequeueReusableCell(kDetailInfoId, indexPath));
        cell->setModel(ExamDetailInfoCellModel(*m_exam));
        return cell;
    }
    }
}

// Fills the matching measuring cell with the same model that cellForRow uses, then measures it at
// the table's current width. The two methods have to build their models alike, the description
// with the same m_descRows, or a row's height would not fit its contents.
std::optional<double> ExamDetailController::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    const double width = tableView->bounds().width();
    switch (indexPath.row) {
    case 0:
        m_headerCell->setModel(ExamDetailHeaderCellModel(*m_exam));
        return m_headerCell->fittingHeight(width);
    case 1:
        m_descCell->setModel(ExamDetailDescCellModel(*m_exam, m_descRows));
        return m_descCell->fittingHeight(width);
    default:
        m_infoCell->setModel(ExamDetailInfoCellModel(*m_exam));
        return m_infoCell->fittingHeight(width);
    }
}

TableView *ExamDetailController::tableView() const
{
    return m_tableView;
}

// Null before loadView has built the buttons.
Button *ExamDetailController::btnHistory() const
{
    return m_btnHistory;
}

Button *ExamDetailController::btnStart() const
{
    return m_btnStart;
}
