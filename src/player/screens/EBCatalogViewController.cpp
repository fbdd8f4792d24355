/*
 * Lists a course's chapters and their courseware, and passes the user's choices on to the browser
 * through a delegate. viewDidLoad connects the table and fetches the chapters; loadCourseChapter
 * turns them into a flat list of header and courseware rows. A tap on a courseware row leads to
 * the locked hint, to a notice that the file is still being converted, or to CourseManager and
 * then the browser being told. Network answers and button presses can come after the controller
 * has gone, so their handlers hold a guarded pointer.
 */
#include "player/screens/EBCatalogViewController.h"

#include "course/data/CourseManager.h"
#include "course/data/CourseWareManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "player/screens/CourseWareUnlockView.h"
#include "player/screens/ElearningBrowserController.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"

EBCatalogViewController::EBCatalogViewController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

EBCatalogViewController::~EBCatalogViewController() = default;

ElearningBrowserCatalogDelegate *EBCatalogViewController::delegate() const
{
    // A browser that is gone answers nothing.
    if (!m_delegateGuard)
        return nullptr;
    return m_delegate;
}

void EBCatalogViewController::setDelegate(ElearningBrowserCatalogDelegate *delegate)
{
    m_delegate = delegate;
    // The guard follows the delegate as a QObject, so a delegate that is not one counts as gone
    // and delegate() returns null for it.
    m_delegateGuard = dynamic_cast<QObject *>(delegate);
}

std::shared_ptr<CourseWareManager> EBCatalogViewController::courseWareManager() const
{
    auto manager = CourseWareManager::shareCourseWareManager();
    // The manager is shared, so each call points it at this controller's course before it is used.
    if (manager)
        manager->course = m_course;
    return manager;
}

void EBCatalogViewController::setupParams()
{
    // The fetch comes from viewDidLoad through loadCourseData, so the list's own ways of loading
    // are switched off.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void EBCatalogViewController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    QPointer<EBCatalogViewController> self(this);
    // The handler is tied to the courseware row class, so chapter headers get no action from here.
    actions()->attachToClass(&CourseChapterCellObj::staticMetaObject,
                             [self](KWCellObject *object, QObject *, const IndexPath &indexPath) {
                                 auto *row = qobject_cast<CourseChapterCellObj *>(object);
                                 if (!self || !row)
                                     return true;
                                 const auto ware = row->courseWare();
                                 // A locked row shows the hint and goes no further. A row without
                                 // courseware falls through to onSelectCourseWare, which returns
                                 // on it.
                                 if (ware && ware->status == CourseWareModel::Locked)
                                     self->showAlert();
                                 else
                                     self->onSelectCourseWare(row, indexPath);
                                 return true;
                             });
}

void EBCatalogViewController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    tableView()->setEstimatedRowHeight(0);
    tableView()->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    QPointer<EBCatalogViewController> self(this);
    auto *restart = new BarButtonItem(QStringLiteral("重新学习"), BarButtonItem::Style::Plain, this,
                                      [self](BarButtonItem *sender) {
                                          if (self)
                                              self->actionRestart(sender);
                                      });
    auto *close = new BarButtonItem(QStringLiteral("关闭"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
        if (self)
            self->actionClose();
    });
    navigationItem()->setLeftBarButtonItem(close);
    navigationItem()->setRightBarButtonItem(restart);
    loadCourseData();
}

void EBCatalogViewController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    // Redraws the rows from the model without fetching again.
    reloadData();
}

void EBCatalogViewController::reloadData()
{
    tableView()->reloadData();
}

void EBCatalogViewController::loadCourseData()
{
    TableView *table = tableView();
    table->setDataSource(model());
    table->setDelegate(actions());
    // The old rows go before the fetch starts; if it fails, the failure handler redraws the table
    // without them.
    KWMutableTableViewModelKv::removeAllObjs(model());
    if (!m_course) {
        table->reloadData();
        return;
    }
    QPointer<EBCatalogViewController> self(this);
    m_course->fetchCourseChapterOnSuc(
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            self->loadCourseChapter();
            self->reloadData();
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            if (self)
                self->reloadData();
        });
}

