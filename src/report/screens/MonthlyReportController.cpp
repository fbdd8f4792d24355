/*
 * Builds a month bar above a table and fills both from one request per month. The step buttons
 * move m_currentDate to a neighbouring month and call loadData(), whose answer rewrites the rows,
 * the title, the month text and the buttons' enabled state together. m_generation ties each answer
 * to its request, so that a late one can be recognised and dropped. The widgets and the model are
 * created in viewDidLoad(); the widget getters therefore go through view() first, and the methods
 * that change rows test their pointers.
 */
#include "report/screens/MonthlyReportController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "report/data/DateCalendar.h"
#include "report/data/DeptStudyStaticsModel.h"
#include "report/data/ReportManager.h"
#include "report/screens/DeptStudyStaticsDataCellObject.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"

MonthlyReportController::MonthlyReportController(QObject *parent)
    : ViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

MonthlyReportController::~MonthlyReportController() = default;

MonthlyReportController *MonthlyReportController::loadFromSB()
{
    return new MonthlyReportController;
}

// Calling view() first makes sure the view is loaded and viewDidLoad() has created the table;
// without it a caller asking before the screen is shown would get null. The other widget getters
// work the same way.
TableView *MonthlyReportController::tablView()
{
    view();
    return m_tablView;
}

Label *MonthlyReportController::lblTitle()
{
    view();
    return m_lblTitle;
}

Label *MonthlyReportController::lblMonth()
{
    view();
    return m_lblMonth;
}

Button *MonthlyReportController::btnPreMonth()
{
    view();
    return m_btnPreMonth;
}

Button *MonthlyReportController::btnNextMonth()
{
    view();
    return m_btnNextMonth;
}

// Does not load the view, unlike the widget getters, so it is null until viewDidLoad() has run.
KWMutableTableViewModel *MonthlyReportController::model() const
{
    return m_model;
}

ReportManager *MonthlyReportController::reportMgr() const
{
    return ReportManager::shareReport();
}

void MonthlyReportController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("查看学习情况详情"));
    View *root = view();
    const QRectF bounds = root->bounds();
    root->setBackgroundColor(QColor(235, 235, 241));

    auto *header = new View(QRectF(0, 0, bounds.width(), 90));
    header->setBackgroundColor(Qt::white);
    header->setAutoresizingMask(View::FlexibleWidth);
    m_lblTitle = new Label(QRectF(15, 10, bounds.width() - 30, 30));
    m_lblTitle->setFont(Font::boldSystemFont(17));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblTitle->setTextAlignment(Qt::AlignCenter);
    m_lblTitle->setAutoresizingMask(View::FlexibleWidth);
    m_btnPreMonth = new Button(QRectF(15, 48, 80, 32));
    m_btnPreMonth->setTitle(QStringLiteral("上个月"));
    m_btnPreMonth->setAccessibilityLabel(QStringLiteral("上个月"));
    m_btnPreMonth->setImage(Image::named(QStringLiteral("report_month_previous")));
    m_btnPreMonth->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnPreMonth->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#c8c8c8")), Control::Disabled);
    // Both step buttons start disabled, because only an answer's last_month_exist and
    // next_month_exist tell whether there is a month to go to.
    m_btnPreMonth->setEnabled(false);
    m_btnPreMonth->addTarget(this, Control::TouchUpInside, [this](Control *) { actionBackwardMonth(); });
    m_lblMonth = new Label(QRectF(100, 48, bounds.width() - 200, 32));
    m_lblMonth->setFont(Font::systemFont(16));
    m_lblMonth->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblMonth->setTextAlignment(Qt::AlignCenter);
    m_lblMonth->setAutoresizingMask(View::FlexibleWidth);
    m_btnNextMonth = new Button(QRectF(bounds.width() - 95, 48, 80, 32));
    m_btnNextMonth->setTitle(QStringLiteral("下个月"));
    m_btnNextMonth->setAccessibilityLabel(QStringLiteral("下个月"));
    m_btnNextMonth->setImage(Image::named(QStringLiteral("report_month_next")));
    m_btnNextMonth->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnNextMonth->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#c8c8c8")), Control::Disabled);
    m_btnNextMonth->setEnabled(false);
    m_btnNextMonth->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnNextMonth->addTarget(this, Control::TouchUpInside, [this](Control *) { actionForwardMonth(); });
    header->addSubview(m_lblTitle);
    header->addSubview(m_btnPreMonth);
    header->addSubview(m_lblMonth);
    header->addSubview(m_btnNextMonth);
    root->addSubview(header);

    // The header ends at y 90, so starting at 100 leaves a 10 point strip of the grey background.
    // The height gives up the same 100: a view 667 high gets a table of 567.
    m_tablView = new TableView(QRectF(0, 100, bounds.width(), bounds.height() - 100));
    m_tablView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tablView->setAccessibilityLabel(QStringLiteral("学习情况"));
    root->addSubview(m_tablView);

    m_factory = new KWCellFactory(this);
    m_model = new KWMutableTableViewModel(m_factory, this);
    m_tablView->setDataSource(m_model);
    m_tablView->setDelegate(this);
    m_tablView->reloadData();

    // Has to be set before loadData(), which reads it. The first request thus asks for the current
    // month, whatever setCurrentDate() was given before the view loaded.
    m_currentDate = QDateTime::currentDateTime();
    loadData();
}

