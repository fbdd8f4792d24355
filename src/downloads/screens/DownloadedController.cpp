/*
 * Shows CourseManager's downloaded courses, each joined by course id with the server's answer
 * about newer packages. viewDidLoad sends that version check, its answer is kept in m_updateInfos,
 * and refreshUI then rebuilds the row models from the manager's list and the stored answers. Taps
 * on a row's button or on the bar hand the course to CourseManager and end in refreshUI. The table
 * callbacks read m_models alone, so it must be filled before the table reloads.
 */
#include "downloads/screens/DownloadedController.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "downloads/data/DownloadedEditModel.h"
#include "downloads/screens/DownloadEmptyView.h"
#include "downloads/screens/DownloadRowViews.h"
#include "downloads/screens/DownloadTabController.h"
#include "downloads/screens/DownloadedCell2.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/table/TableView.h"

DownloadedController::DownloadedController(QObject *parent)
    : DownloadListPage(parent)
{
    // The tab shows the title before the page's view is made.
    setTitle(QStringLiteral("已下载"));
}

// The empty view is made in loadView without a parent. If it has no superview when the page goes,
// nothing else would delete it, so it is deleted here; with a superview it is left to that view.
// The QPointer reads null if it is already destroyed.
DownloadedController::~DownloadedController()
{
    if (m_vNoData && !m_vNoData->superview())
        delete m_vNoData.data();
}

void DownloadedController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 558));
    root->setBackgroundColor(Qt::white);
    m_tableView = new TableView(QRectF(0, 0, 375, 558));
    m_tableView->setAccessibilityLabel(QStringLiteral("已下载"));
    m_tableView->setRowHeight(80);
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->registerNib(TableView::nibOfClass<DownloadedCell2>(), DownloadedCell2::identifier);
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_tableView);
    // The bar takes the bottom 50 points, from 508 to 558 at the initial size, and its flexible
    // top margin keeps it at the bottom edge when the root grows. It stays hidden until refreshUI
    // finds a course to update.
    m_vUpdateAll = new View(QRectF(0, 558 - barHeight, 375, barHeight));
    m_vUpdateAll->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    m_vUpdateAll->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    m_vUpdateAll->setHidden(true);
    m_btnUpdateAll = new Button(QRectF(10, 7, 355, 36));
    m_btnUpdateAll->setTitle(QStringLiteral("全部更新"));
    m_btnUpdateAll->setTitleColor(Qt::white);
    m_btnUpdateAll->setCornerRadius(4);
    m_btnUpdateAll->addTarget(this, Control::TouchUpInside, [this](Control *) { updateAll(); });
    m_vUpdateAll->addSubview(m_btnUpdateAll);
    root->addSubview(m_vUpdateAll);
    m_vNoData = DownloadEmptyView::make("暂无已下载的课程");
    setView(root);
}

void DownloadedController::viewDidLoad()
{
    DownloadListPage::viewDidLoad();
    setTitle(QStringLiteral("已下载"));
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);
    const auto manager = CourseManager::shareCourseManager();
    // With no downloaded course there is no id to ask about, so no request is sent and
    // m_updateInfos stays without a value.
    if (manager->arrCoursesDownloaded.isEmpty())
        return;
    // The answer can arrive after the page is destroyed. The callback therefore holds a QPointer,
    // which turns null then, instead of a plain this.
    QPointer<DownloadedController> self(this);
    manager->fetchCourseUpdateInfo(getCourseIds(), [self](RequestOperation *, const ResponseObject &answer) {
        if (!self)
            return;
        self->m_updateInfos = answer.listOf<CourseUpdateInfoModel>();
        self->refreshUI();
    }, nullptr);
}

QVariantList DownloadedController::getCourseIds() const
{
    QVariantList ids;
    for (const CourseModel::Ptr &course : CourseManager::shareCourseManager()->arrCoursesDownloaded)
        ids.append(course->course_id);
    return ids;
}

CourseModel::Ptr DownloadedController::findCourseById(const QVariant &courseId) const
{
    const auto manager = CourseManager::existingManager();
    return manager ? manager->downloadedCourseForCourseid(courseId) : nullptr;
}

// Returns null until the version check has answered, so rows can be built before that, just
// without update information.
CourseUpdateInfoPtr DownloadedController::findCourseUpdateInfoById(const QVariant &courseId) const
{
    return m_updateInfos ? DownloadRowRules::findUpdateInfo(*m_updateInfos, courseId) : nullptr;
}

