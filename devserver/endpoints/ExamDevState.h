#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QList>
#include <QString>

class DevServer;
struct DevResponse;
struct ExamQuestion;

// What the training service keeps of each user's exams for the life of the process: attempts
// started and submitted, the results, the last sheet, the attempts left and the best score of
// every exam-centre exam (seeded from the samples on first use), and of every course exam.
// Kept as a child of the server, made fresh each time the exam endpoints are installed.
class ExamDevState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamDevState)

public:
    struct Attempt
    {
        QString id;
        QDateTime startedAt;
        bool submitted = false;
        // The submission's answer, given again to a repeated submission.
        QJsonObject result;
    };
    // One user's record of one exam.
    struct Progress
    {
        double bestScore = 0;
        qint64 status = 0;
        qint64 restCount = 0;
        qint64 hasHistory = 0;
        // Seconds the best attempt took.
        qint64 bestTimeSpend = 0;
        int attemptsStarted = 0;
        // The attempt in progress; empty when none.
        QString current;
        QHash<QString, Attempt> attempts;
        // The last submitted sheet; empty when none.
        QJsonObject sheet;
    };

    explicit ExamDevState(QObject *parent = nullptr);

    // The state of the server's exam endpoints; made when missing.
    static ExamDevState &of(DevServer &server);

    // How long after an attempt's end a hand-in is still taken: one sent at zero, or just
    // before, is still on its way when the time runs out.
    static constexpr qint64 kSubmitGraceSeconds = 30;

    // The time every exam rule reads: the sample world's now, or `clockHeldAt` when that is
    // set, moved by `clockOffsetSeconds` (tests move it past an attempt's end instead of
    // waiting, and hold it to measure a time to the second).
    QDateTime now() const;
    qint64 clockOffsetSeconds = 0;
    QDateTime clockHeldAt;

    // "user/exam" → the user's record of an exam-centre exam.
    QHash<QString, Progress> exams;
    // "user/course" → course exams; "user/course/practice" → practices of the course's exam.
    QHash<QString, Progress> courseExams;
    // "user/course" → the user's course exam results, newest first, as "exam/getHistoryGrade"
    // answers them.
    QHash<QString, QJsonArray> courseResults;
    // Every course exam result of the user "exam/getHistoryGrade" lists: their own, newest
    // first, then the samples'.
    QJsonArray courseResultsOf(qint64 userId, qint64 courseId) const;
    // The best of them; 0 without any.
    double courseBestOf(qint64 userId, qint64 courseId) const;

    static QString keyOf(qint64 userId, qint64 id);

    // Whether the time to hand an attempt in has gone: its `duration` and the grace after it
    // have passed. An attempt without a limit (`duration` 0 or less) never closes.
    bool closed(const Attempt &attempt, qint64 duration) const;
    // The attempt in progress: started, not handed in and not closed; null when none.
    const Attempt *running(const Progress &progress, qint64 duration) const;
    // The attempt in progress, or a new one named "<prefix>-<number>" counting the attempts
    // started; `resumed` tells which. A closed attempt is left behind, unscored.
    Attempt &startOrResume(Progress &progress, const QString &prefix, qint64 duration, bool *resumed = nullptr);
    // The attempt a submission's body names, still to be scored; null when `instead` holds the
    // answer to give: the stored result of an attempt handed in before (so a submission sent
    // again changes nothing), the error of an unknown attempt, or the refusal of one whose
    // time to hand in has gone (nothing of it is kept, and the attempts left stay).
    Attempt *attemptToScore(Progress &progress, const QJsonObject &body, qint64 duration, DevResponse *instead) const;
    // Seconds left of an attempt: -1 without a limit (`duration` 0 or less), never below 0.
    qint64 timeLeft(const Attempt &attempt, qint64 duration) const;
    // The paper's "attempt": the one in progress with its time left, or null.
    QJsonValue runningAttempt(const Progress &progress, qint64 duration) const;
    // Seconds an attempt handed in now took, by the server's clock: since its start, within
    // its `duration` when it has one. What a page says it took is not asked.
    qint64 timeSpent(const Attempt &attempt, qint64 duration) const;

    // A paper's answers marked: the score, the results and the sheet's questions (the records
    // with their key, the answer given and its marking).
    struct Marked
    {
        double score = 0;
        QJsonArray results;
        QJsonArray questions;
    };
    static Marked mark(const QList<ExamQuestion> &paper, const QJsonObject &answers);
    // Answers to the paper worth `points` (as near as the questions' shares allow).
    static QJsonObject answersWorth(const QList<ExamQuestion> &paper, double points);
};
