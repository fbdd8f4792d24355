/*
 * Keeps one user's to-dos in a file, decides which are due and sets or cancels their reminders.
 * The shared store is loaded for the current user and dropped when the user changes, so the next
 * use loads afresh. Adding, updating and finishing write the file, while the due checks change
 * dates in memory, which reach the file with the next save. Storing a to-do and scheduling its
 * reminder are separate steps; neither triggers the other.
 */
#include "home/data/TodoManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/net/ResponseObject.h"
#include "core/routing/NotificationRouter.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "home/data/requests/TodoListReqInfo.h"
#include "platform/AppScoped.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/NotificationCenter.h"
#include "qa/data/RequestCallbacks.h"
#include "report/data/DateCalendar.h"
#include "toolkit/foundation/DateFormat.h"
#include "training/data/requests/ReadAnnouncementReqInfo.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <cstdlib>

LUMORA_REGISTER_MODEL(TodoManager)

namespace {

std::shared_ptr<TodoManager> &todoKeeperSlot()
{
    return appScopedSlot<std::shared_ptr<TodoManager>>();
}

const QString kTodoKeeperClass = QString::fromLatin1(TodoManager::staticMetaObject.className());

// The weekday (1 Sunday … 7 Saturday) and the hour from which a kept to-do of a response
// action is due again; none for the other actions.
struct TodoWindow
{
    int weekday = 0;
    int hour = 0;
};

// The weekly action opens on Sunday at 20:00, the Saturday action on Saturday at 19:00. Only
// weekday and hour are compared, so each window closes at midnight.
std::optional<TodoWindow> todoWindowOf(qint64 responseAction)
{
    if (responseAction == TodoModel::WeeklyAction)
        return TodoWindow{1, 20};
    if (responseAction == TodoModel::SaturdayAction)
        return TodoWindow{7, 19};
    return std::nullopt;
}

// "Now" as the validity rules read it: cut to the second, with its weekday and hour, and the
// same moment a week earlier.
struct TodoMoment
{
    QDateTime now;
    // The same moment on the wall clock, which the to-dos' dates are compared with.
    qint64 nowMs = 0;
    int weekday = 0;
    int hour = 0;
    // Stands in as the finish date of a to-do never finished, and marks the week that the check
    // before the opening hour looks at.
    QDateTime weekAgo;

