/*
 * Lists courses page by page, with download controls in the rows, and opens a course's detail on a
 * tap. The first appearance, or the first one after a course was passed, refreshes the list.
 * easy_loadData replaces the rows and records the last item id and the statuses, which
 * easy_loadMoreData needs to ask for what follows. Replies are matched against a load generation,
 * so pages of an outdated list are dropped. A tap fetches the course afresh before pushing the
 * detail screen.
 */
#include "coursescreens/screens/CourseListController.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/CourseCell2.h"
#include "coursescreens/screens/CourseCellObj.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"

#include <QPointer>

CourseListController::CourseListController(qint64 listType, QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setCourseListType(listType);
}

CourseListController::~CourseListController() = default;

void CourseListController::setCourseListType(qint64 type)
{
    m_courseListType = type;
    // The general image is set first and replaced only for ShouldLearn. Types other than the two
    // below also keep whatever title the screen already has.
    m_emptyImage = QStringLiteral("common_no_data");
    if (type == All) {
        setTitle(QStringLiteral("全部"));
    } else if (type == ShouldLearn) {
        setTitle(QStringLiteral("进行中"));
        m_emptyImage = QStringLiteral("complete_the_study");
    }
}

void CourseListController::setCourseType(const CourseTypeModel::Ptr &type)
{
    // Choosing the type already shown causes no request. Any other value, null included, loads the
    // first page again.
    if (type == m_courseType)
        return;
    m_courseType = type;
    easy_loadData();
}

// Gives a null string when no type is chosen.
QString CourseListController::courseTypeCode() const
{
    return m_courseType ? m_courseType->courseTypeCode : QString();
}

void CourseListController::setupParams()
{
    setPullDownToRefresh(true);
    setPullUpToLoadMore(true);
    // The first load is started by viewDidAppear through m_needToRefresh, not by the base class.
    setAutoLoadData(false);
}

void CourseListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    // The blocks capture no course. They ask the tapped cell for its course at the moment of the
    // tap, since a table reuses its cells for different rows.
    cellFactory()->registObjClass<CourseCellObj>([](TableViewCell *cell, KWCellObject *) {
        auto *row = qobject_cast<CourseCell2 *>(cell);
        if (!row)
            return;
        row->setDownloadBock([](CourseCell2 *tapped) {
            // The callback may come after the cell has been destroyed, hence the guarded pointer.
            QPointer<CourseCell2> guarded(tapped);
            CourseManager::shareCourseManager()->startCourseRule(tapped->course(), nullptr, nullptr, [guarded] {
                if (guarded)
                    guarded->setDownloadStatus(CourseCell2::Downloading);
            }, nullptr, nullptr);
        });
        // Pausing shows the new status at once, whereas starting and resuming show Downloading
        // only when the manager calls back.
        row->setPauseBlock([](CourseCell2 *tapped) {
            tapped->setDownloadStatus(CourseCell2::Paused);
            CourseManager::shareCourseManager()->pauseCourseRule(tapped->course());
        });
        row->setResumeBlock([](CourseCell2 *tapped) {
            QPointer<CourseCell2> guarded(tapped);
            CourseManager::shareCourseManager()->resumeCourseRule(tapped->course(), [guarded] {
                if (guarded)
                    guarded->setDownloadStatus(CourseCell2::Downloading);
            }, nullptr);
        });
    });
}

void CourseListController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    TableViewHelper::registerNibForClass<CourseCell2>(table);
    table->setEstimatedRowHeight(CourseCell2::rowHeight);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_needToRefresh = true;
    // Only raises the flag. The notification can arrive while another screen is in front, and the
    // reload then waits for the next viewDidAppear.
    NotificationCenter::defaultCenter()->observe(this, QZNotiCoursePassed, [this](const Notification &) { handleCoursePassed(); });
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
}

void CourseListController::handleCoursePassed()
{
    m_needToRefresh = true;
}

void CourseListController::viewDidAppear(bool animated)
{
    EasyTableViewController::viewDidAppear(animated);
    // The flag is cleared before the refresh starts, so a course passed while the load is running
    // raises it again for the next appearance.
    if (m_needToRefresh) {
        m_needToRefresh = false;
        ScrollViewRefresh::headerBeginRefreshing(tableView());
        // A header still spinning from an unfinished load takes no second start.
        if (!ScrollViewRefresh::header(tableView()))
            easy_loadData();
    } else if (m_indexPathToRefresh) {
        // Only the presence of a path matters here: the whole table is redrawn from the existing
        // model, without a request.
        m_indexPathToRefresh.reset();
        tableView()->reloadData();
    }
}

