/*
 * Keeps exam progress per server and does the timing and marking for it. startOrResume opens an
 * attempt or returns the running one, attemptToScore decides whether a submission may be marked,
 * and mark turns answers into a score; the caller then stores the result and flags the attempt as
 * submitted. All times come from now(), which can be held or shifted, and a duration of 0 means no
 * limit.
 */
#include "endpoints/ExamDevState.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/ExamQuestion.h"
#include "world/SampleCalendar.h"

#include <algorithm>
#include <cmath>

ExamDevState::ExamDevState(QObject *parent)
    : QObject(parent)
{
    // of() finds the state by this name; if the two differed, each call would create a new, empty
    // state.
    setObjectName(QStringLiteral("ExamDevState"));
}

// Created on first use as a child of the server, which owns it and deletes it.
ExamDevState &ExamDevState::of(DevServer &server)
{
    if (auto *state = server.findChild<ExamDevState *>(QStringLiteral("ExamDevState"), Qt::FindDirectChildrenOnly))
        return *state;
    return *new ExamDevState(&server);
}

QDateTime ExamDevState::now() const
{
    // The offset also applies to a held clock: held at 12:00:00 with an offset of 90, it reads
    // 12:01:30.
    return (clockHeldAt.isValid() ? clockHeldAt : SampleCalendar::now()).addSecs(clockOffsetSeconds);
}

QString ExamDevState::keyOf(qint64 userId, qint64 id)
{
    // The slash keeps user 1 with id 12 apart from user 11 with id 2.
    return QStringLiteral("%1/%2").arg(userId).arg(id);
}

QJsonArray ExamDevState::courseResultsOf(qint64 userId, qint64 courseId) const
{
    // A copy, so the samples appended below are never written into the stored results.
    QJsonArray results = courseResults.value(keyOf(userId, courseId));
    for (const QJsonValue &sample : CourseDevData::sampleExamResults(userId, courseId))
        results.append(sample);
    return results;
}

double ExamDevState::courseBestOf(qint64 userId, qint64 courseId) const
{
    // Also the answer when there are no results.
    double best = 0;
    for (const QJsonValue &result : courseResultsOf(userId, courseId))
        best = std::max(best, result.toObject().value(QStringLiteral("score")).toDouble());
    return best;
}

bool ExamDevState::closed(const Attempt &attempt, qint64 duration) const
{
    // The grace period lets a submission sent at the last second arrive, so an attempt may still
    // be open while timeLeft already says 0.
    return duration > 0 && now() > attempt.startedAt.addSecs(duration + kSubmitGraceSeconds);
}

const ExamDevState::Attempt *ExamDevState::running(const Progress &progress, qint64 duration) const
{
    const auto found = progress.attempts.constFind(progress.current);
    if (found == progress.attempts.constEnd() || found->submitted || closed(*found, duration))
        return nullptr;
    return &*found;
}

// Looks the attempt up by the id in the body, not by `current`. `instead` must not be null and is
// written only when null is returned.
ExamDevState::Attempt *ExamDevState::attemptToScore(Progress &progress, const QJsonObject &body, qint64 duration,
                                                    DevResponse *instead) const
{
    const QString attemptId = body.value(QStringLiteral("attempt_id")).toString();
    const auto found = progress.attempts.find(attemptId);
    if (attemptId.isEmpty() || found == progress.attempts.end()) {
        *instead = DevResponse::error(400, QStringLiteral("答卷不存在"), 30003);
        return nullptr;
    }
    // Tested before the time limit, so a resend after the time is up still gets its stored result.
    if (found->submitted) {
        *instead = DevResponse::json(found->result);
        return nullptr;
    }
    if (closed(*found, duration)) {
        *instead = DevResponse::error(400, QStringLiteral("考试时间已过，不能再交卷"), 30005);
        return nullptr;
    }
    return &*found;
}

ExamDevState::Attempt &ExamDevState::startOrResume(Progress &progress, const QString &prefix, qint64 duration, bool *resumed)
{
    if (running(progress, duration)) {
        if (resumed)
            *resumed = true;
        // running() gives a const pointer; the subscript reaches the same, existing entry for
        // writing.
        return progress.attempts[progress.current];
    }
    if (resumed)
        *resumed = false;
    // The counter only goes up, so a new id never replaces an older attempt, which stays in the
    // record.
    ++progress.attemptsStarted;
    Attempt attempt;
    attempt.id = QStringLiteral("%1-%2").arg(prefix).arg(progress.attemptsStarted);
    attempt.startedAt = now();
    progress.current = attempt.id;
    // Returns the stored attempt, not the local one, so the caller's changes last.
    return *progress.attempts.insert(attempt.id, attempt);
}

qint64 ExamDevState::timeLeft(const Attempt &attempt, qint64 duration) const
{
    if (duration <= 0)
        return -1;
    // Of 3600 seconds, 600 gone leave 3000 and 3700 gone leave 0; a clock set back before the
    // start gives no more than 3600.
    return std::clamp<qint64>(duration - attempt.startedAt.secsTo(now()), 0, duration);
}

QJsonValue ExamDevState::runningAttempt(const Progress &progress, qint64 duration) const
{
    const Attempt *attempt = running(progress, duration);
    if (!attempt)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("attempt_id"), attempt->id}, {QStringLiteral("time_left"), timeLeft(*attempt, duration)}};
}

qint64 ExamDevState::timeSpent(const Attempt &attempt, qint64 duration) const
{
    // A clock set back counts as 0, and a submission in the grace period is capped: 3620 seconds
    // become 3600.
    const qint64 spent = std::max<qint64>(0, attempt.startedAt.secsTo(now()));
    return duration > 0 ? std::min(spent, duration) : spent;
}

ExamDevState::Marked ExamDevState::mark(const QList<ExamQuestion> &paper, const QJsonObject &answers)
{
    Marked marked;
    for (const ExamQuestion &question : paper) {
        // Undefined for a question left out of the answers, which still gets its entry in the
        // results.
        const QJsonValue given = answers.value(question.id);
        const QJsonObject result = question.result(given);
        marked.score += result.value(QStringLiteral("gained")).toDouble();
        marked.results.append(result);
        QJsonObject record = question.recordWithKey();
        for (const QString &key : {QStringLiteral("my_answer"), QStringLiteral("right"), QStringLiteral("gained")})
            record.insert(key, result.value(key));
        marked.questions.append(record);
    }
    // Rounded to two decimals, so that a floating-point sum cannot miss a pass score by a tiny
    // fraction.
    marked.score = std::round(marked.score * 100) / 100;
    return marked;
}

QJsonObject ExamDevState::answersWorth(const QList<ExamQuestion> &paper, double points)
{
    QJsonObject answers;
    double left = points;
    for (const ExamQuestion &question : paper) {
        const QJsonValue answer = question.answerWorth(left);
        // Subtracts what the answer really gains: with 5 left and a gain of 2, the next question
        // is asked for 3. Points still left after the last question are dropped.
        left -= question.mark(answer).gained;
        answers.insert(question.id, answer);
    }
    return answers;
}