// Rebuilds every row model instead of patching the old ones. It returns early before the view is
// loaded, because the table and the bar are made in loadView and are still null then.
void DownloadedController::refreshUI()
{
    if (!isViewLoaded())
        return;
    const auto manager = CourseManager::shareCourseManager();
    m_models.clear();
    // Counts courses that need an update and are not updating yet. With three outdated courses of
    // which one is updating, the count is 2 and the bar shows; once all three are updating it is 0
    // and the bar goes away.
    qsizetype updatable = 0;
    for (const CourseModel::Ptr &course : manager->arrCoursesDownloaded) {
        auto model = std::make_shared<DownloadedCell2Model>(*manager, course, findCourseUpdateInfoById(course->course_id));
        if (model->needUpdate && !model->updating)
            ++updatable;
        m_models.append(model);
    }
    const QRectF bounds = view()->bounds();
    m_vUpdateAll->setHidden(updatable == 0);
    m_vUpdateAll->setFrame(QRectF(0, bounds.height() - barHeight, bounds.width(), barHeight));
    // The table gives up the bar's height while the bar shows, or the last row would lie beneath
    // it. On a page 558 high the table is then 508 high, otherwise the full 558.
    m_tableView->setFrame(QRectF(0, 0, bounds.width(), bounds.height() - (updatable > 0 ? barHeight : 0)));
    DownloadRowViews::setActionEnabled(m_btnUpdateAll, updatable > 0);
    m_tableView->reloadData();
    DownloadEmptyView::show(m_tableView, m_vNoData);
    // The cast gives null when the page's parent is not the tab controller; there is no delete
    // button to switch then.
    if (auto *tabs = qobject_cast<DownloadTabController *>(parentViewController()))
        tabs->setDeleteHidden(m_models.isEmpty());
}

int DownloadedController::numberOfRows(TableView *, int)
{
    return int(m_models.size());
}

TableViewCell *DownloadedController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<DownloadedCell2 *>(tableView->dequeueReusableCell(DownloadedCell2::identifier, indexPath));
    // value() gives a null pointer for a row outside the list instead of failing, hence the check
    // before the model is used. isLast depends on the row's place in the current list, so it is
    // set here and not when the model is built.
    const DownloadedCell2Model::Ptr model = m_models.value(indexPath.row);
    if (model)
        model->isLast = indexPath.row == m_models.size() - 1;
    cell->setModel(model);
    cell->setDelegate(this);
    return cell;
}

std::optional<double> DownloadedController::heightForRow(TableView *, const IndexPath &)
{
    return 80;
}

void DownloadedController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    if (const DownloadedCell2Model::Ptr model = m_models.value(indexPath.row))
        openCourse(model->courseId);
}

// Opens a course in three steps: one that is no longer downloaded is ignored, an invalid one only
// gets an error message, and for the rest the course information is fetched first. The detail
// screen receives the fetched course, not the entry of the downloaded list. Before the version
// check has answered, the validity test works with a null update info.
void DownloadedController::openCourse(const QVariant &courseId)
{
    if (!findCourseById(courseId))
        return;
    if (DownloadRowRules::isInvalid(findCourseUpdateInfoById(courseId))) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("课程已失效"));
        return;
    }
    QPointer<DownloadedController> self(this);
    CourseManager::shareCourseManager()->fetchCourseInfoWithId(
        CourseIds::text(courseId), [self](RequestOperation *, const ResponseObject &answer) {
            const CourseModel::Ptr course = answer.as<CourseModel>();
            // By the time the answer comes the page may be destroyed or out of its navigation
            // controller, or the answer may hold no course; nothing is pushed in those cases.
            if (!self || !course || !self->navigationController())
                return;
            auto *detail = CourseDetailController::loadFromSB();
            detail->setCourse(course);
            self->navigationController()->pushViewController(detail, true);
        }, nullptr);
}

// The refresh runs even when the course is not found, so the rows again match the manager's list.
void DownloadedController::downloadedCell2Update(DownloadedCell2 *, const QVariant &courseId)
{
    if (const CourseModel::Ptr course = findCourseById(courseId))
        CourseManager::shareCourseManager()->updateCourseRule(course, nullptr, nullptr, nullptr, nullptr, nullptr);
    refreshUI();
}

void DownloadedController::updateAll()
{
    // refreshUI clears and refills m_models, so the loop walks its own copy and stays valid if a
    // refresh happens while updates are being started. The copy is cheap, as QList shares its data
    // until one side changes.
    const QList<DownloadedCell2Model::Ptr> models = m_models;
    for (const DownloadedCell2Model::Ptr &model : models) {
        // The same test as the count in refreshUI, so the button acts on the kind of rows that
        // made the bar appear and does not start a running update twice.
        if (!model->needUpdate || model->updating)
            continue;
        if (const CourseModel::Ptr course = findCourseById(model->courseId))
            CourseManager::shareCourseManager()->updateCourseRule(course, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // One refresh after the loop covers all the updates started in it.
    refreshUI();
}

// Reads the manager's list and not m_models, which stays empty until refreshUI has run with a
// loaded view. Invalid courses are included, so they can be picked on the edit screen too.
QList<DownloadEditModel::Ptr> DownloadedController::getDownloads() const
{
    QList<DownloadEditModel::Ptr> downloads;
    for (const CourseModel::Ptr &course : CourseManager::shareCourseManager()->arrCoursesDownloaded)
        downloads.append(std::make_shared<DownloadedEditModel>(course, findCourseUpdateInfoById(course->course_id)));
    return downloads;
}