    // All the fields come from one reading of the clock, so weekday and hour cannot disagree
    // around midnight.
    static TodoMoment current()
    {
        TodoMoment moment;
        moment.now = TodoManager::now();
        moment.nowMs = TodoModel::wallClockMs(moment.now);
        moment.weekday = DateCalendar::weekday(moment.now);
        moment.hour = DateCalendar::hour(moment.now);
        moment.weekAgo = DateCalendar::associateDayOfThePreviousWeek(moment.now);
        return moment;
    }
};

// Whether a kept to-do is due at the moment; may set its finish date and release time.
bool todoIsDue(TodoModel &todo, const TodoMoment &moment)
{
    const QDateTime &current = moment.now;
    // A finish date still ahead keeps the to-do from being due.
    if (todo.finishDate.isValid() && TodoModel::wallClockMs(todo.finishDate) > moment.nowMs)
        return false;
    // Actions without a window are never due, whatever their dates say.
    const std::optional<TodoWindow> window = todoWindowOf(todo.response_action);
    if (!window)
        return false;
    const bool windowDay = moment.weekday == window->weekday;
    const bool windowOpen = moment.hour >= window->hour;
    if (!todo.finishDate.isValid()) {
        // The first check: as if finished a week ago.
        todo.finishDate = moment.weekAgo;
        // Inside the window the to-do is due at once. On a Wednesday it is not, but it now has a
        // finish date, so later checks follow the rules below.
        return windowDay && windowOpen;
    }
    // On the window's day before it opens, a finish in last week's week counts as done: finished
    // last Sunday at 21:00, the to-do is not due this Sunday at 10:00. One finished several weeks
    // ago is.
    if (windowDay && !windowOpen)
        return !DateCalendar::sameWeekWithDate(todo.finishDate, moment.weekAgo);
    if (windowDay) {
        // The window is open and the last finish was on another day, so the to-do is released now.
        // That release time keeps it due on the following days until it is finished.
        if (!DateCalendar::sameDayWithDate(todo.finishDate, current)) {
            todo.release_time = current;
            return true;
        }
        // Finished earlier today: due again once the window has opened since.
        return DateCalendar::hour(todo.finishDate) < window->hour;
    }
    // On other days the release time decides: `finishTodo` clears it, so a finished to-do stays
    // away until its window's day.
    if (!todo.release_time.isValid())
        return false;
    // Whole seconds turned into days, regardless of which of the two moments is later.
    const double apart = double(std::llabs(moment.nowMs - TodoModel::wallClockMs(todo.release_time)) / 1000) / 86400.0;
    // Adding a half rounds to the nearest day: 7.5 days apart counts as 8 and moves the release
    // time on, 7.4 counts as 7 and leaves it.
    if (qint64(apart + 0.5) >= 8)
        todo.release_time = todo.release_time.addSecs(TodoManager::kWeekSeconds);
    return true;
}

// The scheduler's repeat for the phone calendar's unit: a day, or the next weekday, is a
// day; the week units are a week.
LocalNotification::Repeat todoRepeatOf(quint64 calendarUnit)
{
    // A unit outside these cases gives a reminder that does not repeat.
    switch (calendarUnit) {
    case 16:
    case 512:
        return LocalNotification::Repeat::Day;
    case 256:
    case 4096:
    case 8192:
        return LocalNotification::Repeat::Week;
    default:
        return LocalNotification::Repeat::None;
    }
}

} // namespace

TodoManager::TodoManager() = default;

TodoManager::~TodoManager() = default;

std::shared_ptr<TodoManager> TodoManager::shareTodoManager()
{
    auto &slot = todoKeeperSlot();
    if (slot)
        return slot;
    const UserModel::Ptr user = UserModel::currentUser();
    // Without a user the store has no file path: it works in memory, and `saveToFile` returns
    // false.
    slot = user ? loadFromFile(user->userResPath(kFileName)) : std::make_shared<TodoManager>();
    // Registered so that a login or logout reaches `userStateObserver` and drops this store.
    UserStateObserver::shareObserver()->registObserver(slot.get());
    return slot;
}

void TodoManager::dropShared()
{
    todoKeeperSlot().reset();
}

std::shared_ptr<TodoManager> TodoManager::loadFromFile(const QString &path)
{
    auto keeper = std::make_shared<TodoManager>();
    const auto archive = path.isEmpty() ? std::nullopt : ObjectArchiver::readFile(path);
    // A file written for another kind of object holds no to-dos of this user.
    if (archive && archive->value(ObjectArchiver::kClassKey, kTodoKeeperClass).toString() == kTodoKeeperClass) {
        // Unlike a wrong class entry, a missing one is accepted, because the lookup falls back to
        // this class's name.
        ObjectArchiver::unarchive(*archive, *keeper);
        keeper->todoArray.removeAll(nullptr);
        // The file keeps moments; the rules read them on the device's wall clock.
        for (const TodoModel::Ptr &todo : std::as_const(keeper->todoArray)) {
            for (QDateTime *date : {&todo->release_time, &todo->fireDate, &todo->finishDate}) {
                if (date->isValid())
                    *date = date->toLocalTime();
            }
        }
    }
    // Kept even if nothing could be read, so that the first save creates the file.
    keeper->m_filePath = path;
    return keeper;
}

// An older store still held by some caller may get the same news, and must not drop its successor.
// Dropping can destroy this object, so no member may be used afterwards.
void TodoManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    // At login and at logout alike: the next use reads the file of whoever is current then.
    if (todoKeeperSlot().get() == this)
        dropShared();
}

