/*
 * Builds the electives start page as one section of table rows and opens the other course screens
 * from it. Each appearance and each pull-down asks for the page and the badge flags; a page answer
 * goes through configOpenCourseData, which pads the course lists, empties the model and appends
 * the rows in display order. The guess-you-like group is cached apart from the page, and its last
 * row comes last in the model, so changeGroup can replace that row by its stored index path. Taps
 * come back through closures set in setupCorvelModel and setupNavigationButtons and end in push.
 */
#include "training/screens/CourseCenterController.h"

#include "core/hooks/ScreenHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/view/ViewXib.h"
#include "training/data/AnnouncementManager.h"
#include "training/data/HasNewMsgModel.h"
#include "training/data/OpenCourseManager.h"
#include "training/data/OpenCourseModel.h"
#include "training/data/OpenCoursePageModel.h"
#include "training/screens/ClassifiedCell.h"
#include "training/screens/ClassifiedCellObj.h"
#include "training/screens/CourseCategoryAndSearchCell.h"
#include "training/screens/CourseCategoryAndSearchCellObj.h"
#include "training/screens/CourseCategoryListController.h"
#include "training/screens/CourseCellHeader.h"
#include "training/screens/CourseCellHeaderObj.h"
#include "training/screens/NewMsgBtn.h"
#include "training/screens/NewestCourseCell.h"
#include "training/screens/NewestCourseCellObj.h"
#include "training/screens/OpenCourseAllController.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/OpenCourseNewTopController.h"
#include "training/screens/OpenCourseSearchController.h"
#include "training/screens/RecommandCourseCell.h"
#include "training/screens/RecommandCourseCellObj.h"
#include "training/screens/SubCourseCell.h"
#include "training/screens/TrainingScreenHooks.h"

namespace {

using CenterCourses = QList<std::shared_ptr<OpenCourseModel>>;

// A card place with no course: its name only, id 0, so that it opens nothing.
std::shared_ptr<OpenCourseModel> placeholderCourse()
{
    auto course = OpenCourseModel::create();
    course->course_name = QStringLiteral("暂无课程");
    return course;
}

// The courses padded with placeholders up to `places`.
CenterCourses filledUp(CenterCourses courses, int places)
{
    // Null entries go first, so that they don't count as filled places. With four places, three
    // entries of which one is null become two courses and two placeholders. A list already longer
    // than `places` keeps its full length.
    courses.removeAll(nullptr);
    while (courses.size() < places)
        courses.append(placeholderCourse());
    return courses;
}

} // namespace

CourseCenterController::CourseCenterController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("选修课"));
}

CourseCenterController::~CourseCenterController() = default;

NewMsgBtn *CourseCenterController::btnNewMsg() const
{
    return m_btnNewMsg;
}

NewMsgBtn *CourseCenterController::btnDailyTask() const
{
    return m_btnDailyTask;
}

CourseCenterController *CourseCenterController::loadFromSB()
{
    StoryboardFast::registerScene<CourseCenterController>();
    return ::loadFromSB<CourseCenterController>();
}

