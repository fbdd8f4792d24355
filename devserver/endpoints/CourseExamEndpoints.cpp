/*
 * Serves three exam paths of the training service from state held in ExamDevState. Each handler
 * looks the course up in CourseDevData, refuses an unknown one, and then picks a progress record
 * by user, course and mode. Starting puts an attempt into that record; submitting finds it by its
 * id, marks it and keeps the answer on the attempt, so a repeated submission gets the same answer
 * again. Only an exam submission reaches the course results and the grade history, while a
 * practice changes nothing but its own progress record.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ExamDevState.h"
#include "endpoints/ExamQuestion.h"
#include "endpoints/LearningDevData.h"
#include "endpoints/QuestionSamples.h"
#include "world/SampleCalendar.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

// The course exams a course's exam page sits: the paper, attempts and submissions per user,
// course and mode. Every course has the same kind of paper; attempts are unlimited.
namespace {

const QString kCourseExamTraining = QStringLiteral("training");
// The exam "getBasicInfo" describes: sixty minutes, passed at 60 of 100.
constexpr qint64 kCourseExamDuration = 60 * 60;
// Compared with >=, so a score of exactly 60 passes and 59.99 does not.
constexpr double kCourseExamPassScore = 60;

qint64 courseExamCourseOf(const DevRequest &request)
{
    // A missing or non-numeric id becomes 0 and is then looked up like any other.
    return request.param(QStringLiteral("course_id")).toLongLong();
}

// A practice is scored like the exam, but keeps nothing and has no time limit.
bool courseExamIsPractice(const DevRequest &request)
{
    // The match is exact: "True", "yes" or a missing parameter all mean the exam.
    const QString practice = request.param(QStringLiteral("is_practice"));
    return practice == QLatin1String("true") || practice == QLatin1String("1");
}

// User 7 on course 112 gets "7/112" for the exam and "7/112/practice" for the practice, so the two
// modes have separate running attempts and separate attempt counters.
QString courseExamKey(qint64 userId, qint64 courseId, bool practice)
{
    return ExamDevState::keyOf(userId, courseId) + (practice ? QStringLiteral("/practice") : QString());
}

qint64 courseExamDuration(bool practice)
{
    // ExamDevState reads 0 as untimed: the attempt never closes, its time left is -1 and the time
    // spent is not capped.
    return practice ? 0 : kCourseExamDuration;
}

// The handlers return this before they touch courseExams, whose subscript would otherwise create a
// progress record for a course that does not exist.
DevResponse courseExamUnknownCourse()
{
    return DevResponse::error(400, QStringLiteral("课程不存在"), 20001);
}

// Describes the paper without starting an attempt. The questions are fetched only for their total
// score and counts; they are sent when an attempt starts.
QJsonObject courseExamPaper(ExamDevState &state, const CourseDevData::Course &course, qint64 userId, bool practice)
{
    const qint64 courseId = course.info.value(QStringLiteral("course_id")).toInteger();
    const QList<ExamQuestion> questions = QuestionSamples::coursePaper(courseId);
    // The first visit creates an empty record here, for which runningAttempt gives null.
    const ExamDevState::Progress &progress = state.courseExams[courseExamKey(userId, courseId, practice)];
    // Practice scores are never stored, so a practice paper also shows the best score and status
    // of the exam.
    const double best = state.courseBestOf(userId, courseId);
    QJsonObject paper{
        {QStringLiteral("course_id"), courseId},
        {QStringLiteral("is_practice"), practice},
        {QStringLiteral("exam_name"), QStringLiteral("结业考试")},
        {QStringLiteral("description"),
         QStringLiteral("《%1》的结业考试，%2分及格，可以多次参加。")
             .arg(course.info.value(QStringLiteral("course_name")).toString())
             .arg(kCourseExamPassScore)},
        {QStringLiteral("duration"), courseExamDuration(practice)},
        {QStringLiteral("total_score"), QuestionSamples::totalScoreOf(questions)},
        {QStringLiteral("pass_score"), kCourseExamPassScore},
        {QStringLiteral("best_score"), best},
        {QStringLiteral("status"), best >= kCourseExamPassScore ? 1 : 0},
        {QStringLiteral("total_count"), 0},
        {QStringLiteral("rest_count"), 0},
        {QStringLiteral("has_history"), state.courseResultsOf(userId, courseId).isEmpty() ? 0 : 1},
        {QStringLiteral("can_start"), true},
        {QStringLiteral("refusal"), QString()},
    };
    // Merged after the fixed fields, so a count with the same key as one of them would replace it.
    const QJsonObject counts = QuestionSamples::countsOf(questions);
    for (auto it = counts.begin(); it != counts.end(); ++it)
        paper.insert(it.key(), it.value());
    paper.insert(QStringLiteral("attempt"), state.runningAttempt(progress, courseExamDuration(practice)));
    return paper;
}

// The course must exist, because its pointer is used untested; the submit handler checks it first.
DevResponse courseExamSubmit(DevServer &server, qint64 courseId, qint64 userId, bool practice, const DevRequest &request)
{
    ExamDevState &state = ExamDevState::of(server);
    const QString courseName = CourseDevData::of(server).course(courseId)->info.value(QStringLiteral("course_name")).toString();
    ExamDevState::Progress &progress = state.courseExams[courseExamKey(userId, courseId, practice)];
    const qint64 duration = courseExamDuration(practice);
    DevResponse instead;
    // Null means that `instead` holds the answer: an error for an unknown or timed-out attempt, or
    // the stored result of one already submitted. The code below therefore runs once per attempt
    // and a resend adds no second result.
    ExamDevState::Attempt *const scored = state.attemptToScore(progress, request.json, duration, &instead);
    if (!scored)
        return instead;
    ExamDevState::Attempt &attempt = *scored;

    const QList<ExamQuestion> questions = QuestionSamples::coursePaper(courseId);
    // Without an "answers" object the paper is marked against an empty one, question by question.
    const ExamDevState::Marked marked = ExamDevState::mark(questions, request.json.value(QStringLiteral("answers")).toObject());
    const QDateTime now = state.now();
    const qint64 spent = state.timeSpent(attempt, duration);
    if (!practice) {
        // Minutes are rounded up: 61 seconds give (61 + 59) / 60 = 2, and 60 seconds give 1.
        const QJsonObject result{{QStringLiteral("score"), marked.score},
                                 {QStringLiteral("end_time"), SampleCalendar::text(now)},
                                 {QStringLiteral("time_spend"), QStringLiteral("%1分钟").arg((spent + 59) / 60)}};
        // Newest first, the order courseResultsOf keeps ahead of the sample results.
        state.courseResults[ExamDevState::keyOf(userId, courseId)].prepend(result);
        // The grade history lists it first.
        LearningDevData::of(server).gradesOf(server, userId).prepend(LearningDevData::gradeRow(courseName, result));
    }
    // With no current attempt, the next start opens a new one instead of resuming this one.
    progress.current.clear();
    attempt.submitted = true;
    // Read after the new result is stored, so it counts: with an earlier best of 55 and a score of
    // 70 now, this is 70.
    const double best = state.courseBestOf(userId, courseId);
    // "passed" judges this score and "status" the best one, so 40 after an earlier 80 gives passed
    // false and status 1. The object is kept because attemptToScore sends it again on a resend.
    attempt.result = QJsonObject{{QStringLiteral("course_id"), courseId},
                                 {QStringLiteral("is_practice"), practice},
                                 {QStringLiteral("attempt_id"), attempt.id},
                                 {QStringLiteral("score"), marked.score},
                                 {QStringLiteral("total_score"), QuestionSamples::totalScoreOf(questions)},
                                 {QStringLiteral("pass_score"), kCourseExamPassScore},
                                 {QStringLiteral("passed"), marked.score >= kCourseExamPassScore},
                                 {QStringLiteral("best_score"), best},
                                 {QStringLiteral("status"), best >= kCourseExamPassScore ? 1 : 0},
                                 {QStringLiteral("total_count"), 0},
                                 {QStringLiteral("rest_count"), 0},
                                 {QStringLiteral("has_history"), state.courseResultsOf(userId, courseId).isEmpty() ? 0 : 1},
                                 {QStringLiteral("time_spend"), spent},
                                 {QStringLiteral("results"), marked.results}};
    return DevResponse::json(attempt.result);
}

} // namespace

namespace Endpoints {

void installCourseExams(DevServer &server)
{
    // `path` and `handler` are captured by value because they are gone once this helper returns;
    // `server` is held by reference and must outlive its routes.
    auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        // The course data is looked up per request: the course endpoints make it afresh when installed.
        server.route(kCourseExamTraining, method, path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };

    route("GET", QStringLiteral("exam/paper/get"), [&server](const DevRequest &request) {
        const CourseDevData::Course *course = CourseDevData::of(server).course(courseExamCourseOf(request));
        if (!course)
            return courseExamUnknownCourse();
        return DevResponse::json(
            courseExamPaper(ExamDevState::of(server), *course, request.userId, courseExamIsPractice(request)));
    });
    route("POST", QStringLiteral("exam/attempt/start"), [&server](const DevRequest &request) {
        const qint64 courseId = courseExamCourseOf(request);
        if (!CourseDevData::of(server).course(courseId))
            return courseExamUnknownCourse();
        const bool practice = courseExamIsPractice(request);
        ExamDevState &state = ExamDevState::of(server);
        // The prefix gives ids such as "c-7-112-1" for the first exam of user 7 on course 112, and
        // "p-7-112-1" for the practice. A running attempt comes back with its old id and start
        // time.
        const ExamDevState::Attempt &attempt =
            state.startOrResume(state.courseExams[courseExamKey(request.userId, courseId, practice)],
                                QStringLiteral("%1-%2-%3").arg(practice ? QStringLiteral("p") : QStringLiteral("c"))
                                    .arg(request.userId)
                                    .arg(courseId),
                                courseExamDuration(practice));
        // The whole paper is sent on a resume too. Marking asks coursePaper again by course id and
        // does not remember what was sent, so a course's paper must stay the same between start
        // and submission.
        QJsonArray questions;
        for (const ExamQuestion &question : QuestionSamples::coursePaper(courseId))
            questions.append(question.record());
        return DevResponse::json(QJsonObject{{QStringLiteral("attempt_id"), attempt.id},
                                             {QStringLiteral("time_left"), state.timeLeft(attempt, courseExamDuration(practice))},
                                             {QStringLiteral("duration"), courseExamDuration(practice)},
                                             {QStringLiteral("questions"), questions}});
    });
    route("POST", QStringLiteral("exam/paper/submit"), [&server](const DevRequest &request) {
        const qint64 courseId = courseExamCourseOf(request);
        if (!CourseDevData::of(server).course(courseId))
            return courseExamUnknownCourse();
        return courseExamSubmit(server, courseId, request.userId, courseExamIsPractice(request), request);
    });
}

} // namespace Endpoints
