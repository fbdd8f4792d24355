#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class DevServer;

// What the home tab asks of the services: each user's learning arrangement and learning
// tasks, the recommended open courses, and the enterprise announcements with who has read
// which. Tests change it between requests; installing the home endpoints again starts over.
class HomeDevData
{
public:
    // A learning task's figures for the user's course, as the course's detail shows them:
    // "read_state", "pass_state", "pass_info", "total_count" and "current_count".
    using Progress = std::function<QJsonObject(qint64 userId, qint64 courseId)>;

    // The courses' names name the learning tasks and the recommended courses; which courses a
    // user learns comes from the sample world, how far they are from `progress`. Pictures are
    // kept relative to the training service ("files/cover101.png"): the endpoints resolve them
    // against the address the server answers on, which is known only once it listens.
    explicit HomeDevData(const QHash<qint64, QString> &courseNames, const Progress &progress = {});

    // User → the home page's arrangement: learning tasks (1), exams (2), training classes (3)
    // and a record of a type the client does not know (4). The endpoint fills the exams and
    // classes in from the exam centre's and the class list's records.
    QHash<qint64, QJsonArray> arrangements;
    // User → every learning task, paged 20 at a time by the list.
    QHash<qint64, QJsonArray> studyTasks;
    // User → the recommended open courses.
    QHash<qint64, QJsonArray> recommended;
    // Every announcement, newest first; `item_id` falls from the first to the last.
    QList<QJsonObject> announcements;
    // `bill_no` → the announcement's body as its detail sends it: plain text, or text with a
    // few simple tags.
    QHash<qint64, QString> announcementBodies;
    // `bill_no` → its attachments: {"file" (a file of the notice endpoints; empty for a
    // document the service has not transcoded yet), "type", "text"}.
    QHash<qint64, QJsonArray> announcementAttachments;
    // The announcement with that `bill_no`; an empty object when there is none.
    QJsonObject announcement(qint64 billNo) const;
    // User → the `bill_no` of the announcements they have read.
    QHash<qint64, QSet<qint64>> readAnnouncements;
    // User → their to-do list, newest first as sent (one without a release time); the
    // parameter "id" is the to-do's number, which the read report takes as an announcement's.
    QHash<qint64, QList<QJsonObject>> todos;
    // User → the numbers of the to-dos they have read; a read to-do leaves the list.
    QHash<qint64, QSet<qint64>> readTodos;

    // The learning task with that item id among the user's tasks and arrangement; an empty
    // object when there is none.
    QJsonObject studyTask(qint64 userId, const QString &itemId) const;
    // The to-dos the user has not read, as the list sends them.
    QJsonArray unreadTodos(qint64 userId) const;
    // Whether the user has an unread announcement or to-do: the new-message flags'
    // "announcement_msg" and "system_msg".
    bool hasUnreadAnnouncement(qint64 userId) const;
    bool hasUnreadTodo(qint64 userId) const { return !unreadTodos(userId).isEmpty(); }
    // The user's learning task of the course as the services send it.
    QJsonObject learningTask(qint64 userId, qint64 courseId, qint64 actionType, const Progress &progress) const;

    static std::shared_ptr<HomeDevData> of(const DevServer &server);
    // The stage a task row names for a course's pass way type; 0 for a kind it has no name for.
    static qint64 stageOfPassType(qint64 passType);
    // What a learning row says of where the learner stands, as its button does.
    static QString guideOf(qint64 readState, qint64 passState);
    // The learning row with the figures `progress` gives now, and its guide.
    static QJsonObject withProgress(QJsonObject row, qint64 userId, const Progress &progress);

    // The sample users: the first with every kind of task, the third with none.
    static constexpr qint64 kLi = 10001;
    static constexpr qint64 kHan = 10002;
    static constexpr qint64 kWang = 20001;

private:
    QHash<qint64, QString> m_courseNames;
};
