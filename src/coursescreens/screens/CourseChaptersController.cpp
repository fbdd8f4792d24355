/*
 * Lists a course's chapters and opens what is tapped. Each appearance puts up a loading row and
 * sends two requests, one for the chapters and one for the exam; their answers may come in either
 * order, and m_chaptersShown decides whether an exam answer redraws the list. loadCourseChapter
 * turns the course record into rows, which the handlers attached in setupCorvelModel answer by row
 * class. A courseware goes through onSelectCourseWare to readCourseWare, which builds the browser
 * with its catalogue and pushes it.
 */
#include "coursescreens/screens/CourseChaptersController.h"

#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/ExamEntryController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "player/screens/CourseExamCellObj.h"
#include "player/screens/CourseWareUnlockView.h"
#include "player/screens/EBCatalogViewController.h"
#include "player/screens/ElearningBrowserController.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KWTitleCellObject.h"
#include "toolkit/list/TableViewHelper.h"

CourseChaptersController::CourseChaptersController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

CourseChaptersController::~CourseChaptersController() = default;

CourseDetailController *CourseChaptersController::courseDetailController() const
{
    return m_courseDetailController;
}

void CourseChaptersController::setCourseDetailController(CourseDetailController *detail)
{
    m_courseDetailController = detail;
}

void CourseChaptersController::setupParams()
{
    // Loading hangs on viewWillAppear alone, so the list's own ways of loading are switched off.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void CourseChaptersController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    // The handlers hold the controller through a QPointer, which turns null when it is destroyed,
    // so a late call does nothing.
    QPointer<CourseChaptersController> self(this);
    actions()->attachToClass(&CourseChapterCellObj::staticMetaObject,
                             [self](KWCellObject *object, QObject *, const IndexPath &indexPath) {
                                 auto *row = qobject_cast<CourseChapterCellObj *>(object);
                                 if (!self || !row)
                                     return true;
                                 const CourseWareModel::Ptr ware = row->courseWare();
                                 // Only the Locked status is turned away here; a missing file is
                                 // dealt with in onSelectCourseWare.
                                 if (ware && ware->status == CourseWareModel::Locked)
                                     self->showAlert();
                                 else
                                     self->onSelectCourseWare(row, indexPath);
                                 return true;
                             });
    actions()->attachToClass(&CourseExamCellObj::staticMetaObject,
                             [self](KWCellObject *, QObject *, const IndexPath &) {
                                 if (self)
                                     self->showExam();
                                 return true;
                             });
}

void CourseChaptersController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("章节列表"));
    tableView()->setEstimatedRowHeight(0);
    tableView()->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
}

void CourseChaptersController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    loadCourseData();
}

void CourseChaptersController::loadCourseData()
{
    TableView *table = tableView();
    table->setDataSource(model());
    table->setDelegate(actions());
    KWMutableTableViewModelKv::removeAllObjs(model());
    // The chapter rows have just been removed. Until they are back, an exam answer must not
    // replace the loading row.
    m_chaptersShown = false;
    model()->addObject(KWTitleCellObject::objectWithCenterTitle(QStringLiteral("努力加载中...")));
    table->reloadData();
    // Without a course the loading row stays and nothing is requested.
    if (!m_course)
        return;
    QPointer<CourseChaptersController> self(this);
    m_course->fetchCourseChapterOnSuc(
        [self](RequestOperation *, const ResponseObject &) {
            // The answer can arrive after the screen was closed.
            if (!self)
                return;
            self->loadCourseChapter();
            self->tableView()->reloadData();
        },
        nullptr);
    // Asked at every appearance, so an exam passed meanwhile shows as finished on return.
    m_course->fetchExamInfoOnSuc(
        [self](RequestOperation *, const ResponseObject &) {
            // An exam answer that comes before the chapters draws nothing. It is not lost, because
            // loadCourseChapter reads the course's examInfo itself when the chapters arrive.
            if (!self || !self->m_chaptersShown)
                return;
            self->loadCourseChapter();
            self->tableView()->reloadData();
        },
        nullptr);
}

