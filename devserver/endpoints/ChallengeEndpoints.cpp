/*
 * Installs the routes for practice runs, for accepting challenges and for reading at review
 * points, and plants sample data in three courses. A practice request finds its task in the user's
 * own copy of the course, then its run in a table kept on the server object. Answers fill the run;
 * the last one finishes it, and when the runs reach the target the pass is written into the own
 * copy and the reward credited. A finished run takes no more answers until updateState opens the
 * next. The memory routes keep no run and work on the course itself.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ExamQuestion.h"
#include "endpoints/QuestionSamples.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <algorithm>

// The pass-way challenges of the sample courses: practice runs per user, course and level,
// the acceptance of advanced challenges, and the memory curve's review outline.
namespace {

const QString kChallengeTraining = QStringLiteral("training");
// Questions in one practice run.
constexpr int kChallengeQuestionsPerRun = 5;

struct PracticeRun
{
    double runsDone = 0;
    int toDo = kChallengeQuestionsPerRun;
    bool runFinished = false;
    bool passed = false;
    // Questions of the current run answered so far.
    QStringList answered;
};

// Holds the runs of one server. As a QObject child it is deleted together with the server, and the
// handlers keep a reference to it until then.
class ChallengeDevState final : public QObject
{
public:
    explicit ChallengeDevState(QObject *parent)
        : QObject(parent)
    {
        // challengeStateOf searches by this name, so both literals must stay the same; otherwise
        // each call would create another state.
        setObjectName(QStringLiteral("ChallengeDevState"));
    }
    // "user/course/level" → the state of the runs.
    QHash<QString, PracticeRun> runs;
};

// Gives the server's one state object and creates it on the first call. Only direct children are
// searched, which is where the parent argument puts it.
ChallengeDevState &challengeStateOf(DevServer &server)
{
    if (auto *state = server.findChild<ChallengeDevState *>(QStringLiteral("ChallengeDevState"), Qt::FindDirectChildrenOnly))
        return *state;
    return *new ChallengeDevState(&server);
}

// The body wins over the query. Going through QVariant accepts the id as a number or as text, so
// both forms of 122 name the same course. An id in neither place gives 0.
qint64 challengeCourseIdOf(const DevRequest &request)
{
    if (request.json.contains(QStringLiteral("course_id")))
        return request.json.value(QStringLiteral("course_id")).toVariant().toLongLong();
    return request.param(QStringLiteral("course_id")).toLongLong();
}

// Read in the same way as the course id. A missing level becomes 0, the level of the sample pass
// way of course 122.
qint64 challengePassLevelOf(const DevRequest &request)
{
    if (request.json.contains(QStringLiteral("pass_level")))
        return request.json.value(QStringLiteral("pass_level")).toVariant().toLongLong();
    return request.param(QStringLiteral("pass_level")).toLongLong();
}

// The practice task of the course at the level: the pass way first, then the challenges.
// Sets `inPassWay` and `index` so that a pass can be written back.
QJsonObject practiceTaskOf(CourseDevData::Course &course, qint64 level, bool *inPassWay, qsizetype *index)
{
    // An absent field counts as 0, so an empty pass way never matches.
    auto matches = [level](const QJsonObject &task) {
        return task.value(QStringLiteral("pass_type")).toInteger() == 4
               && task.value(QStringLiteral("pass_level")).toInteger() == level;
    };
    *inPassWay = false;
    *index = -1;
    if (matches(course.passWay)) {
        *inPassWay = true;
        return course.passWay;
    }
    for (qsizetype k = 0; k < course.challenges.size(); ++k) {
        if (matches(course.challenges.at(k).toObject())) {
            *index = k;
            return course.challenges.at(k).toObject();
        }
    }
    // An empty object stands for no such task; callers test for it before they use the index.
    return {};
}

// Builds the progress part shared by getExerciseInfo and answer. Here finish_learn_num carries the
// target and today_finish_num the runs done, whereas in a stored task finish_learn_num is the
// number of runs done.
QJsonObject practiceExerciseInfo(const QJsonObject &task, const PracticeRun &run)
{
    const bool daily = task.value(QStringLiteral("learning_type")).toInteger() == 3;
    // A daily task counts today's runs against today's target; the others all runs.
    const double required = daily ? task.value(QStringLiteral("today_learn_num")).toDouble()
                                  : task.value(QStringLiteral("total_learn_num")).toDouble();
    return QJsonObject{{QStringLiteral("finish_state"), run.runFinished},
                       {QStringLiteral("pass_state"), run.passed ? 2 : 1},
                       {QStringLiteral("to_do_num"), run.toDo},
                       {QStringLiteral("total_exercise_num"), kChallengeQuestionsPerRun},
                       {QStringLiteral("today_finish_num"), run.runsDone},
                       {QStringLiteral("finish_learn_num"), required}};
}

// A first run of the task: the runs done so far are the task's.
PracticeRun practiceRunAfter(const QJsonObject &task)
{
    PracticeRun run;
    run.runsDone = task.value(QStringLiteral("finish_learn_num")).toDouble();
    return run;
}

// The questions of the run in progress: each run asks questions of its own.
QList<ExamQuestion> practiceRunQuestions(qint64 courseId, qint64 level, const PracticeRun &run)
{
    // runsDone serves as the number of the run. It changes only when a run finishes, so fetching
    // questions and checking an answer within one run ask for the same set.
    return QuestionSamples::exerciseRun(courseId, level, int(run.runsDone), kChallengeQuestionsPerRun);
}

// The run's last answer finishes it; the task passes once the runs reach its target (today's
// for a daily task). True when this run passed it.
bool finishPracticeRun(CourseDevData::Course &course, QJsonObject &task, bool inPassWay, qsizetype index, PracticeRun &run)
{
    run.runFinished = true;
    run.toDo = 0;
    // Example with the pass way of course 122: its learning_type is 1, so the target is
    // total_learn_num, 2. One run was done before, this one makes 2, and the task passes.
    run.runsDone += 1;
    const bool daily = task.value(QStringLiteral("learning_type")).toInteger() == 3;
    const double target = daily ? task.value(QStringLiteral("today_learn_num")).toDouble()
                                : task.value(QStringLiteral("total_learn_num")).toDouble();
    // The passed flag lets only the first run at or past the target report a pass, so the caller
    // credits the reward once.
    if (run.runsDone >= target && !run.passed) {
        run.passed = true;
        task.insert(QStringLiteral("pass_state"), 2);
        task.insert(QStringLiteral("finish_learn_num"), run.runsDone);
        // Passing the pass way passes the course, so the course's status is set too; a passed
        // challenge leaves the status alone.
        if (inPassWay) {
            course.passWay = task;
            course.info.insert(QStringLiteral("status"), 2);
        } else if (index >= 0) {
            course.challenges.replace(index, task);
        }
        return true;
    }
    return false;
}

// A task's pass reward, earned once: the run that passes it credits the coins and experience
// the task names.
void creditPracticePass(DevServer &server, qint64 userId, const CourseDevData::Course &course, const QJsonObject &task)
{
    // Called only after finishPracticeRun returns true, since this function does not check whether
    // the reward was given before.
    Endpoints::creditReward(server, userId,
                            QStringLiteral("完成学习任务 ") + course.info.value(QStringLiteral("course_name")).toString(),
                            QStringLiteral("学习"), task.value(QStringLiteral("reward_exp")).toInteger(),
                            task.value(QStringLiteral("reward_coin")).toInteger());
}

} // namespace

namespace Endpoints {

void installChallenges(DevServer &server)
{
    CourseDevData &data = CourseDevData::of(server);
    ChallengeDevState &state = challengeStateOf(server);
    state.runs.clear();
    auto route = [&server, &data](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        server.route(kChallengeTraining, method, path, data.withFaults(path, std::move(handler)));
    };

    // Samples: a practice pass way one run from its pass, and a memory curve one reading from
    // its pass, both read through by the first tenant's learners (the sample world says so);
    // a passed course with the learner's earlier evaluation.
    if (CourseDevData::Course *course = data.course(122)) {
        // This writes to the shared course. A user's own copy is taken from it at their first
        // request, so copies taken before this point would not show the sample.
        course->passWay = QJsonObject{{QStringLiteral("pass_type"), 4}, {QStringLiteral("learning_type"), 1},
                                      {QStringLiteral("pass_state"), 1}, {QStringLiteral("pass_level"), 0},
                                      {QStringLiteral("reward_coin"), 5}, {QStringLiteral("reward_exp"), 10},
                                      {QStringLiteral("total_learn_num"), 2}, {QStringLiteral("finish_learn_num"), 1},
                                      {QStringLiteral("today_learn_num"), 1}, {QStringLiteral("today_finish_num"), 0}};
        // The first challenge waits at state 0 to be accepted; the second is already passed, so
        // challenge/accept refuses its type.
        course->challenges = QJsonArray{
            QJsonObject{{QStringLiteral("pass_type"), 4}, {QStringLiteral("learning_type"), 1},
                        {QStringLiteral("pass_state"), 0}, {QStringLiteral("pass_level"), 1},
                        {QStringLiteral("reward_coin"), 30}, {QStringLiteral("reward_exp"), 0},
                        {QStringLiteral("total_learn_num"), 1}, {QStringLiteral("finish_learn_num"), 0}},
            QJsonObject{{QStringLiteral("pass_type"), 6}, {QStringLiteral("learning_type"), 1},
                        {QStringLiteral("pass_state"), 2}, {QStringLiteral("pass_level"), 2},
                        {QStringLiteral("reward_coin"), 0}, {QStringLiteral("reward_exp"), 0},
                        {QStringLiteral("total_learn_num"), 5}, {QStringLiteral("finish_learn_num"), 5}}};
        // User 10001 has a finished run here: getExercise gives no questions and answer refuses
        // until updateState opens the next. Five answers then make runsDone 2, which is the
        // target. Other users have no entry and start an open run from the task, also with 1 done.
        PracticeRun finished;
        finished.runsDone = 1;
        finished.toDo = 0;
        finished.runFinished = true;
        state.runs.insert(QStringLiteral("%1/122/0").arg(10001), finished);
    }
    if (CourseDevData::Course *course = data.course(123)) {
        // 4 of 5 readings are done and the review point is open, as to_begin is 0 and to_expire
        // above 0, so one call of memory/read passes the course.
        course->passWay = QJsonObject{{QStringLiteral("pass_type"), 6}, {QStringLiteral("learning_type"), 1},
                                      {QStringLiteral("pass_state"), 1}, {QStringLiteral("pass_level"), 0},
                                      {QStringLiteral("reward_coin"), 200}, {QStringLiteral("reward_exp"), 100},
                                      {QStringLiteral("total_learn_num"), 5}, {QStringLiteral("finish_learn_num"), 4},
                                      {QStringLiteral("today_finish_num"), 0}, {QStringLiteral("last_point"), 4},
                                      {QStringLiteral("to_begin"), 0}, {QStringLiteral("to_expire"), 7200}};
    }
    if (data.course(126)) {
        QJsonArray &rows = data.evaluations[126];
        // The learner's own evaluation, sent yesterday at noon: newer than the samples below it.
        const QDateTime sent = SampleCalendar::at(-1, QTime(12, 0));
        rows.prepend(QJsonObject{{QStringLiteral("item_time"), SampleCalendar::text(sent) + QStringLiteral("10001")},
                                 {QStringLiteral("user_dept"), SamplePeople::byId(SamplePeople::kLi)->department},
                                 {QStringLiteral("evaluation_content"), QStringLiteral("讲得很好，案例丰富")},
                                 {QStringLiteral("star_level"), 4},
                                 // Written in another format than the list reads.
                                 {QStringLiteral("publish_time"), SampleCalendar::text(sent)},
                                 {QStringLiteral("user_id"), 10001},
                                 {QStringLiteral("user_name"), SamplePeople::nameOf(SamplePeople::kLi)},
                                 {QStringLiteral("user_scores"), QJsonObject{{QStringLiteral("70"), 4},
                                                                             {QStringLiteral("71"), 5},
                                                                             {QStringLiteral("72"), 3}}},
                                 {QStringLiteral("course_id"), 126}});
    }

    route("POST", QStringLiteral("studyTask/practice/getExerciseInfo"), [&data, &state](const DevRequest &request) {
        // The own copy keeps one user's progress from showing for the others. It is null for an
        // unknown course, which gives the same error as a course without a practice at the level.
        CourseDevData::Course *course = data.ownCopy(request.userId, challengeCourseIdOf(request));
        bool inPassWay = false;
        qsizetype index = -1;
        const QJsonObject task = course ? practiceTaskOf(*course, challengePassLevelOf(request), &inPassWay, &index) : QJsonObject();
        if (task.isEmpty())
            return DevResponse::error(400, QStringLiteral("练习不存在"), 20010);
        // Must be built the same way in all four practice routes and for the sample run above, or
        // they would look at different runs.
        const QString key = QStringLiteral("%1/%2/%3").arg(request.userId).arg(challengeCourseIdOf(request)).arg(challengePassLevelOf(request));
        if (!state.runs.contains(key))
            state.runs.insert(key, practiceRunAfter(task));
        return DevResponse::json(practiceExerciseInfo(task, state.runs.value(key)));
    });

    route("POST", QStringLiteral("studyTask/practice/updateState"), [&data, &state](const DevRequest &request) {
        CourseDevData::Course *course = data.ownCopy(request.userId, challengeCourseIdOf(request));
        bool inPassWay = false;
        qsizetype index = -1;
        const QJsonObject task = course ? practiceTaskOf(*course, challengePassLevelOf(request), &inPassWay, &index) : QJsonObject();
        if (task.isEmpty())
            return DevResponse::error(400, QStringLiteral("练习不存在"), 20010);
        const QString key = QStringLiteral("%1/%2/%3").arg(request.userId).arg(challengeCourseIdOf(request)).arg(challengePassLevelOf(request));
        PracticeRun &run = state.runs[key];
        // Only the fields of the current run are reset. runsDone stays, so after a finished run
        // the number has moved on to the next questions, while a call in the middle of a run drops
        // its answers and begins the same run again.
        run.runFinished = false;
        run.toDo = kChallengeQuestionsPerRun;
        run.answered.clear();
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    });

    // The questions of the run still to answer, without their answers.
    route("GET", QStringLiteral("studyTask/practice/getExercise"), [&data, &state](const DevRequest &request) {
        const qint64 courseId = challengeCourseIdOf(request);
        const qint64 level = challengePassLevelOf(request);
        CourseDevData::Course *course = data.ownCopy(request.userId, courseId);
        bool inPassWay = false;
        qsizetype index = -1;
        const QJsonObject task = course ? practiceTaskOf(*course, level, &inPassWay, &index) : QJsonObject();
        if (task.isEmpty())
            return DevResponse::error(400, QStringLiteral("练习不存在"), 20010);
        const QString key = QStringLiteral("%1/%2/%3").arg(request.userId).arg(courseId).arg(level);
        if (!state.runs.contains(key))
            state.runs.insert(key, practiceRunAfter(task));
        const PracticeRun &run = state.runs[key];
        QJsonArray questions;
        if (!run.runFinished) {
            for (const ExamQuestion &question : practiceRunQuestions(courseId, level, run)) {
                // Answered questions are left out, so a client that returns in mid-run gets the
                // rest: after two answers, the other three.
                if (!run.answered.contains(question.id))
                    questions.append(question.record());
            }
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("to_do_num"), run.toDo},
                                             {QStringLiteral("total_exercise_num"), kChallengeQuestionsPerRun},
                                             {QStringLiteral("questions"), questions}});
    });

    // Scores one answer of the run; each question counts once, and the last finishes the run.
    route("POST", QStringLiteral("studyTask/practice/answer"), [&server, &data, &state](const DevRequest &request) {
        const qint64 courseId = challengeCourseIdOf(request);
        const qint64 level = challengePassLevelOf(request);
        CourseDevData::Course *course = data.ownCopy(request.userId, courseId);
        bool inPassWay = false;
        qsizetype index = -1;
        // Not const as in the other practice routes, because finishPracticeRun updates it and the
        // answer is built from it.
        QJsonObject task = course ? practiceTaskOf(*course, level, &inPassWay, &index) : QJsonObject();
        if (task.isEmpty())
            return DevResponse::error(400, QStringLiteral("练习不存在"), 20010);
        const QString key = QStringLiteral("%1/%2/%3").arg(request.userId).arg(courseId).arg(level);
        if (!state.runs.contains(key))
            state.runs.insert(key, practiceRunAfter(task));
        PracticeRun &run = state.runs[key];
        // runsDone has already moved on, so without this check an answer to a question of the next
        // set would count as a sixth and finish the run again.
        if (run.runFinished)
            return DevResponse::error(400, QStringLiteral("本轮练习已完成"), 20011);
        const QString exerciseId = request.param(QStringLiteral("exercise_id"));
        const QList<ExamQuestion> questions = practiceRunQuestions(courseId, level, run);
        const auto question = std::find_if(questions.begin(), questions.end(),
                                           [&exerciseId](const ExamQuestion &q) { return q.id == exerciseId; });
        if (question == questions.end())
            return DevResponse::error(400, QStringLiteral("题目不存在"), 20013);
        const QJsonObject result = question->result(request.json.value(QStringLiteral("answer")));
        if (!run.answered.contains(exerciseId)) {
            run.answered.append(exerciseId);
            run.toDo = std::max<int>(0, kChallengeQuestionsPerRun - int(run.answered.size()));
            // The order of the condition matters: finishPracticeRun has side effects and may run
            // only at zero left, and the reward follows only when it reports a pass.
            if (run.toDo == 0 && finishPracticeRun(*course, task, inPassWay, index, run))
                creditPracticePass(server, request.userId, *course, task);
        }
        // Built after the run may have finished, so the fifth answer already shows finish_state
        // true and to_do_num 0.
        QJsonObject answer = practiceExerciseInfo(task, run);
        for (const QString &field : {QStringLiteral("exercise_id"), QStringLiteral("right"), QStringLiteral("answer"),
                                     QStringLiteral("analysis")})
            answer.insert(field, result.value(field));
        return DevResponse::json(answer);
    });

    route("GET", QStringLiteral("challenge/accept"), [&data](const DevRequest &request) {
        CourseDevData::Course *course = data.ownCopy(request.userId, challengeCourseIdOf(request));
        if (!course)
            return DevResponse::error(400, QStringLiteral("课程不存在"), 20001);
        const qint64 passType = request.param(QStringLiteral("pass_type")).toLongLong();
        // The first unpassed challenge of the type is taken, so with two of one type the second
        // stays untouched until the first is passed. Accepting one that is already in state 1
        // succeeds again without a change.
        for (qsizetype k = 0; k < course->challenges.size(); ++k) {
            QJsonObject task = course->challenges.at(k).toObject();
            if (task.value(QStringLiteral("pass_type")).toInteger() == passType
                && task.value(QStringLiteral("pass_state")).toInteger() != 2) {
                task.insert(QStringLiteral("pass_state"), 1);
                // toObject() gave a copy, so the changed task has to be put back into the array.
                course->challenges.replace(k, task);
                return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
            }
        }
        return DevResponse::error(400, QStringLiteral("挑战不存在"), 20012);
    });

    route("GET", QStringLiteral("memory/getSchema"), [&data](const DevRequest &request) {
        const CourseDevData::Course *course = data.ownCopy(request.userId, challengeCourseIdOf(request));
        if (!course)
            return DevResponse::error(400, QStringLiteral("课程不存在"), 20001);
        const QString name = course->info.value(QStringLiteral("course_name")).toString();
        return DevResponse::json(QJsonObject{
            {QStringLiteral("schema"), QStringLiteral("《%1》复习纲要\n一、核心概念回顾\n二、常见误区与对策\n三、课后练习要点\n"
                                                      "<b>以上内容请在复习点内完成。</b>")
                                           .arg(name)}});
    });

    route("GET", QStringLiteral("memory/read"), [&data](const DevRequest &request) {
        CourseDevData::Course *course = data.ownCopy(request.userId, challengeCourseIdOf(request));
        if (!course)
            return DevResponse::error(400, QStringLiteral("课程不存在"), 20001);
        QJsonObject task = course->passWay;
        // A course whose pass way is of another type answers normally with is_valid false, not
        // with an error.
        if (task.value(QStringLiteral("pass_type")).toInteger() != 6)
            return DevResponse::json(QJsonObject{{QStringLiteral("pass_state"), 0}, {QStringLiteral("is_valid"), false}});
        // A reading counts only while a review point is open.
        const bool open = task.value(QStringLiteral("to_begin")).toInteger() <= 0
                          && task.value(QStringLiteral("to_expire")).toInteger() > 0
                          && task.value(QStringLiteral("pass_state")).toInteger() != 4;
        // Missing fields read as 0, so a pass way without to_expire is never open. For course 123,
        // 4 becomes 5 of 5: it is passed, to_expire becomes 0 and the course's status 2, so a
        // second reading finds the point closed.
        if (open && task.value(QStringLiteral("pass_state")).toInteger() != 2) {
            const double done = task.value(QStringLiteral("finish_learn_num")).toDouble() + 1;
            task.insert(QStringLiteral("finish_learn_num"), done);
            task.insert(QStringLiteral("last_point"), task.value(QStringLiteral("last_point")).toInteger() + 1);
            if (done >= task.value(QStringLiteral("total_learn_num")).toDouble()) {
                task.insert(QStringLiteral("pass_state"), 2);
                task.insert(QStringLiteral("to_expire"), 0);
                course->info.insert(QStringLiteral("status"), 2);
            } else {
                // A value above 0 closes the point, so further readings do not count while it
                // stays that way.
                task.insert(QStringLiteral("to_begin"), 86400);
            }
            course->passWay = task;
        }
        // The open flag was worked out before the changes, so the reading that passes the course
        // is still reported as valid.
        return DevResponse::json(QJsonObject{{QStringLiteral("pass_state"), task.value(QStringLiteral("pass_state"))},
                                             {QStringLiteral("is_valid"), open}});
    });
}

} // namespace Endpoints