void CourseListController::easy_loadData()
{
    if (m_courseListType != ShouldLearn)
        return;
    // Marks earlier loads as outdated, including those for a previously chosen course type, so
    // their late replies cannot overwrite this one.
    const quint64 generation = beginFirstPageLoad();
    QPointer<CourseListController> self(this);
    // The call itself returns the statuses, before any reply. They are kept so that later pages
    // are requested with the same ones.
    m_courseStatuses = CourseManager::shareCourseManager()->fetchCoursesShouldLearnWithType(
        courseTypeCode(),
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            QList<KWCellObjectPtr> rows;
            // Stays null for an empty answer; otherwise it ends as the final course, so for A, B,
            // C the next page is asked for with C's item_id.
            CourseModel::Ptr last;
            for (const auto &course : answer.listOf<CourseModel>()) {
                rows.append(CourseCellObj::objectWithCourse(course));
                last = course;
            }
            // Rows are cleared only on success, so a failed load leaves the earlier list readable
            // beneath the error message.
            KWMutableTableViewModelKv::removeAllObjs(self->model());
            self->model()->addObjectsFromArray(rows);
            TableView *table = self->tableView();
            table->reloadData();
            if (!last) {
                ScrollViewRefresh::setFooterHidden(table, true);
            } else {
                self->m_lastItemId = last->item_id;
                // With rows present, the footer is still offered only while the configuration
                // reports isReachAble.
                ScrollViewRefresh::setFooterHidden(table, !AppConfig::sharedConfig()->isReachAble());
            }
            // Chosen again for each load: an empty list under a selected type gets the general
            // image, an empty unfiltered one gets the completed-study image.
            self->m_emptyImage = self->m_courseType ? QStringLiteral("common_no_data") : QStringLiteral("complete_the_study");
            self->showEmptyHint();
            ScrollViewRefresh::headerEndRefreshing(table);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

void CourseListController::easy_loadMoreData()
{
    if (m_courseListType != ShouldLearn && m_courseListType != All)
        return;
    // Takes the generation already in force. If a first-page load begins before the reply, this
    // page is dropped rather than added behind rows it does not follow.
    const quint64 generation = loadGeneration();
    QPointer<CourseListController> self(this);
    CourseManager::shareCourseManager()->loadMoreCourseWithType(
        courseTypeCode(), m_lastItemId, m_courseStatuses,
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            TableView *table = self->tableView();
            QList<KWCellObjectPtr> rows;
            CourseModel::Ptr last;
            for (const auto &course : answer.listOf<CourseModel>()) {
                rows.append(CourseCellObj::objectWithCourse(course));
                last = course;
            }
            // An empty page marks the end of the list: the footer is hidden and m_lastItemId keeps
            // its value.
            if (last) {
                // Appends to the last section, with 0 as the lowest index should the model have no
                // sections. The returned paths tell the table which rows to insert.
                const QList<IndexPath> added = KWMutableTableViewModelKv::addObjectsFromArray(
                    self->model(), rows, std::max(0, KWMutableTableViewModelKv::sectionCount(self->model()) - 1));
                TableViewHelper::insertRows(table, added);
                // Must move on with each page; otherwise the next request would ask for the same
                // courses again.
                self->m_lastItemId = last->item_id;
            } else {
                ScrollViewRefresh::setFooterHidden(table, true);
            }
            self->showEmptyHint();
            ScrollViewRefresh::footerEndRefreshing(table);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}

void CourseListController::showEmptyHint()
{
    TableViewHelper::showIfNoDataWithImage(tableView(), Image::named(m_emptyImage), QString(""));
}

void CourseListController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    auto *row = qobject_cast<CourseCellObj *>(model()->objectAtIndexPath(indexPath));
    if (!row || !row->course())
        return;
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QString());
    // Remembered before the request, so the next viewDidAppear, for example on return from the
    // detail, redraws the rows.
    m_indexPathToRefresh = indexPath;
    QPointer<CourseListController> self(this);
    CourseManager::shareCourseManager()->fetchCourseInfoWithId(
        row->course()->course_id.toString(),
        [self](RequestOperation *, const ResponseObject &answer) {
            // Comes before the checks, so the busy box disappears even if this screen is gone or
            // the answer holds no course.
            VXProgressHUD::dismiss();
            const auto course = answer.as<CourseModel>();
            if (!self || !course)
                return;
            auto *detail = CourseDetailController::loadFromSB();
            // The detail receives the newly fetched course, not the object held by the row.
            detail->setCourse(course);
            detail->setDelegate(self, CourseDetailControllerDelegate{});
            // Without a navigation controller nobody takes over the new screen, so it is deleted
            // here.
            if (NavigationController *navigation = self->navigationController())
                navigation->pushViewController(detail, true);
            else
                delete detail;
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // The message replaces the busy box.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}