void CourseCenterController::setupParams()
{
    // The base sets its parameters first, so that the values below have the last word. Automatic
    // loading is off because viewWillAppear sends the request.
    EasyTableViewController::setupParams();
    setPullDownToRefresh(true);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void CourseCenterController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    TableView *table = tableView();
    TableViewHelper::registerNibForClass<CourseCategoryAndSearchCell>(table);
    TableViewHelper::registerNibForClass<NewestCourseCell>(table);
    TableViewHelper::registerNibForClass<CourseCellHeader>(table);
    TableViewHelper::registerNibForClass<RecommandCourseCell>(table);
    TableViewHelper::registerNibForClass<ClassifiedCell>(table);
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setTableFooterView(nullptr);
    table->setAccessibilityLabel(title());
    actions()->setTableViewCellSelectionStyle(TableViewCell::SelectionStyle::None);

    // The closures below hold a QPointer instead of `this`, so a tap that arrives after the
    // controller is gone does nothing.
    const QPointer<CourseCenterController> self(this);
    actions()->attachToClass(&NewestCourseCellObj::staticMetaObject,
                             [self](KWCellObject *, QObject *, const IndexPath &) {
                                 if (self)
                                     self->showNewestCourses();
                                 return true;
                             });
    actions()->attachToClass(&ClassifiedCellObj::staticMetaObject, [self](KWCellObject *, QObject *, const IndexPath &) {
        if (self)
            self->actionCourseClassification();
        return true;
    });
    // Set on every fill, so that a reused row opens the courses of its own object.
    cellFactory()->registObjClass<RecommandCourseCellObj>([self](TableViewCell *cell, KWCellObject *object) {
        auto *row = qobject_cast<RecommandCourseCell *>(cell);
        auto *courses = qobject_cast<RecommandCourseCellObj *>(object);
        if (!row || !courses)
            return;
        for (auto [card, course] : {std::pair{row->vCourseCell1(), courses->course1},
                                    std::pair{row->vCourseCell2(), courses->course2}}) {
            // The id is copied into the closure, so the tap doesn't depend on the row object any
            // more. The second card of an odd last row has no course; it gets id 0, for which
            // showOpenCourseDetail opens nothing.
            const qint64 courseId = course ? course->course_id : 0;
            card->setTapBlock([self, courseId](SubCourseCell *) {
                if (self)
                    self->showOpenCourseDetail(courseId);
            });
        }
    });
    cellFactory()->registObjClass<CourseCategoryAndSearchCellObj>([self](TableViewCell *cell, KWCellObject *) {
        auto *row = qobject_cast<CourseCategoryAndSearchCell *>(cell);
        if (!row)
            return;
        row->onFindByCategory = [self] {
            if (self)
                self->actionCourseClassification();
        };
        row->onSearch = [self] {
            if (self)
                self->actionSearchCourse();
        };
    });

    // The two header objects are made once and added again on every rebuild of the rows, so their
    // action blocks need setting only here.
    m_headerRecommended = CourseCellHeaderObj::objectWithTitle(QStringLiteral("推荐课程"), QStringLiteral("查看全部课程>"));
    m_headerRecommended->actionBlock = [self] {
        if (self)
            self->actionAllCourse();
    };
    m_headerGuessLike = CourseCellHeaderObj::objectWithTitle(QStringLiteral("猜你喜欢"), QStringLiteral("换一组>"));
    m_headerGuessLike->actionBlock = [self] {
        if (self)
            self->changeGroup();
    };
}

void CourseCenterController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    setTitle(QStringLiteral("选修课"));
    setupNavigationButtons();
    // The page is asked for by viewWillAppear, which follows at once: asking here too would
    // send every first display's request twice.
}

void CourseCenterController::setupNavigationButtons()
{
    const QPointer<CourseCenterController> self(this);
    m_btnNewMsg = ViewXib::viewFromDefaultXib<NewMsgBtn>();
    m_btnNewMsg->setImageForBtn(Image::named(QStringLiteral("icon_news_normal")));
    m_btnNewMsg->setTapBlock([self](NewMsgBtn *) {
        if (self)
            self->showAnnouncement();
    });
    // Both badges start hidden and show only once checkHasNewMsg has an answer that asks for them.
    m_btnNewMsg->hideBadge();
    m_btnDailyTask = qobject_cast<NewMsgBtn *>(ViewXib::viewFromXib(QStringLiteral("NewDailyBtn")));
    m_btnDailyTask->setImageForBtn(Image::named(QStringLiteral("icon_the_daily_tasks_normal")));
    m_btnDailyTask->setTapBlock([self](NewMsgBtn *) {
        if (self)
            self->actionDailyTask();
    });
    m_btnDailyTask->hideBadge();
}

ViewController *CourseCenterController::barHost()
{
    // Climbs the parents until the next one is the navigation controller or there is none. With
    // the centre as a page of a container on the stack, the first parent is the container, so host
    // moves to it; its parent is the navigation controller, so the container is returned. Directly
    // on the stack, the centre itself is returned.
    ViewController *host = this;
    while (ViewController *parent = host->parentViewController()) {
        if (qobject_cast<NavigationController *>(parent))
            break;
        host = parent;
    }
    return host;
}

void CourseCenterController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    // The buttons go to the bar the stack shows: a container's when the centre is its page.
    NavigationItem *item = barHost()->navigationItem();
    // The bar items are replaced only when the bar doesn't already hold these two buttons in this
    // order, so a return to the screen makes no new items. Nothing is set while either button is
    // missing.
    const QList<BarButtonItem *> shown = item->rightBarButtonItems();
    if (m_btnNewMsg && m_btnDailyTask
        && (shown.size() != 2 || shown.at(0)->customView() != m_btnNewMsg || shown.at(1)->customView() != m_btnDailyTask))
        item->setRightBarButtonItems({new BarButtonItem(m_btnNewMsg), new BarButtonItem(m_btnDailyTask)});
    checkHasNewMsg();
    loadOpenCourse();
}

void CourseCenterController::viewDidAppear(bool animated)
{
    EasyTableViewController::viewDidAppear(animated);
    // The drawer is enabled while this screen is on display and disabled again in
    // viewDidDisappear. Either hook may be unset, in which case that step is skipped.
    if (const auto &enable = ScreenHooks::shared().enableDrawer)
        enable();
}

