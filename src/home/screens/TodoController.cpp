/*
 * Shows one list built from two sources: the server's to-dos, kept in m_arrayTodo, and the
 * keeper's valid ones, read afresh at each rebuild. Requests and timer ticks both end in
 * addCellObjectFromArray, which merges, sorts and replaces all rows. A tap first settles the to-do
 * through readTodo and then opens its page. The timer runs between viewDidAppear and
 * viewDidDisappear.
 */
#include "home/screens/TodoController.h"

#include "core/hooks/ScreenHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "exam/screens/RankingController.h"
#include "exam/screens/ReportHomeController.h"
#include "home/data/TodoManager.h"
#include "home/screens/AnnouncementPages.h"
#include "home/screens/NotificationCell.h"
#include "home/screens/NotificationCellObj.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Timer.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/RecommendController.h"
#include "report/screens/LearningPlanController.h"
#include "report/screens/LineCell.h"
#include "report/screens/LineObject.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Newest release first; a to-do without a release time after every dated one. Each release
// time is read once, not in every comparison.
void sortTodosByRelease(QList<TodoModel::Ptr> &todos)
{
    // Pairs each time with its index in the list, so that only small pairs are moved while
    // sorting. Times of 300, none and 500 become (300, 0), (minimum, 1) and (500, 2), which sort
    // to the indexes 2, 0, 1. The entries must not be null.
    std::vector<std::pair<qint64, qsizetype>> keyed;
    keyed.reserve(size_t(todos.size()));
    for (qsizetype i = 0; i < todos.size(); ++i) {
        const QDateTime &released = todos.at(i)->release_time;
        keyed.emplace_back(released.isValid() ? TodoModel::wallClockMs(released) : std::numeric_limits<qint64>::min(), i);
    }
    // Stable, so to-dos with equal times stay in merge order, the kept ones ahead of the server's.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<TodoModel::Ptr> sorted;
    sorted.reserve(todos.size());
    for (const auto &[key, index] : keyed)
        sorted.append(todos.at(index));
    todos = std::move(sorted);
}

void showTodoError(const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
}

} // namespace

TodoController::TodoController(QObject *parent)
    : HomeMessageListController(false, parent)
{
    setTitle(QStringLiteral("系统消息"));
}

TodoController::~TodoController()
{
    // Covers a screen destroyed without viewDidDisappear having stopped the timer.
    if (m_readTodoTimer)
        m_readTodoTimer->invalidate();
}

TodoController *TodoController::loadFromSB()
{
    return new TodoController;
}

void TodoController::setupCorvelModel()
{
    HomeMessageListController::setupCorvelModel();
    // The list alternates to-do rows and separator rows, so both cell classes are registered.
    TableViewHelper::registerNibForClass<NotificationCell>(tableView());
    TableViewHelper::registerNibForClass<LineCell>(tableView());
}

void TodoController::viewDidLoad()
{
    // Fetched before the base class runs, because addCellObjectFromArray uses the keeper without a
    // null check and needs it for any rebuild once the view is loaded.
    m_keeper = TodoManager::shareTodoManager();
    HomeMessageListController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void TodoController::viewWillAppear(bool animated)
{
    HomeMessageListController::viewWillAppear(animated);
    loadData();
}

void TodoController::viewDidAppear(bool animated)
{
    HomeMessageListController::viewDidAppear(animated);
    // A timer that is still valid is kept, so a repeated appearance does not start a second one
    // beside it.
    if (m_readTodoTimer && m_readTodoTimer->isValid())
        return;
    const QPointer<TodoController> self(this);
    m_readTodoTimer = Timer::scheduled(kMergeInterval, true, this, [self](Timer *) {
        if (self)
            self->refreshLocalTodoArray();
    });
}

void TodoController::viewDidDisappear(bool animated)
{
    HomeMessageListController::viewDidDisappear(animated);
    if (m_readTodoTimer && m_readTodoTimer->isValid())
        m_readTodoTimer->invalidate();
    m_readTodoTimer = nullptr;
}

Timer *TodoController::readTodoTimer() const
{
    return m_readTodoTimer;
}

void TodoController::loadData()
{
    if (!isViewLoaded())
        return;
    // Outdates the answers of earlier loads. The stored and the network answer of one load share
    // this number, so both pass the check below.
    const quint64 generation = beginFirstPageLoad();
    const QPointer<TodoController> self(this);
    // The stored answer and then the network's may both come: each rebuilds the list.
    TodoManager::getTodoList(
        [self, generation](RequestOperation *, const QList<TodoModel::Ptr> &todos) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            // Only the server's part is stored. Storing the merged list would add the kept to-dos
            // once more at each timer tick.
            self->m_arrayTodo = todos;
            self->addCellObjectFromArray(todos);
            VXProgressHUD::dismiss();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::dismiss();
            showTodoError(error);
        });
}