// Rebuilds the model from the course record, so it can run again for each answer without doubling
// rows. It needs a course to be set. Apart from the empty case it does not reload the table; the
// callers do that afterwards.
void CourseChaptersController::loadCourseChapter()
{
    KWMutableTableViewModelKv::removeAllObjs(model());
    TableView *table = tableView();
    // A course without data leaves m_chaptersShown false, so a later exam answer does not redraw
    // over the hint.
    if (m_course->ifNoData()) {
        table->reloadData();
        TableViewHelper::showNoDataFooterViewWithImage(table, Image::named(QStringLiteral("cry_icon")),
                                                       QStringLiteral("暂无课程章节"), 0);
        return;
    }
    QList<KWCellObjectPtr> rows;
    for (const ChapterModel::Ptr &chapter : m_course->arrCourseChapter) {
        if (!chapter)
            continue;
        rows.append(CourseChapterHeaderObject::objectWithTitle(chapter->chapter_name));
        // Null for a chapter without coursewares, which still gets its header row.
        const CourseWareModel::Ptr last = chapter->chapter_node_list.isEmpty() ? nullptr : chapter->chapter_node_list.last();
        for (const CourseWareModel::Ptr &ware : chapter->chapter_node_list) {
            if (!ware)
                continue;
            auto row = CourseChapterCellObj::objectWithCourseWare(ware);
            // Marks the row that closes its chapter: with three coursewares the rows get false,
            // false, true. isEqual also accepts another object that stands for the same
            // courseware.
            row->setEndOffSection(last && (ware == last || ware->isEqual(last.get())));
            rows.append(row);
        }
    }
    // The exam gets a header of its own and comes after the last chapter; without an exam both
    // rows are left out.
    if (const ExamInfoModel::Ptr exam = m_course->examInfo) {
        rows.append(CourseChapterHeaderObject::objectWithTitle(QStringLiteral("课程考试")));
        rows.append(CourseExamCellObj::objectWithExamData(exam));
    }
    model()->addObjectsFromArray(rows);
    // Set only once chapter rows are in the model; from here on an exam answer may rebuild them.
    m_chaptersShown = true;
    TableViewHelper::resetNoDataHint(table);
}

void CourseChaptersController::onSelectCourseWare(CourseChapterCellObj *object, const std::optional<IndexPath> &)
{
    if (!object)
        return;
    const CourseWareModel::Ptr ware = object->courseWare();
    // Stops before the manager is told, so a courseware that cannot be opened yet is not reported
    // as being learned.
    if (!object->hasFileAddress()) {
        AlertViewTovak::alert(QStringLiteral("文件格式转换中"));
        return;
    }
    CourseManager::shareCourseManager()->learningCourseWare(ware, m_course);
    readCourseWare(ware);
}

void CourseChaptersController::readCourseWare(const CourseWareModel::Ptr &courseWare)
{
    // Created without a parent: until a navigation stack takes it, this method has to dispose of
    // it.
    auto *browser = new ElearningBrowserController;
    if (m_courseDetailController) {
        // The browser may outlive the detail, so its callback checks a guarded pointer before
        // passing the unlock on.
        QPointer<CourseDetailController> detail = m_courseDetailController;
        browser->setDelegate(detail, ElearningBrowserDelegate{
                                         .elearningBrowserDidUnlockAll =
                                             [detail](ElearningBrowserController *unlocked) {
                                                 if (detail)
                                                     detail->elearningBrowserDidUnlockAll(unlocked);
                                             },
                                     });
    }
    browser->setCourse(m_course);
    // The catalogue goes with its browser.
    auto *catalog = new EBCatalogViewController(browser);
    catalog->setCourse(m_course);
    catalog->setTitle(m_course ? m_course->course_name : QString());
    browser->setCatalogController(catalog);
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(browser, true);
    // Follows the push and the setup above, so the course, delegate and catalogue are in place
    // when the courseware is processed.
    browser->processCourseWare(courseWare);
    // Covers a screen that is in no navigation stack: the browser was never pushed and would
    // otherwise leak.
    if (!browser->navigationController())
        delete browser;
}

void CourseChaptersController::showAlert()
{
    CourseWareUnlockView::viewFromDefaultXib()->show();
}

void CourseChaptersController::showExam()
{
    // Checked before the entry is created, so no controller is left over when there is nowhere to
    // push it.
    NavigationController *navigation = navigationController();
    if (!navigation || !m_course)
        return;
    auto *entry = new ExamEntryController;
    entry->setCourse(m_course);
    navigation->pushViewController(entry, true);
}