// Asks for the month of m_currentDate and replaces the whole screen content when the answer comes.
// Each call takes a new generation number, and both callbacks carry a copy of it. If the first
// load is 1 and two quick taps make 2 and 3, the answer carrying 2 no longer equals m_generation
// and is ignored.
void MonthlyReportController::loadData()
{
    QPointer<MonthlyReportController> self(this);
    const quint64 generation = ++m_generation;
    DeptStudyStaticsModel::getDeptStudyStaticsWithDate(
        m_currentDate,
        [self, generation](RequestOperation *, const DeptStudyStaticsModel::Ptr &month) {
            // The controller may be gone by the time the answer arrives, so self is tested before
            // its members. The model is null if loadData() was called before the view loaded, and
            // then there are no labels to fill either.
            if (!self || !self->m_model || generation != self->m_generation)
                return;
            KWMutableTableViewModelKv::removeAllObjs(self->m_model);
            QList<KWCellObjectPtr> rows;
            // Null entries are skipped, so the table can have fewer rows than month->data has
            // entries.
            for (const DeptStudyStaticsDataModel::Ptr &figure : month->data) {
                if (figure)
                    rows.append(std::make_shared<DeptStudyStaticsDataCellObject>(figure));
            }
            self->m_model->addObjectsFromArray(rows);
            self->m_lblTitle->setText(QStringLiteral("%1学习情况详情").arg(month->dept_name));
            // MM keeps the leading zero: an answer for March 2024 reads 2024年03月.
            self->m_lblMonth->setText(QStringLiteral("%1年%2月").arg(month->data_time.toString(QStringLiteral("yyyy")),
                                                                     month->data_time.toString(QStringLiteral("MM"))));
            self->m_btnPreMonth->setEnabled(month->last_month_exist);
            self->m_btnNextMonth->setEnabled(month->next_month_exist);
            // Comes after the model has its new rows, since the table reads them from there.
            self->m_tablView->reloadData();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // A superseded request fails silently. For the current one the old rows stay on
            // screen, and a null error gives an empty message.
            if (self && generation == self->m_generation)
                VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

// Steps from the date last asked for, not from the month on display, so two taps before an answer
// arrives go back two months. actionForwardMonth() does the same in the other direction.
void MonthlyReportController::actionBackwardMonth()
{
    m_currentDate = DateCalendar::firstDayOfThePreviousMonth(m_currentDate);
    loadData();
}

void MonthlyReportController::actionForwardMonth()
{
    m_currentDate = DateCalendar::firstDayOfTheFollowingMonth(m_currentDate);
    loadData();
}

void MonthlyReportController::addDataToModel(const QList<KWCellObjectPtr> &objects)
{
    if (!m_model || !m_tablView)
        return;
    // The model takes the objects first and its result tells the table which rows to insert; the
    // table must not be told of rows its data source does not have yet.
    m_tablView->insertRows(m_model->addObjectsFromArray(objects), TableView::RowAnimation::None);
}

// Leaves the title, the month and the buttons as they are. It does not raise m_generation either,
// so an answer still on its way will fill the table again.
void MonthlyReportController::clearnData()
{
    if (!m_model || !m_tablView)
        return;
    KWMutableTableViewModelKv::removeAllObjs(m_model);
    m_tablView->reloadData();
}

// The height depends on the row's object, which the factory finds through m_model, the same model
// that serves as the table's data source.
std::optional<double> MonthlyReportController::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    return KWCellFactory::tableViewHeightForRow(tableView, indexPath, m_model);
}