void EBCatalogViewController::loadCourseChapter()
{
    KWMutableTableViewModelKv::removeAllObjs(model());
    TableView *table = tableView();
    if (!m_course)
        return;
    if (m_course->ifNoData()) {
        table->reloadData();
        TableViewHelper::showNoDataFooterViewWithImage(table, Image::named(QStringLiteral("cry_icon")),
                                                       QStringLiteral("暂无课程章节"), 0);
        return;
    }
    const auto queue = courseWareManager();
    QList<KWCellObjectPtr> rows;
    for (const ChapterModel::Ptr &chapter : m_course->arrCourseChapter) {
        if (!chapter)
            continue;
        rows.append(CourseChapterHeaderObject::objectWithTitle(chapter->chapter_name));
        // Lets the loop mark the row that closes the section. A chapter without courseware has
        // none and shows just its header.
        const CourseWareModel::Ptr last = chapter->chapter_node_list.isEmpty() ? nullptr : chapter->chapter_node_list.last();
        for (const CourseWareModel::Ptr &ware : chapter->chapter_node_list) {
            if (!ware)
                continue;
            // A report still waiting to be sent counts as read here.
            if (!ware->has_read && queue && queue->objectOfCourseId(m_course->course_id, ware->node_id))
                ware->has_read = true;
            auto row = CourseChapterCellObj::objectWithCourseWare(ware);
            row->setEndOffSection(ware == last);
            rows.append(row);
        }
    }
    // The list is flat: two chapters with three and two courseware items give seven rows, headers
    // included.
    model()->addObjectsFromArray(rows);
    TableViewHelper::resetNoDataHint(table);
}

void EBCatalogViewController::onSelectCourseWare(CourseChapterCellObj *object, const std::optional<IndexPath> &)
{
    if (!object)
        return;
    const CourseWareModel::Ptr ware = object->courseWare();
    if (!ware)
        return;
    // Resource records pass without an address check. For other courseware a practice needs
    // exercise_data_url and the rest need courseware_url; if that is empty the user sees the
    // notice, and neither CourseManager nor the browser hears of the choice.
    if (!dynamic_cast<const CourseNodeResourceResInfo *>(ware.get())) {
        const QString address = object->courseWareType() == CourseWareModel::Practice ? ware->exercise_data_url
                                                                                      : ware->courseware_url;
        if (address.isEmpty()) {
            AlertViewTovak::alert(QStringLiteral("文件格式转换中"));
            return;
        }
    }
    // Keep this ahead of processCourseWare: the browser's reaction then runs after the manager has
    // been told.
    CourseManager::shareCourseManager()->learningCourseWare(ware, m_course);
    processCourseWare(ware);
}

void EBCatalogViewController::processCourseWare(const std::shared_ptr<CourseWareModel> &courseWare)
{
    if (ElearningBrowserCatalogDelegate *browser = delegate())
        browser->browserDidSelectCourseWare(courseWare);
}

void EBCatalogViewController::actionRestart(QObject *)
{
    // Without a course the browser gets null as the first courseware, so it must accept that.
    if (ElearningBrowserCatalogDelegate *browser = delegate())
        browser->browserRestartAll(m_course ? m_course->getFirstCourseWare() : nullptr);
}

void EBCatalogViewController::actionClose()
{
    // Closing is left to the browser; without a live delegate the button does nothing.
    if (ElearningBrowserCatalogDelegate *browser = delegate())
        browser->browserDidClose();
}

void EBCatalogViewController::showAlert()
{
    // Each tap makes its own hint, which removes itself after its fade-out, so no pointer to it is
    // kept here.
    CourseWareUnlockView::viewFromDefaultXib()->show();
}