void CourseCenterController::viewDidDisappear(bool animated)
{
    EasyTableViewController::viewDidDisappear(animated);
    if (const auto &disable = ScreenHooks::shared().disableDrawer)
        disable();
}

void CourseCenterController::easy_loadData()
{
    checkHasNewMsg();
    // The cached group has to go before the answer arrives, because configOpenCourseData takes the
    // page's group only when none is cached. The rows on screen stay until then; if the request
    // fails, the cache stays empty and the next page answer brings a new group.
    removeGuessUlikeCache();
    loadOpenCourse();
}

void CourseCenterController::loadOpenCourse()
{
    // Numbers the request so that only the latest one may fill the table. If an appearance sends
    // request 1 and a pull-down request 2, a late answer to 1 finds the counter at 2 and its page
    // is dropped.
    const quint64 generation = ++m_pageGeneration;
    const QPointer<CourseCenterController> self(this);
    OpenCourseManager::shareOpenCourseManager()->fetchOpenCoursePageOnSucc(
        [self, generation](RequestOperation *, const std::shared_ptr<OpenCoursePageModel> &page) {
            if (!self || !self->isViewLoaded())
                return;
            if (generation == self->m_pageGeneration && page)
                self->configOpenCourseData(page);
            // Ends the pull-down for a superseded or empty answer too, so the refresh header can't
            // be left spinning by one.
            ScrollViewRefresh::headerEndRefreshing(self->tableView());
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            // The rows shown stay; the pull-down ends without a message.
            if (self && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

void CourseCenterController::configOpenCourseData(const std::shared_ptr<OpenCoursePageModel> &page)
{
    if (!page)
        return;
    m_openCoursePageData = page;
    // A group already on display outlives the new page, so coming back from a course's detail
    // doesn't change the cards. A pull-down clears it beforehand to let the page's own group in.
    if (!m_guessYouLikeCourse)
        m_guessYouLikeCourse = page->guessYouLikeCourse;
    // Padding comes before the rows are built, since the card rows are made from the padded lists.
    fillWithEmptyData();
    // All rows are made anew, which outdates the stored index path of the guess-you-like row;
    // configGuessYouLikeCourse records the new one. That group must be appended last, because
    // changeGroup adds its replacement at the end of the model.
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addObject(CourseCategoryAndSearchCellObj::cellObject());
    model()->addObject(NewestCourseCellObj::objectWithCourseName(page->top_course));
    model()->addObject(m_headerRecommended);
    configRecommandCourse();
    model()->addObject(m_headerGuessLike);
    configGuessYouLikeCourse();
    tableView()->reloadData();
}

void CourseCenterController::fillWithEmptyData()
{
    // Pads the list inside the page object itself, so a repeated call finds it full and adds
    // nothing. The group is padded even when there was none, so after this call it holds a value,
    // if need be of two placeholders.
    if (m_openCoursePageData)
        m_openCoursePageData->recommendedCourse = filledUp(m_openCoursePageData->recommendedCourse, recommendedPlaces);
    m_guessYouLikeCourse = filledUp(m_guessYouLikeCourse.value_or(CenterCourses()), guessYouLikePlaces);
}

std::optional<IndexPath> CourseCenterController::appendCardRows(const CenterCourses &courses, bool marksEnd)
{
    std::optional<IndexPath> last;
    // Takes the courses in pairs. Five courses give the rows (0, 1), (2, 3) and (4, none), as
    // value() returns a null pointer past the end where at() would not be allowed.
    for (qsizetype i = 0; i < courses.size(); i += 2) {
        auto row = RecommandCourseCellObj::objectWithCourse(courses.at(i), courses.value(i + 1));
        // True for the last pair only: with four courses, 0 + 2 is below 4 and leaves the first
        // row unmarked, while 2 + 2 reaches 4 and marks the second.
        row->endOffSection = marksEnd && i + 2 >= courses.size();
        const QList<IndexPath> added = model()->addObject(row);
        if (!added.isEmpty())
            last = added.constLast();
    }
    return last;
}

void CourseCenterController::configRecommandCourse()
{
    if (m_openCoursePageData)
        appendCardRows(m_openCoursePageData->recommendedCourse, true);
}

void CourseCenterController::configGuessYouLikeCourse()
{
    // The index path changes only when a row was really appended. changeGroup relies on it both to
    // read the ids on display and to remove the row.
    if (const auto last = appendCardRows(m_guessYouLikeCourse.value_or(CenterCourses()), false))
        m_courseGuessLikeIdx = last;
}

void CourseCenterController::removeGuessYouLikeCourse()
{
    // The stored index path is not reset here, so a new group has to be appended right afterwards,
    // as changeGroup does; a second removal in between would use an outdated position.
    if (m_courseGuessLikeIdx)
        model()->removeObjectAtIndexPath(*m_courseGuessLikeIdx);
}

void CourseCenterController::removeGuessUlikeCache()
{
    m_guessYouLikeCourse.reset();
}

void CourseCenterController::changeGroup()
{
    // One request at a time: further taps are ignored until the running one has answered or
    // failed.
    if (m_changingGroup || !isViewLoaded())
        return;
    // Taken at the tap and set again after the reload, so that the list doesn't jump when the row
    // is replaced.
    const QPointF offset = tableView()->contentOffset();
    QList<qint64> shown;
    if (m_courseGuessLikeIdx) {
        if (auto *row = qobject_cast<RecommandCourseCellObj *>(model()->objectAtIndexPath(*m_courseGuessLikeIdx))) {
            for (const auto &course : {row->course1, row->course2}) {
                // filledUp puts placeholders behind the real courses, so the first one ends the
                // ids. A row of course 7 and a placeholder sends only 7 as the id to leave out.
                if (!course || course->course_id == 0)
                    break;
                shown.append(course->course_id);
            }
        }
    }
    m_changingGroup = true;
    const QPointer<CourseCenterController> self(this);
    OpenCourseManager::shareOpenCourseManager()->fetchRandomCourseExceptIds(
        shown,
        [self, offset](RequestOperation *, const CenterCourses &courses) {
            if (!self)
                return;
            // Cleared before the check for a loaded view, since an early return with the flag
            // still set would block the button from then on.
            self->m_changingGroup = false;
            if (!self->isViewLoaded())
                return;
            // The order matters: the old row is removed by its stored index path, the new group is
            // padded to two places, and only then is its row appended and the path recorded anew.
            self->removeGuessYouLikeCourse();
            self->m_guessYouLikeCourse = courses;
            self->fillWithEmptyData();
            self->configGuessYouLikeCourse();
            self->tableView()->reloadData();
            self->tableView()->setContentOffset(offset, false);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_changingGroup = false;
            // The message appears even if the screen has gone in the meantime; only the flag needs
            // the controller.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void CourseCenterController::checkHasNewMsg()
{
    const QPointer<CourseCenterController> self(this);
    AnnouncementManager::shareInstance()->checkHasNewMessage(
        [self](const std::shared_ptr<HasNewMsgModel> &flags) {
            // Without flags in the answer both badges stay as they were, and the same holds for a
            // failed request, whose handler is empty.
            if (!self || !flags)
                return;
            if (self->m_btnNewMsg)
                flags->hasNewMsg() ? self->m_btnNewMsg->showBadge() : self->m_btnNewMsg->hideBadge();
            if (self->m_btnDailyTask)
                flags->untake_welfare ? self->m_btnDailyTask->showBadge() : self->m_btnDailyTask->hideBadge();
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void CourseCenterController::push(ViewController *screen, bool hidesBottomBar)
{
    // Takes over the screen it is given. A null one is ignored, and one that can't be pushed for
    // want of a navigation controller is deleted, because nothing else would own it. Callers can
    // therefore create a screen without checking first.
    if (!screen)
        return;
    NavigationController *navigation = navigationController();
    if (!navigation) {
        delete screen;
        return;
    }
    if (hidesBottomBar)
        screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}

void CourseCenterController::showOpenCourseDetail(qint64 courseId)
{
    if (courseId == 0)
        return;
    auto *detail = OpenCourseDetailController::loadFromSB();
    // The id is handed over before the push, so the detail screen has it when it comes on display.
    detail->courseId = QString::number(courseId);
    push(detail, false);
}

void CourseCenterController::showNewestCourses()
{
    push(new OpenCourseNewTopController, false);
}

void CourseCenterController::actionAllCourse()
{
    push(new OpenCourseAllController, false);
}

void CourseCenterController::actionCourseClassification()
{
    push(CourseCategoryListController::loadFromSB(), false);
}

void CourseCenterController::actionSearchCourse()
{
    push(OpenCourseSearchController::loadFromSB(), true);
}

void CourseCenterController::showAnnouncement()
{
    // The screen comes from a hook; while that is unset the tap does nothing, and a null result is
    // caught by push. actionDailyTask works the same way.
    if (const auto &open = TrainingScreenHooks::shared().announcementHome)
        push(open(), true);
}

void CourseCenterController::actionDailyTask()
{
    if (const auto &welfare = ScreenHooks::shared().welfare)
        push(welfare(), true);
}
