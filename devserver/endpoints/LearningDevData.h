#pragma once

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>

class DevServer;

// What the training service keeps of each user's learning reminders, and how often each user
// asked for the list. Kept as a child of the server, made fresh each time the learning
// endpoints are installed.
class LearningDevData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningDevData)

public:
    explicit LearningDevData(QObject *parent = nullptr);

    // The data of the server's learning endpoints; made when missing.
    static LearningDevData &of(DevServer &server);

    // User → reminders as the list answers them, oldest first.
    QHash<qint64, QList<QJsonObject>> reminders;
    // User → list requests answered.
    QHash<qint64, int> listCalls;
    // Users whose pushed reminders have been handed out.
    QHash<qint64, bool> seeded;
    // Bodies of every upload, in arrival order.
    QList<QJsonArray> uploads;
    // User → their grade history, newest first: every result of theirs in a course's exam,
    // made on first use from the sample world's results; a course exam handed in here joins it.
    QHash<qint64, QJsonArray> grades;
    QJsonArray &gradesOf(DevServer &server, qint64 userId);
    // A course exam's result as the grade history lists it.
    static QJsonObject gradeRow(const QString &courseName, const QJsonObject &result);

    // User → the day they last took the 21-times rule's reward.
    QHash<qint64, QDate> rule21RewardedOn;
    // Questions in the first sample user's 21-times-rule practice.
    static constexpr int kRule21Questions = 10;

    // The user's reminders, with the pushed ones of the sample data on first use.
    QList<QJsonObject> &remindersOf(qint64 userId);
    // The pushed reminder the service marks deleted from the second list on.
    static inline const QString kWithdrawnPushId = QStringLiteral("PUSH-0002");
};
