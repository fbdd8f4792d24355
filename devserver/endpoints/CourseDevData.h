#pragma once

#include "DevServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QString>

class DevServer;
struct SamplePerson;

// The training service's course data and what users did with it: favourites, read
// coursewares, evaluations. Also the faults a test (or LUMORA_DEV_FAULTS for a manual run)
// asks of a path. Kept as a child of the server, made fresh each time the course endpoints
// are installed.
class CourseDevData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDevData)

public:
    struct Course
    {
        QJsonObject info;
        // Chapters as "chapter/list" answers them, without the user's read flags.
        QJsonArray chapters;
        // Absent when the course has none.
        QJsonObject passWay;
        QJsonArray challenges;
        // The newest package version "course/download/listVersion" reports.
        qint64 packageVersion = 1;
        // Non-zero: the course is no longer offered ("course_status").
        qint64 courseStatus = 0;
        // Whether "course/download/listVersion" has a row for the course at all.
        bool versionListed = true;
        // Fields that replace the row's own, nulls and wrong types included.
        QJsonObject versionFields;
        // Offered to every tenant, whatever the sample world offers each (a benchmark's copies
        // of a sample course).
        bool offeredEverywhere = false;
    };

    enum class FaultKind { None, ServerError, Drop, Delay };
    struct Fault
    {
        FaultKind kind = FaultKind::None;
        int delayMs = 0;
    };

    explicit CourseDevData(QObject *parent = nullptr);

    // The files every video, audio and picture courseware points at, by courseware type.
    static inline const QStringList kMediaSamples{QString(), QStringLiteral("sample.mp4"), QString(), QString(),
                                                  QStringLiteral("sample.mp3"), QStringLiteral("sample.png")};
    // The node with its media address on this server's own port.
    static QJsonObject withServerAddresses(QJsonObject node, const DevServer &server);

    // The data of the server's course endpoints; made when missing.
    static CourseDevData &of(DevServer &server);

    QList<Course> courses;
    // Courses completed in earlier years: in the completed and favourite lists (the sample
    // users of T01 favour them all) and answered by id, but in no other list.
    QList<Course> archivedCourses;
    // Nodes whose resource comes without practices.
    QSet<QString> nodesWithoutExercises{QStringLiteral("10801")};
    // User → ids of their favourite courses.
    QHash<qint64, QSet<qint64>> favourites;
    // User → node ids they have read.
    QHash<qint64, QSet<QString>> readNodes;
    // Nodes of courses outside this list (the open courses' own), answered by node id as
    // stored, practices included.
    QHash<QString, QJsonObject> looseNodes;
    // Course → evaluation rows, newest first.
    QHash<qint64, QJsonArray> evaluations;
    // Course → exam results of every user, oldest first.
    QHash<qint64, QJsonArray> examHistory;
    // The user's results in the course's exam before this server started, newest first, as
    // "exam/getHistoryGrade" lists them after those of this server: none for a course the
    // user has not begun; a passed course's last result passes, a failed one's do not.
    static QJsonArray sampleExamResults(qint64 userId, qint64 courseId);
    // The course's lecturer for a user of the tenant: one of the tenant's own lecturers.
    static const SamplePerson *lecturerOf(qint64 courseId, const QString &tenant);
    // The pictures the practices name below training/files/ (the server serves them).
    QStringList practicePictureNames() const;
    // Every picture the course's practices show, each {file_url, file_name}, in order: what
    // its package carries at its root under the file name.
    QList<QJsonObject> practicePicturesOf(const Course &course) const;
    // Path below the service (e.g. "course/list"), or a path and a course id joined by "@"
    // ("chapter/list@107": only for that course) → the fault it answers with.
    QHash<QString, Fault> faults;
    // When set, "course/download/listVersion" answers these bytes as they are (not JSON).
    QByteArray listVersionRawAnswer;
    // Hot-word calls ("course/search/top") answered so far; the one numbered `failHotWordCall`
    // (counting from 1, 0 for none) answers a server error.
    int hotWordCalls = 0;
    int failHotWordCall = 0;

    Course *course(qint64 courseId);
    const Course *course(qint64 courseId) const;
    // The course as the user stands in it: a pass way or challenge the user passed on this
    // server is theirs alone, so it lives in a copy of the course of their own, made from
    // the course on first use. Null for an unknown course.
    Course *ownCopy(qint64 userId, qint64 courseId);
    const Course &asSeenBy(const Course &course, qint64 userId) const;
    // The node and the course it belongs to.
    QJsonObject node(const QString &nodeId, qint64 *courseId = nullptr) const;
    void setFault(const QString &path, FaultKind kind, int delayMs = 0);
    void setCourseFault(const QString &path, qint64 courseId, FaultKind kind, int delayMs = 0);
    // The fault a request of the path for the course meets: the path's own, else the course's.
    Fault faultFor(const QString &path, const QString &courseId) const;
    // Whether the user has read the node: on this server, or before it, as the sample world
    // says of them.
    bool hasRead(qint64 userId, const QString &nodeId) const;
    // The coursewares of the course, and how many of them the user has read.
    int coursewareCount(const Course &course) const;
    int readCount(const Course &course, qint64 userId) const;
    // The course lists' "status" of the course for the user: 0 to learn, 1 in progress, 2
    // learned.
    qint64 statusOf(const Course &course, qint64 userId) const;
    // The course's pass way as the user stands in it; empty when it has none.
    QJsonObject passWayFor(const Course &course, qint64 userId) const;
    // User → course → the status the user reported last.
    QHash<qint64, QHash<qint64, qint64>> reportedStatuses;
    void clearFaults() { faults.clear(); }
    // "course/list=500,chapter/node/read=drop,course/getInfo@107=delay:1500"
    void readFaults(const QString &faultList);
    // The handler behind the path's faults (and the course's, by its "course_id").
    DevServer::Handler withFaults(const QString &path, DevServer::Handler handler);

    // What an evaluation earns; every figure absent when empty.
    QJsonObject evaluationRewards{{QStringLiteral("reward_coin"), 10},
                                  {QStringLiteral("reward_credit"), 0},
                                  {QStringLiteral("reward_empiric"), 20}};

private:
    // User → course id → the course as the user changed it.
    QHash<qint64, QHash<qint64, Course>> m_ownCopies;
    // Node → the offered course it belongs to, and each offered course's first courseware:
    // what a sample user who has begun a course has read.
    QHash<QString, qint64> m_courseOfNode;
    QHash<qint64, QString> m_firstNode;
};