void TodoController::addCellObjectFromArray(const QList<TodoModel::Ptr> &todos)
{
    if (!isViewLoaded())
        return;
    // Starts with the kept to-dos, so the list can have rows even when the server sent none or has
    // not answered yet.
    QList<TodoModel::Ptr> merged = m_keeper->validTodoArray();
    for (const TodoModel::Ptr &todo : todos) {
        if (todo)
            merged.append(todo);
    }
    sortTodosByRelease(merged);
    QList<KWCellObjectPtr> rows;
    // Two rows for each to-do: three to-dos give six rows, with the to-dos at rows 0, 2 and 4 and
    // a separator after each.
    rows.reserve(merged.size() * 2);
    for (const TodoModel::Ptr &todo : std::as_const(merged)) {
        rows.append(NotificationCellObj::objectWithTodo(todo));
        rows.append(LineObject::line());
    }
    // One untitled section holding the rows, whatever sections were there.
    if (KWMutableTableViewModelKv::sectionCount(model()) != 1 || !model()->sections().first()->headerTitle.isEmpty()) {
        KWMutableTableViewModelKv::removeAllObjs(model());
        model()->addSectionWithTitle(QString());
    }
    KWMutableTableViewModelKv::sectionAtIndex(model(), 0)->rows = std::move(rows);
    showRows(false, Image::named(QStringLiteral("icon_no_content")), QStringLiteral("暂时没有内容"));
}

void TodoController::refreshLocalTodoArray()
{
    addCellObjectFromArray(m_arrayTodo);
}

void TodoController::handelLocalTodoNotification()
{
    loadData();
}

void TodoController::readTodo(const TodoModel::Ptr &todo, const IndexPath &indexPath)
{
    if (!todo)
        return;
    const qint64 action = todo->response_action;
    // Actions 4 to 8 are finished through the keeper, and 1 to 3 are reported to the server, whose
    // success reloads the list. Any other value, such as 0 or 9, changes nothing.
    if (action >= 4 && action <= 8) {
        m_keeper->finishTodo(todo);
        // The path must still match the model. That holds for a tap, because this branch runs at
        // once and does not wait for an answer.
        model()->removeObjectAtIndexPath(indexPath);
        tableView()->reloadData();
    } else if (action >= 1 && action <= 3) {
        const QPointer<TodoController> self(this);
        TodoManager::readTodo(
            todo,
            [self](RequestOperation *, const ResponseObject &) {
                if (self)
                    self->loadData();
            },
            [](RequestOperation *, const ErrorInfoPtr &error) { showTodoError(error); });
    }
}

ViewController *TodoController::pageForTodo(const TodoModel &todo, bool *hidesBottomBar)
{
    // The bar is hidden unless a case says otherwise, as types 2 and 5 do. The value is reported
    // even when no page results.
    bool hides = true;
    ViewController *page = nullptr;
    const ScreenHooks &hooks = ScreenHooks::shared();
    switch (todo.transaction_type) {
    case 1:
        page = AnnouncementPages::detailPage(todo.transaction_id.toLongLong());
        break;
    case 2:
        hides = false;
        // The hook may be unset; the page then stays null and the tap opens nothing. The welfare
        // hook is treated the same way.
        if (hooks.courseList)
            page = hooks.courseList(0);
        break;
    case 3:
        if (hooks.welfare)
            page = hooks.welfare();
        break;
    case 5:
        hides = false;
        page = new ReportHomeController;
        break;
    case 6:
        page = new RankingController;
        break;
    case 7:
        page = new RecommendController;
        break;
    case 8:
        page = LearningPlanController::loadFromSB();
        break;
    default:
        break;
    }
    if (hidesBottomBar)
        *hidesBottomBar = hides;
    return page;
}

void TodoController::openTodo(const TodoModel &todo)
{
    bool hides = true;
    ViewController *page = pageForTodo(todo, &hides);
    NavigationController *stack = navigationController();
    if (!page)
        return;
    // The page has not been handed to a stack yet, so it has to be deleted here or it would leak.
    if (!stack) {
        delete page;
        return;
    }
    page->setHidesBottomBarWhenPushed(hides);
    stack->pushViewController(page, true);
}

void TodoController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    auto *row = qobject_cast<NotificationCellObj *>(model()->objectAtIndexPath(indexPath));
    if (!row || !row->todo)
        return;
    // Holds the to-do itself, because readTodo may remove the row from the model and the row
    // object may go with it. After that call only this pointer is used, not row.
    const TodoModel::Ptr todo = row->todo;
    readTodo(todo, indexPath);
    openTodo(*todo);
}
