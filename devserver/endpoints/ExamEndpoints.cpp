/*
 * Answers the exam centre's requests on the training service from sample exams built in code,
 * whose dates are worked out from today. A request's exam id is looked up among the samples the
 * user's tenant holds, then examProgressOf fetches the user's record of it, seeding it from the
 * sample on first use. The lists, detail, paper, ranking and task rows read that record, and
 * starting and submitting an attempt change it. The samples themselves stay fixed, so what a user
 * did lives in the ExamDevState that installExam makes afresh. Clients open the paper, start an
 * attempt, submit it, then read the sheet; start and submit recheck the attempt themselves.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ExamDevState.h"
#include "endpoints/ExamQuestion.h"
#include "endpoints/QuestionSamples.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace {

// The service the routes below are registered under, and whose base address the task list's
// picture is built from.
const QString kExamTraining = QStringLiteral("training");

// Drops the seconds: 08:30:45 is written as 08:30.
QString examTime(const QDateTime &moment)
{
    return SampleCalendar::text(moment, QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Times are written relative to the moment of the request, so the sample exams keep their
// states (not yet open, closing today, within ten days…) whenever the server runs.
struct ExamSample
{
    // Must be unique over the open and closed samples together, since examSampleOf returns the
    // first match. offeredTo also decides by ranges of it, so a new id may fall outside the second
    // tenant's share.
    qint64 id = 0;
    QString name;
    // Days from today to the opening day, negative for one gone by. The exam opens at 08:30 of
    // that day, or at 00:00 when this is 0, so one opening today is open at any hour.
    int beginDays = 0;
    // Days from today to the closing day; the closing time is 23:59 of that day, or, when
    // negative, 18:00.
    int endDays = 0;
    // Where the user's status starts: 0 not passed yet, 1 passed, 2 sends the task row's button to
    // the ranking. Later changes go to the Progress.
    qint64 status = 0;
    // Attempts allowed; 0 means no limit, and restCount is then ignored by the refusal and left
    // alone by a submission.
    qint64 totalCount = 0;
    qint64 restCount = 0;
    // 0 when the user has not sat the exam. Anything else seeds a sheet: 1 with a score set by the
    // status, other values with one aimed at 0 points.
    qint64 hasHistory = 0;
    // Sent as the begin time in place of the computed one when not empty; examRefusal then skips
    // the opening check.
    QString badBegin;
};

// Given to exam 3001 alone; the other exams get a one-line description.
const QString kLongExamDescription = QStringLiteral(
    "本次考试覆盖安全生产的各项规定，包括消防器材的使用、危险品的存放、应急疏散的路线和事故上报的流程。"
    "请在开考前认真阅读学习资料，考试过程中不要离开页面，交卷后可以在答卷回顾中查看每道题的解析。"
    "考试成绩将计入本年度的岗位考核，未通过的同学可以在截止日期前再次参加考试。");

QList<ExamSample> openExamSamples()
{
    // The values follow the member order of ExamSample, so moving a member shifts them. Exam 3001
    // reads: opened 2 days ago, closes in 5 days, status 0, 3 attempts of which 2 are left,
    // history 1.
    QList<ExamSample> samples{
        {3001, QStringLiteral("安全生产月度考试"), -2, 5, 0, 3, 2, 1, {}},
        {3002, QStringLiteral("新员工入职考试"), 1, 20, 0, 1, 1, 0, {}},
        {3003, QStringLiteral("产品知识测验"), -3, 0, 0, 3, 0, 1, {}},
        {3004, QStringLiteral("服务礼仪考试"), -5, 10, 1, 3, 2, 1, {}},
        {3005, QStringLiteral("合规知识考试"), -1, 11, 0, 0, 0, 0, {}},
        {3006, QStringLiteral("年度综合能力考试"), -7, 40, 2, 2, 1, 2, {}},
        {3007, QStringLiteral("时间格式有误的考试"), 0, 6, 0, 0, 0, 0, QStringLiteral("2015/06/01 08:30")},
    };
    // Sixteen more bring the open list to 23, past the default page of 20, so a second page holds
    // 3 rows. For i = 1 this gives 3009, closing in 16 days, with status 1 and a history; even
    // values of i give neither.
    for (int i = 0; i < 16; ++i) {
        samples.append({3008 + i, QStringLiteral("第%1期业务知识考试").arg(i + 1), -1, 15 + i, i % 2, 0, 0, i % 2,
                        {}});
    }
    return samples;
}

QList<ExamSample> closedExamSamples()
{
    // Every closing day here is before today, so these are past their end at any hour: 3103 closed
    // yesterday at 18:00.
    return {
        {3101, QStringLiteral("上月安全考试"), -40, -10, 1, 2, 0, 1, {}},
        {3102, QStringLiteral("季度业务考试"), -60, -20, 0, 3, 1, 1, {}},
        {3103, QStringLiteral("消防知识考试"), -30, -1, 2, 0, 0, 0, {}},
        {3104, QStringLiteral("客户服务考试"), -90, -45, 0, 1, 0, 0, {}},
        {3105, QStringLiteral("去年年度考试"), -400, -300, 1, 0, 0, 1, {}},
    };
}

// The caller passes today's date from the state's clock, so moving that clock moves the sample
// exams with it. Exam 3002 opens tomorrow at 08:30.
QDateTime examBegin(const ExamSample &sample, const QDate &today)
{
    return SampleCalendar::on(today.addDays(sample.beginDays), sample.beginDays == 0 ? QTime(0, 0) : QTime(8, 30));
}

// An end of 0 days means today at 23:59:00, so in the last minute of the day exam 3003 already
// counts as closed.
QDateTime examEnd(const ExamSample &sample, const QDate &today)
{
    return SampleCalendar::on(today.addDays(sample.endDays), sample.endDays < 0 ? QTime(18, 0) : QTime(23, 59));
}

// Whether the user's tenant holds the exam: the first tenant every sample, the second the
// first twelve open ones and the first three closed ones.
bool offeredTo(qint64 userId, const ExamSample &sample)
{
    if (SamplePeople::tenantOf(userId) == SamplePeople::tenantOf(SamplePeople::kLi))
        return true;
    // Applies to any tenant but the first. The open range holds the seven written-out samples and
    // the first five generated ones, 3008 to 3012.
    return (sample.id >= 3001 && sample.id <= 3012) || (sample.id >= 3101 && sample.id <= 3103);
}

// Filters a copy and keeps the order, so the pages cut from it follow the samples' order.
QList<ExamSample> offeredOf(qint64 userId, const QList<ExamSample> &samples)
{
    QList<ExamSample> offered = samples;
    offered.removeIf([userId](const ExamSample &sample) { return !offeredTo(userId, sample); });
    return offered;
}

// Gives nothing both for an unknown id and for an exam the user's tenant does not hold, so callers
// answer the two alike. The sample is returned by value because the joined list lasts only for the
// loop.
std::optional<ExamSample> examSampleOf(qint64 userId, qint64 id)
{
    for (const ExamSample &sample : openExamSamples() + closedExamSamples()) {
        if (sample.id == id && offeredTo(userId, sample))
            return sample;
    }
    return std::nullopt;
}

// Seconds allowed for an attempt: 5430, or 0 (no limit) for 3005. Paper, start and submit all ask
// here, so they agree on when an attempt closes.
qint64 examDuration(const ExamSample &sample)
{
    return sample.id == 3005 ? 0 : 90 * 60 + 30;
}

// Reaching it exactly is a pass, as the comparisons use >=.
constexpr double kExamPassScore = 60;
// What the samples' earlier attempts took.
constexpr qint64 kSampleTimeSpend = 35 * 60 + 10;

// Minutes are not carried into hours and seconds are not padded: 2110 gives 35分10秒 and 5430 gives
// 90分30秒.
QString examSpentText(qint64 seconds)
{
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60);
}

// A sample that says the user sat it has the sheet of that attempt: passed ones scored 72.5,
// others 52.5 (below the pass mark, as their status says).
ExamDevState::Progress &examProgressOf(ExamDevState &state, qint64 userId, const ExamSample &sample)
{
    // An existing record is returned untouched, so the sample's values count only the first time.
    // The result refers into the state's hash, where adding another record may move it: use it
    // within the request and do not keep it.
    const QString key = ExamDevState::keyOf(userId, sample.id);
    const auto found = state.exams.find(key);
    if (found != state.exams.end())
        return *found;
    ExamDevState::Progress progress;
    progress.status = sample.status;
    progress.restCount = sample.restCount;
    progress.hasHistory = sample.hasHistory;
    // Attempts used before the server started: 3 - 2 = 1 for exam 3001. Without a limit there is
    // no difference to take, so a history counts as one attempt: 3105 starts at 1 and 3005 at 0.
    progress.attemptsStarted = int(sample.totalCount > 0 ? std::max<qint64>(0, sample.totalCount - sample.restCount)
                                                         : (sample.hasHistory != 0 ? 1 : 0));
    if (sample.hasHistory != 0) {
        const QList<ExamQuestion> paper = QuestionSamples::examPaper(sample.id);
        // A history other than 1 aims at 0 points, as for 3006; otherwise status 1 aims at 72.5
        // and any other status at 52.5.
        const double target = sample.hasHistory != 1 ? 0 : sample.status == 1 ? 72.5 : 52.5;
        // The answers may only come near the target, so the score is read back from marking them.
        // Best score, sheet and pass flag then agree with the marked questions.
        const ExamDevState::Marked marked = ExamDevState::mark(paper, ExamDevState::answersWorth(paper, target));
        // One hour after the opening: 09:30 two days ago for exam 3001. It is stored as text at
        // first use, while the begin and end times in the rows are worked out again for each
        // request.
        const QDateTime submitted = examBegin(sample, state.now().date()).addSecs(3600);
        progress.bestScore = marked.score;
        progress.bestTimeSpend = kSampleTimeSpend;
        // The same keys as the sheet submitExamAttempt writes; change both together, since
        // examtask/sheet/get answers whichever is stored.
        progress.sheet = QJsonObject{{QStringLiteral("examtask_id"), sample.id},
                                     {QStringLiteral("exam_name"), sample.name},
                                     {QStringLiteral("score"), marked.score},
                                     {QStringLiteral("total_score"), QuestionSamples::totalScoreOf(paper)},
                                     {QStringLiteral("pass_score"), kExamPassScore},
                                     {QStringLiteral("passed"), marked.score >= kExamPassScore},
                                     {QStringLiteral("submitted_at"), examTime(submitted)},
                                     {QStringLiteral("time_spend"), kSampleTimeSpend},
                                     {QStringLiteral("questions"), marked.questions}};
    }
    return *state.exams.insert(key, progress);
}

QJsonObject examRow(const ExamSample &sample, const QDateTime &now, const ExamDevState::Progress &progress)
{
    // The status comes from the user's record, not the sample, so a pass shows in the lists at
    // once. The detail and the task row start from this row and add to it.
    return QJsonObject{
        {QStringLiteral("exam_id"), sample.id},
        {QStringLiteral("exam_name"), sample.name},
        {QStringLiteral("time_begin"), sample.badBegin.isEmpty() ? examTime(examBegin(sample, now.date())) : sample.badBegin},
        {QStringLiteral("time_end"), examTime(examEnd(sample, now.date()))},
        {QStringLiteral("status"), progress.status},
    };
}

QJsonObject examDetail(const ExamSample &sample, const QDateTime &now, const ExamDevState::Progress &progress)
{
    // What the user has changed (status, best score, attempts left, history) is taken from the
    // record, and what belongs to the exam from the sample and its paper.
    QJsonObject detail = examRow(sample, now, progress);
    const QList<ExamQuestion> paper = QuestionSamples::examPaper(sample.id);
    detail.insert(QStringLiteral("description"), sample.id == 3001 ? kLongExamDescription
                                                                   : QStringLiteral("请按时参加考试。"));
    detail.insert(QStringLiteral("duration"), examDuration(sample));
    detail.insert(QStringLiteral("total_score"), QuestionSamples::totalScoreOf(paper));
    detail.insert(QStringLiteral("pass_score"), kExamPassScore);
    detail.insert(QStringLiteral("best_score"), progress.bestScore);
    detail.insert(QStringLiteral("total_count"), sample.totalCount);
    detail.insert(QStringLiteral("rest_count"), progress.restCount);
    detail.insert(QStringLiteral("has_history"), progress.hasHistory);
    const QJsonObject counts = QuestionSamples::countsOf(paper);
    // The question counts go in under their own keys; one equal to a key already in the detail
    // would replace it.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        detail.insert(it.key(), it.value());
    return detail;
}

// Why the exam cannot be started now, by the rules of the exam detail's start button; empty
// when it can.
QString examRefusal(const ExamSample &sample, const QDateTime &now, const ExamDevState::Progress &progress)
{
    // A time that cannot be read blocks nothing.
    if (sample.badBegin.isEmpty() && examBegin(sample, now.date()) > now)
        return QStringLiteral("考试未开始");
    // Checked before the attempts, so a closed exam with none left is reported as closed.
    if (examEnd(sample, now.date()) < now)
        return QStringLiteral("考试已截止");
    // Without a limit the rest count says nothing: 3005 has 0 left and can still be started.
    if (sample.totalCount > 0 && progress.restCount <= 0)
        return QStringLiteral("尝试次数已用尽");
    return {};
}

QJsonArray examPage(ExamDevState &state, const QList<ExamSample> &samples, const DevRequest &request)
{
    // A missing or unreadable page reads as 0 and becomes page 1; a missing, zero or negative
    // page_count becomes 20.
    const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
    qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    if (count <= 0)
        count = 20;
    const QDateTime now = state.now();
    QJsonArray rows;
    // Page 2 of 20 starts at index 20 and gives the rows left over; a page past the end gives an
    // empty list. Building a row also seeds the user's record of that exam.
    for (qint64 i = (page - 1) * count; i < samples.size() && rows.size() < count; ++i)
        rows.append(examRow(samples.at(i), now, examProgressOf(state, request.userId, samples.at(i))));
    return rows;
}

// The others who sat an exam: nobody (3002), some below the user's sample result (3001, the
// user listed among the first ten), or eleven above it (the user twelfth, beyond the rows).
QList<double> examOthersScores(qint64 examId)
{
    if (examId == 3002)
        return {};
    // With a best of 52.5 the user comes after the eight scores from 98 to 58, in ninth place.
    // Keep the scores from high to low, as examRanking finds the user's place by walking down
    // them.
    if (examId == 3001)
        return {98, 94, 90, 86, 80, 74, 66, 58, 50, 44, 40};
    QList<double> scores;
    // Runs from 98 down to 78, above the 72.5 a passed sample aims at.
    for (int i = 0; i < 11; ++i)
        scores.append(98 - i * 2);
    return scores;
}

// Who else of the user's tenant sat an exam, each exam its own colleagues: the colleagues of
// the organisation but its users, who are ranked by their own results.
QList<const SamplePerson *> examTakers(qint64 userId, qint64 examId)
{
    QList<const SamplePerson *> people = SamplePeople::colleaguesOf(userId);
    // A negative place marks the organisation's own users, who would otherwise appear with
    // invented scores.
    people.removeIf([](const SamplePerson *person) { return person->place < 0; });
    if (people.isEmpty())
        return people;
    // Turns the list round by a start that depends on the exam, keeping each person once. With 12
    // people, exam 3001 gives 15005 % 12 = 5 and starts at the sixth. The empty list is returned
    // above because % 0 is undefined.
    const qsizetype offset = (examId * 5) % people.size();
    return people.mid(offset) + people.mid(0, offset);
}

// The ranking: the user's best among the others' results, ten rows and the user's place.
QJsonObject examRanking(DevServer &server, qint64 examId, const DevUser *user, const ExamDevState::Progress &progress)
{
    QList<QJsonObject> rows;
    const QList<double> others = examOthersScores(examId);
    const QList<const SamplePerson *> takers = examTakers(user ? user->userId : 0, examId);
    // Stops at the shorter list, so a tenant with few colleagues gets fewer rows and the user's
    // rank moves up accordingly.
    for (int i = 0; i < others.size() && i < takers.size(); ++i) {
        const SamplePerson &person = *takers.at(i);
        rows.append(QJsonObject{{QStringLiteral("staff_id"), person.staffId},
                                {QStringLiteral("score"), others.at(i)},
                                {QStringLiteral("img"), Endpoints::photoOf(server, person.id)},
                                {QStringLiteral("staff_name"), person.name},
                                {QStringLiteral("time_spend"), examSpentText((20 + i) * 60 + i * 5)}});
    }
    // Stays 0 when the user has not sat the exam; real ranks start at 1.
    qint64 myRank = 0;
    if (progress.hasHistory != 0) {
        const QJsonObject mine{
            {QStringLiteral("staff_id"), user ? user->profile.value(QStringLiteral("staff_id")).toInteger() : 0},
            {QStringLiteral("score"), progress.bestScore},
            {QStringLiteral("img"), user ? Endpoints::photoOf(server, user->userId) : QString()},
            {QStringLiteral("staff_name"), user ? user->profile.value(QStringLiteral("person_name")).toString() : QString()},
            {QStringLiteral("time_spend"), examSpentText(progress.bestTimeSpend)}};
        // Behind those with the same score.
        qsizetype at = 0;
        while (at < rows.size() && rows.at(at).value(QStringLiteral("score")).toDouble() >= progress.bestScore)
            ++at;
        // Takers with a higher or equal score stay ahead, so a user who ties with the second of
        // them becomes third.
        rows.insert(at, mine);
        myRank = at + 1;
    }
    QJsonArray listed;
    // Ranks are written after the user's row is in, because it shifts those behind it. A user in
    // twelfth place is cut from the rows but still told by my_rank.
    for (qsizetype i = 0; i < rows.size() && i < 10; ++i) {
        QJsonObject row = rows.at(i);
        row.insert(QStringLiteral("rank"), i + 1);
        listed.append(row);
    }
    return {{QStringLiteral("best_score"), progress.bestScore},
            {QStringLiteral("my_rank"), myRank},
            {QStringLiteral("rank_data"), listed}};
}

// An exam as a task row of the learning arrangement: its button takes the exam while it is
// open and attempts are left, shows the detail once it is taken (or none is left) and the
// ranking once it is marked.
QJsonObject examTaskRow(const ExamSample &sample, const QDateTime &now, const QString &picture,
                        const ExamDevState::Progress &progress)
{
    QJsonObject row = examRow(sample, now, progress);
    row.insert(QStringLiteral("item_img"), picture);
    // Indexed by status: 0 takes the exam, 1 opens the detail, 2 the ranking. The clamp below
    // keeps any other status inside the array.
    static const qint64 actions[] = {1, 3, 4};
    row.insert(QStringLiteral("item_id"), QString::number(sample.id));
    row.insert(QStringLiteral("item_name"), sample.name);
    row.insert(QStringLiteral("item_type_name"), QStringLiteral("考试"));
    row.insert(QStringLiteral("type"), 2);
    qint64 action = actions[std::clamp<qint64>(progress.status, 0, 2)];
    // With no attempt left, or the exam not open, the button leads to the detail, which says
    // so, not to a take the service would refuse.
    if (action == 1 && !examRefusal(sample, now, progress).isEmpty())
        action = 3;
    row.insert(QStringLiteral("action_type"), action);
    // Carries the line about attempts shown with the task, such as 可考3次，还剩2次 for 3001;
    // arrangedExam replaces it with the exam's state.
    row.insert(QStringLiteral("guid"), sample.totalCount > 0 ? QStringLiteral("可考%1次，还剩%2次").arg(sample.totalCount).arg(progress.restCount)
                                                           : QStringLiteral("不限考试次数"));
    // Copied from the row, so a begin time in a bad format reaches both keys unchanged.
    row.insert(QStringLiteral("start_time"), row.value(QStringLiteral("time_begin")));
    row.insert(QStringLiteral("end_time"), row.value(QStringLiteral("time_end")));
    return row;
}

QJsonArray examTaskPage(ExamDevState &state, const DevRequest &request, const QString &picture)
{
    const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
    qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    if (count <= 0)
        count = 20;
    // Open exams first, then closed ones, paged as one list: 23 + 5 = 28 rows for the first
    // tenant, 12 + 3 = 15 for the second.
    const QList<ExamSample> samples = offeredOf(request.userId, openExamSamples() + closedExamSamples());
    const QDateTime now = state.now();
    QJsonArray rows;
    for (qint64 i = (page - 1) * count; i < samples.size() && rows.size() < count; ++i)
        rows.append(examTaskRow(samples.at(i), now, picture, examProgressOf(state, request.userId, samples.at(i))));
    return rows;
}

// What an exam's row on the home tab says of it: passed, why it cannot be taken, or that it
// is open.
QString examStateLine(const ExamSample &sample, const QDateTime &now, const ExamDevState::Progress &progress)
{
    // Asked first, so a passed exam still reads as passed after it has closed or its attempts are
    // used up.
    if (progress.status == 1)
        return QStringLiteral("考试已通过");
    const QString refusal = examRefusal(sample, now, progress);
    return refusal.isEmpty() ? QStringLiteral("考试进行中，快去参加吧") : refusal;
}

DevResponse unknownExam()
{
    // The last number tells this case from a refused start (30002) and a missing sheet (30004),
    // which also answer with 400.
    return DevResponse::error(400, QStringLiteral("考试不存在"), 30001);
}

// The paper as the exam page opens it: the exam's facts and whether an attempt can start or
// is in progress; no question and no key.
QJsonObject examPaperOf(ExamDevState &state, const ExamSample &sample, ExamDevState::Progress &progress)
{
    const QDateTime now = state.now();
    QJsonObject paper = examDetail(sample, now, progress);
    // The paper names the exam examtask_id, as the start, submit and sheet requests do, where the
    // detail says exam_id.
    paper.remove(QStringLiteral("exam_id"));
    paper.insert(QStringLiteral("examtask_id"), sample.id);
    const QJsonValue running = state.runningAttempt(progress, examDuration(sample));
    // An attempt in progress can be resumed whatever the rules say, for instance after the exam
    // closed at 23:59. The start route tests in the same order, so can_start matches what it does.
    const QString refusal = running.isObject() ? QString() : examRefusal(sample, now, progress);
    paper.insert(QStringLiteral("can_start"), refusal.isEmpty());
    paper.insert(QStringLiteral("refusal"), refusal);
    paper.insert(QStringLiteral("attempt"), running);
    return paper;
}

// Scores an attempt once; a repeated submission answers the stored result.
DevResponse submitExamAttempt(ExamDevState &state, const ExamSample &sample, ExamDevState::Progress &progress,
                              const DevRequest &request)
{
    const qint64 duration = examDuration(sample);
    DevResponse instead;
    ExamDevState::Attempt *const scored = state.attemptToScore(progress, request.json, duration, &instead);
    // Null means `instead` already holds the answer (a repeat, an unknown attempt or one handed in
    // too late), so return before anything in the record changes.
    if (!scored)
        return instead;
    ExamDevState::Attempt &attempt = *scored;

    const QList<ExamQuestion> paper = QuestionSamples::examPaper(sample.id);
    // A body without an answers object is marked as an empty one, and the attempt is still used
    // up.
    const ExamDevState::Marked marked = ExamDevState::mark(paper, request.json.value(QStringLiteral("answers")).toObject());
    const QDateTime now = state.now();
    // Kept within the duration, so a hand-in 10 seconds into the grace of a 5430-second exam is
    // recorded as 5430.
    const qint64 spent = state.timeSpent(attempt, duration);
    const bool passed = marked.score >= kExamPassScore;

    // An attempt is counted off here, once it is scored; a repeated submission has already
    // returned above.
    if (sample.totalCount > 0)
        progress.restCount = std::max<qint64>(0, progress.restCount - 1);
    // The history test lets a first attempt scoring 0 record its time, as 0 > 0 would not. It must
    // run before hasHistory is set below. An equal score later keeps the earlier time.
    if (progress.hasHistory == 0 || marked.score > progress.bestScore) {
        progress.bestScore = marked.score;
        progress.bestTimeSpend = spent;
    }
    progress.hasHistory = 1;
    // Status only moves from 0 to 1 here: a later failure does not take a pass back, and a status
    // of 2 stays.
    if (passed && progress.status == 0)
        progress.status = 1;
    // Ends the attempt in progress, so the next start makes a new one. The attempt itself stays in
    // the record to answer a repeated submission.
    progress.current.clear();
    // Replaces the sheet even when this score is worse: it shows the last attempt, while bestScore
    // keeps the best.
    progress.sheet = QJsonObject{{QStringLiteral("examtask_id"), sample.id},
                                 {QStringLiteral("exam_name"), sample.name},
                                 {QStringLiteral("score"), marked.score},
                                 {QStringLiteral("total_score"), QuestionSamples::totalScoreOf(paper)},
                                 {QStringLiteral("pass_score"), kExamPassScore},
                                 {QStringLiteral("passed"), passed},
                                 {QStringLiteral("submitted_at"), examTime(now)},
                                 {QStringLiteral("time_spend"), spent},
                                 {QStringLiteral("questions"), marked.questions}};
    attempt.submitted = true;
    // Built after the record is updated, so best score, status and attempts left include this
    // attempt. A repeat gets these same values even if later attempts have changed the record.
    attempt.result = QJsonObject{{QStringLiteral("examtask_id"), sample.id},
                                 {QStringLiteral("attempt_id"), attempt.id},
                                 {QStringLiteral("score"), marked.score},
                                 {QStringLiteral("total_score"), QuestionSamples::totalScoreOf(paper)},
                                 {QStringLiteral("pass_score"), kExamPassScore},
                                 {QStringLiteral("passed"), passed},
                                 {QStringLiteral("best_score"), progress.bestScore},
                                 {QStringLiteral("status"), progress.status},
                                 {QStringLiteral("total_count"), sample.totalCount},
                                 {QStringLiteral("rest_count"), progress.restCount},
                                 {QStringLiteral("has_history"), progress.hasHistory},
                                 {QStringLiteral("time_spend"), spent},
                                 {QStringLiteral("results"), marked.results}};
    return DevResponse::json(attempt.result);
}

// The %1 takes extra markup for the body; a page without any must still fill it with an empty
// string, or the mark itself would show.
const QString kAdPage = QStringLiteral(
    "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>活动详情</title></head>"
    "<body><h3>活动详情</h3><p>这是开发服务提供的广告链接页面。</p>%1</body></html>");

} // namespace

namespace Endpoints {

QJsonObject arrangedExam(DevServer &server, qint64 userId, qint64 examId)
{
    // An exam the user's tenant does not hold gives an empty object, which the caller can test
    // for.
    const std::optional<ExamSample> sample = examSampleOf(userId, examId);
    if (!sample)
        return {};
    ExamDevState &state = ExamDevState::of(server);
    const QDateTime now = state.now();
    const ExamDevState::Progress &progress = examProgressOf(state, userId, *sample);
    QJsonObject row = examTaskRow(*sample, now, QString(), progress);
    row.remove(QStringLiteral("item_img"));
    // Overwrites the attempts line examTaskRow put there.
    row.insert(QStringLiteral("guid"), examStateLine(*sample, now, progress));
    return row;
}

// The exam centre on the training service (its faults are the course data's, set per path),
// and the remote pages an advertisement links to.
void installExam(DevServer &server)
{
    // Must come before of(), which would otherwise hand back the old state with its records. The
    // handlers below capture a reference to the new one, so it has to live as long as the routes.
    delete server.findChild<ExamDevState *>(QStringLiteral("ExamDevState"), Qt::FindDirectChildrenOnly);
    ExamDevState &state = ExamDevState::of(server);
    // Registers a handler behind the faults set for its path. Path and handler are captured by
    // value because they are used long after this call returns.
    auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        // Looked up per request: the course endpoints make their data afresh when installed.
        server.route(kExamTraining, method, path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };
    // A missing or unreadable id becomes 0, which no sample has, so it ends as an unknown exam.
    auto examIdOf = [](const DevRequest &request, const QString &key) { return request.param(key).toLongLong(); };

    route("GET", QStringLiteral("examtask/list/unfinish"),
          [&state](const DevRequest &request) { return DevResponse::json(examPage(state, offeredOf(request.userId, openExamSamples()), request)); });
    route("GET", QStringLiteral("examtask/list/finish"),
          [&state](const DevRequest &request) { return DevResponse::json(examPage(state, offeredOf(request.userId, closedExamSamples()), request)); });
    route("GET", QStringLiteral("examtask/info/get"), [&state, examIdOf](const DevRequest &request) {
        const std::optional<ExamSample> sample = examSampleOf(request.userId, examIdOf(request, QStringLiteral("exam_id")));
        if (!sample)
            return unknownExam();
        return DevResponse::json(examDetail(*sample, state.now(), examProgressOf(state, request.userId, *sample)));
    });
    route("GET", QStringLiteral("examtask/rank"), [&server, &state, examIdOf](const DevRequest &request) {
        const qint64 id = examIdOf(request, QStringLiteral("exam_id"));
        const std::optional<ExamSample> sample = examSampleOf(request.userId, id);
        // Unlike the other exam routes, the ranking does not refuse an unknown exam: an empty
        // record stands in, so the others are listed and my_rank is 0.
        const ExamDevState::Progress none;
        return DevResponse::json(examRanking(server, id, server.state().userById(request.userId),
                                             sample ? examProgressOf(state, request.userId, *sample) : none));
    });
    // The picture at the address the server answers on, known only once it listens.
    route("GET", QStringLiteral("learnArrange/examTask/list"), [&server, &state](const DevRequest &request) {
        // The path is joined without a slash, so it relies on the base address ending in one.
        const QString picture = server.baseUrl(kExamTraining).toString() + QStringLiteral("pictures/small.png");
        return DevResponse::json(examTaskPage(state, request, picture));
    });

    route("GET", QStringLiteral("examtask/paper/get"), [&state, examIdOf](const DevRequest &request) {
        const std::optional<ExamSample> sample = examSampleOf(request.userId, examIdOf(request, QStringLiteral("examtask_id")));
        if (!sample)
            return unknownExam();
        return DevResponse::json(examPaperOf(state, *sample, examProgressOf(state, request.userId, *sample)));
    });
    // An attempt in progress is answered again (the page was closed), also once its time ran
    // out, within the grace for a hand-in: the page then submits what it kept. Later it is
    // closed, and a new attempt starts if the rules let one.
    route("POST", QStringLiteral("examtask/attempt/start"), [&state, examIdOf](const DevRequest &request) {
        const std::optional<ExamSample> sample = examSampleOf(request.userId, examIdOf(request, QStringLiteral("examtask_id")));
        if (!sample)
            return unknownExam();
        ExamDevState::Progress &progress = examProgressOf(state, request.userId, *sample);
        // The rules are asked only when nothing is in progress, so a resumed attempt is not
        // refused for a closed exam.
        if (!state.running(progress, examDuration(*sample))) {
            const QString refusal = examRefusal(*sample, state.now(), progress);
            if (!refusal.isEmpty())
                return DevResponse::error(400, refusal, 30002);
        }
        // Pass the same duration as to running() above, or the two could disagree on whether the
        // old attempt is closed. User and exam in the prefix keep attempt names apart between
        // users and exams.
        const ExamDevState::Attempt &attempt = state.startOrResume(
            progress, QStringLiteral("a-%1-%2").arg(request.userId).arg(sample->id), examDuration(*sample));
        QJsonArray questions;
        // These are the plain question records; the key and the marking come with the sheet's
        // questions after the submission.
        for (const ExamQuestion &question : QuestionSamples::examPaper(sample->id))
            questions.append(question.record());
        // For an exam without a limit time_left is -1 while duration is 0.
        return DevResponse::json(QJsonObject{{QStringLiteral("attempt_id"), attempt.id},
                                             {QStringLiteral("time_left"), state.timeLeft(attempt, examDuration(*sample))},
                                             {QStringLiteral("duration"), examDuration(*sample)},
                                             {QStringLiteral("questions"), questions}});
    });
    route("POST", QStringLiteral("examtask/paper/submit"), [&state, examIdOf](const DevRequest &request) {
        const std::optional<ExamSample> sample = examSampleOf(request.userId, examIdOf(request, QStringLiteral("examtask_id")));
        if (!sample)
            return unknownExam();
        // No examRefusal here: an attempt begun in time can be handed in after the exam itself has
        // closed, and only the attempt's own time limit counts.
        return submitExamAttempt(state, *sample, examProgressOf(state, request.userId, *sample), request);
    });
    route("GET", QStringLiteral("examtask/sheet/get"), [&state, examIdOf](const DevRequest &request) {
        const std::optional<ExamSample> sample = examSampleOf(request.userId, examIdOf(request, QStringLiteral("examtask_id")));
        if (!sample)
            return unknownExam();
        // Either the last submission's sheet or the one seeded from the sample; exam 3002 has none
        // until the user submits.
        const QJsonObject sheet = examProgressOf(state, request.userId, *sample).sheet;
        return sheet.isEmpty() ? DevResponse::error(400, QStringLiteral("暂无答卷"), 30004) : DevResponse::json(sheet);
    });

    // The advertisement pages are registered directly on the server, so the per-path faults do not
    // reach them.
    server.route(
        kExamTraining, "GET", QStringLiteral("pages/ad.html"),
        [](const DevRequest &) {
            return DevResponse::text(kAdPage.arg(QString()).toUtf8(), 200, "text/html; charset=utf-8");
        },
        false);
    // The main document loads; a frame inside it does not.
    server.route(
        kExamTraining, "GET", QStringLiteral("pages/ad-frame.html"),
        [](const DevRequest &) {
            return DevResponse::text(kAdPage.arg(QStringLiteral("<iframe src=\"http://127.0.0.1:9/gone.html\"></iframe>"))
                                         .toUtf8(),
                                     200, "text/html; charset=utf-8");
        },
        false);
}

} // namespace Endpoints
