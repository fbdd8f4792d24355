#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"
#include "home/data/TodoModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QObject;
struct LocalNotification;

// The to-do keeper: the logged-in user's kept to-dos, in the order they were added, in
// "todo.plist" in the user's folder. It decides which kept to-dos are due now (a window of
// weekday and hour per response action), finishes the ones the user opened, fetches the
// server's to-do list and marks a server to-do read, and turns a to-do into a reminder of
// kind 2.
//
// The shared keeper belongs to the logged-in user: read from their file at its first use,
// dropped at every login and logout. A keeper writes only the file of the user it was read
// for, so one still held after that user left never reaches another user's file. Main thread
// only.
class TodoManager final : public BaseModel,
                          public UserStateObserverDelegate,
                          public std::enable_shared_from_this<TodoManager>
{
    Q_GADGET
    LUMORA_MODEL(TodoManager)
    Q_PROPERTY(QList<TodoModel::Ptr> todoArray MEMBER todoArray)

public:
    using ListSuccess = std::function<void(RequestOperation *, const QList<TodoModel::Ptr> &)>;
    using Error = BaseRequestInfo::ErrorBlock;

    static inline const QString kFileName = QStringLiteral("todo.plist");
    // Posted when a to-do reminder reaches the app; nobody observes it yet.
    static inline const QString LocalPostNotiNameIdentifier = QStringLiteral("LocalPostNotiNameIdentifier");
    // A to-do reminder's key for the hash of the to-do's title.
    static inline const QString kTodoIdentifier = QStringLiteral("TodoIdentifier");
    static constexpr qint64 kTodoNotificationType = 2;
    static constexpr qint64 kWeekSeconds = 604800;

    QList<TodoModel::Ptr> todoArray;

    TodoManager();
    ~TodoManager() override;

    // The current user's keeper, read from their folder at its first use; without a user, an
    // empty keeper that saves nowhere.
    static std::shared_ptr<TodoManager> shareTodoManager();
    static void dropShared();
    // The keeper the file holds; an empty one when the file is missing, unreadable or holds
    // something else. It saves to that file.
    static std::shared_ptr<TodoManager> loadFromFile(const QString &path);

    // The server's to-do list (cacheable: the success callback may run twice).
    static void getTodoList(ListSuccess onSucc, Error onError);
    // Marks the server to-do read by its parameter "id"; without one nothing is sent and
    // nothing is called back.
    static void readTodo(const TodoModel::Ptr &todo, BaseRequestInfo::SuccessBlock onSucc, Error onError);
    static void postNotification();
    // The handler runs at every post of LocalPostNotiNameIdentifier while the observer lives.
    static void addNotifiCationObserver(QObject *observer, std::function<void()> handler);

    // "Now" to the keeper: the date clock's moment, cut to the whole second.
    static QDateTime now();
    // A fixed hash of the title (32-bit FNV-1a over its UTF-16 units), stable across runs,
    // so that a reminder scheduled in an earlier run is found again.
    static quint32 todoIdentifier(const QString &title);

    // Appends and saves, unless an equal to-do is kept.
    void addTodo(const TodoModel::Ptr &todo);
    // Saves when an equal to-do is kept (that record stays as it is); otherwise adds.
    void updateTodo(const TodoModel::Ptr &todo);
    bool saveToFile() const;
    // The kept to-dos due now, in kept order; each gets a release time if it has none.
    QList<TodoModel::Ptr> validTodoArray();
    // Whether the to-do is due now; may move its finish date and release time.
    bool isValidTodo(const TodoModel::Ptr &todo);
    // Finish date now, release time cleared, then updateTodo.
    void finishTodo(const TodoModel::Ptr &todo);
    // Finishes the first kept to-do of the learning report, if there is one.
    void finishReportTodo();
    // Keeps the weekly learning-tracking to-do (the first one kept stays the only one).
    void setupLocalNotifications();

    void scheduleTodo(const TodoModel::Ptr &todo);
    // Cancels the first scheduled reminder of a to-do with the same title.
    void cancelTodo(const TodoModel::Ptr &todo);
    QList<LocalNotification> scheduledNotifications() const;
    void cancelAllTodo() {}

    QString filePath() const { return m_filePath; }

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    TodoModel::Ptr storedEqualTo(const TodoModel &todo) const;

    QString m_filePath;
};