void TodoManager::getTodoList(ListSuccess onSucc, Error onError)
{
    auto request = TodoListReqInfo::create();
    request->setSuccBlock([onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        if (!RequestCallbacks::isList(operation, answer, onError))
            return;
        if (onSucc)
            onSucc(operation, answer.listOf<TodoModel>());
    });
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void TodoManager::readTodo(const TodoModel::Ptr &todo, BaseRequestInfo::SuccessBlock onSucc, Error onError)
{
    const QVariant id = todo ? todo->response_params.value(QStringLiteral("id")) : QVariant();
    // Without a usable id nothing is sent and neither callback runs.
    if (!id.isValid() || id.isNull() || id.toString().isEmpty())
        return;
    auto request = ReadAnnouncementReqInfo::create();
    request->announcement_id = id.toString();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void TodoManager::postNotification()
{
    NotificationCenter::defaultCenter()->post(LocalPostNotiNameIdentifier);
}

// Pairs with `postNotification` through the shared name. The handler gets no data, and an empty
// one is ignored.
void TodoManager::addNotifiCationObserver(QObject *observer, std::function<void()> handler)
{
    NotificationCenter::defaultCenter()->observe(observer, LocalPostNotiNameIdentifier,
                                                 [handler = std::move(handler)](const Notification &) {
                                                     if (handler)
                                                         handler();
                                                 });
}

QDateTime TodoManager::now()
{
    const QDateTime moment = DateFormat::now();
    // Removes the milliseconds: 10:15:30.250 becomes 10:15:30.000.
    return moment.addMSecs(-moment.time().msec());
}

// FNV-1a over the title's UTF-16 units, low byte first, with unsigned arithmetic that wraps. The
// result depends on the title alone, so `cancelTodo` can find a reminder set in an earlier run.
// To-dos with the same title share an identifier.
quint32 TodoManager::todoIdentifier(const QString &title)
{
    quint32 hash = 2166136261u;
    for (const QChar unit : title) {
        const char16_t code = unit.unicode();
        hash = (hash ^ quint32(code & 0xff)) * 16777619u;
        hash = (hash ^ quint32(code >> 8)) * 16777619u;
    }
    return hash;
}

// Equality is the model's own `isEqual`; the result is the stored object, not the one passed in.
TodoModel::Ptr TodoManager::storedEqualTo(const TodoModel &todo) const
{
    for (const TodoModel::Ptr &stored : todoArray) {
        if (stored->isEqual(&todo))
            return stored;
    }
    return nullptr;
}

void TodoManager::addTodo(const TodoModel::Ptr &todo)
{
    // A to-do equal to a stored one is ignored, and the file is not written.
    if (!todo || storedEqualTo(*todo))
        return;
    todoArray.append(todo);
    saveToFile();
}

void TodoManager::updateTodo(const TodoModel::Ptr &todo)
{
    if (!todo)
        return;
    // Nothing is copied from an equal to-do: changes reach the file only if they were made on the
    // stored object itself.
    if (storedEqualTo(*todo))
        saveToFile();
    else
        addTodo(todo);
}

bool TodoManager::saveToFile() const
{
    if (m_filePath.isEmpty())
        return false;
    // The folder may not exist yet at the first save.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QVariantMap archive = ObjectArchiver::archive(*this);
    archive.insert(ObjectArchiver::kClassKey, kTodoKeeperClass);
    return ObjectArchiver::archiveToFile(m_filePath, archive);
}

QList<TodoModel::Ptr> TodoManager::validTodoArray()
{
    // One moment for the whole list, so that it is read and taken apart once.
    const TodoMoment moment = TodoMoment::current();
    const QDateTime listedAt = DateFormat::now();
    QList<TodoModel::Ptr> due;
    for (const TodoModel::Ptr &todo : std::as_const(todoArray)) {
        if (!todoIsDue(*todo, moment))
            continue;
        // A to-do due on its first check has no release time yet. Without one it would stop being
        // due the next day, even if unfinished.
        if (!todo->release_time.isValid())
            todo->release_time = listedAt;
        todo->isInlist = false;
        due.append(todo);
    }
    return due;
}

// Runs the same rules as the list and may change the to-do's dates too, but does not fill in a
// missing release time.
bool TodoManager::isValidTodo(const TodoModel::Ptr &todo)
{
    return todo && todoIsDue(*todo, TodoMoment::current());
}

void TodoManager::finishTodo(const TodoModel::Ptr &todo)
{
    if (!todo)
        return;
    // Both dates must be set before `updateTodo` writes the file. A weekly to-do finished on
    // Monday is then not due on Tuesday, but is again on Sunday from 20:00.
    todo->finishDate = now();
    todo->release_time = QDateTime();
    updateTodo(todo);
}

void TodoManager::finishReportTodo()
{
    // Only the first report to-do in list order is finished.
    for (const TodoModel::Ptr &todo : std::as_const(todoArray)) {
        if (todo->response_action == TodoModel::ReportAction) {
            finishTodo(todo);
            return;
        }
    }
}

void TodoManager::setupLocalNotifications()
{
    const QDateTime current = now();
    // Sunday is 1, so today being Sunday gives 8 - 1 = 7 days ahead; Wednesday (4) gives 4 and
    // Saturday (7) gives 1.
    const int weekday = DateCalendar::weekday(current);
    // Always a later Sunday, never today.
    const QDate sunday = DateFormat::now().addSecs(qint64(8 - weekday) * 86400).date();
    auto todo = TodoModel::create();
    todo->title = QStringLiteral("学习跟踪");
    todo->content = QStringLiteral("快来看看您本周的学习情况吧");
    todo->response_action = TodoModel::WeeklyAction;
    todo->transaction_type = TodoModel::WeeklyAction;
    todo->fireDate = QDateTime(sunday, QTime(20, 0, 0));
    // `scheduleTodo` turns this unit into a daily repeat.
    todo->repeatInterval = 512;
    // This only stores the to-do, and does nothing if an equal one is there already; no reminder
    // is scheduled here.
    addTodo(todo);
}

void TodoManager::scheduleTodo(const TodoModel::Ptr &todo)
{
    if (!todo)
        return;
    LocalNotification reminder;
    reminder.fireDate = todo->fireDate.toLocalTime();
    reminder.followsWallClock = true;
    reminder.alertBody = todo->content;
    reminder.alertAction = QStringLiteral("知道了");
    reminder.applicationIconBadgeNumber = 1;
    reminder.repeatInterval = todoRepeatOf(todo->repeatInterval);
    // Widened to 64 bits because the hash can exceed a signed 32-bit number; `cancelTodo` compares
    // it at the same width.
    reminder.userInfo = {{kTodoIdentifier, qint64(todoIdentifier(todo->title))},
                         {NotificationRouter::kLocalNotiTypeKey, kTodoNotificationType}};
    LocalNotificationScheduler::shared()->scheduleLocalNotification(reminder);
}

void TodoManager::cancelTodo(const TodoModel::Ptr &todo)
{
    if (!todo)
        return;
    const qint64 identifier = qint64(todoIdentifier(todo->title));
    LocalNotificationScheduler *scheduler = LocalNotificationScheduler::shared();
    for (const LocalNotification &reminder : scheduler->scheduledLocalNotifications()) {
        const QVariant hash = reminder.userInfo.value(kTodoIdentifier);
        // The validity test matters: a reminder without this entry would otherwise read as 0 and
        // could match a hash of 0.
        if (hash.isValid() && hash.toLongLong() == identifier) {
            // One call cancels one reminder, the first that matches.
            scheduler->cancelLocalNotification(reminder.identifier);
            return;
        }
    }
}

QList<LocalNotification> TodoManager::scheduledNotifications() const
{
    // The scheduler's whole list, not narrowed to reminders set by `scheduleTodo`.
    return LocalNotificationScheduler::shared()->scheduledLocalNotifications();
}
