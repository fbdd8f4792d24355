#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString kExamTraining = QStringLiteral("training");

QString examTime(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Times are written relative to the moment of the request, so the sample exams keep their
// states (not yet open, closing today, within ten days…) whenever the server runs.
struct ExamSample
{
    qint64 id = 0;
    QString name;
    int beginDays = 0;
    // Days from today to the closing day; the closing time is 23:59 of that day, or, when
    // negative, 18:00.
    int endDays = 0;
    qint64 status = 0;
    qint64 totalCount = 0;
    qint64 restCount = 0;
    qint64 hasHistory = 0;
    QString badBegin;
};

const QString kLongExamDescription = QStringLiteral(
    "本次考试覆盖安全生产的各项规定，包括消防器材的使用、危险品的存放、应急疏散的路线和事故上报的流程。"
    "请在开考前认真阅读学习资料，考试过程中不要离开页面，交卷后可以在答卷回顾中查看每道题的解析。"
    "考试成绩将计入本年度的岗位考核，未通过的同学可以在截止日期前再次参加考试。");

QList<ExamSample> openExamSamples()
{
    QList<ExamSample> samples{
        {3001, QStringLiteral("安全生产月度考试"), -2, 5, 0, 3, 2, 1, {}},
        {3002, QStringLiteral("新员工入职考试"), 1, 20, 0, 1, 1, 0, {}},
        {3003, QStringLiteral("产品知识测验"), -3, 0, 0, 3, 0, 1, {}},
        {3004, QStringLiteral("服务礼仪考试"), -5, 10, 1, 3, 2, 1, {}},
        {3005, QStringLiteral("合规知识考试"), -1, 11, 0, 0, 0, 0, {}},
        {3006, QStringLiteral("年度综合能力考试"), -7, 40, 2, 2, 1, 2, {}},
        {3007, QStringLiteral("时间格式有误的考试"), 0, 6, 0, 0, 0, 0, QStringLiteral("2015/06/01 08:30")},
    };
    for (int i = 0; i < 16; ++i) {
        samples.append({3008 + i, QStringLiteral("第%1期业务知识考试").arg(i + 1), -1, 15 + i, i % 2, 0, 0, i % 2,
                        {}});
    }
    return samples;
}

QList<ExamSample> closedExamSamples()
{
    return {
        {3101, QStringLiteral("上月安全考试"), -40, -10, 1, 2, 0, 1, {}},
        {3102, QStringLiteral("季度业务考试"), -60, -20, 0, 3, 1, 1, {}},
        {3103, QStringLiteral("消防知识考试"), -30, -1, 2, 0, 0, 0, {}},
        {3104, QStringLiteral("客户服务考试"), -90, -45, 0, 1, 0, 0, {}},
        {3105, QStringLiteral("去年年度考试"), -400, -300, 1, 0, 0, 1, {}},
    };
}

QJsonObject examRow(const ExamSample &sample, const QDateTime &now)
{
    const QDate today = now.date();
    const QDateTime begin(today.addDays(sample.beginDays), sample.beginDays == 0 ? QTime(0, 0) : QTime(8, 30));
    const QDateTime end(today.addDays(sample.endDays), sample.endDays < 0 ? QTime(18, 0) : QTime(23, 59));
    return QJsonObject{
        {QStringLiteral("exam_id"), sample.id},
        {QStringLiteral("exam_name"), sample.name},
        {QStringLiteral("time_begin"), sample.badBegin.isEmpty() ? examTime(begin) : sample.badBegin},
        {QStringLiteral("time_end"), examTime(end)},
        {QStringLiteral("status"), sample.status},
    };
}

QJsonObject examDetail(const ExamSample &sample, const QDateTime &now)
{
    QJsonObject detail = examRow(sample, now);
    detail.insert(QStringLiteral("description"), sample.id == 3001 ? kLongExamDescription
                                                                   : QStringLiteral("请按时参加考试。"));
    detail.insert(QStringLiteral("duration"), sample.id == 3005 ? 0 : 90 * 60 + 30);
    detail.insert(QStringLiteral("total_score"), 100);
    detail.insert(QStringLiteral("pass_score"), 60);
    detail.insert(QStringLiteral("best_score"), sample.hasHistory == 1 ? 72.5 : 0);
    detail.insert(QStringLiteral("total_count"), sample.totalCount);
    detail.insert(QStringLiteral("rest_count"), sample.restCount);
    detail.insert(QStringLiteral("has_history"), sample.hasHistory);
    const bool noTypes = sample.id == 3005;
    detail.insert(QStringLiteral("exercise_count"), noTypes ? 10 : 15);
    detail.insert(QStringLiteral("single_choice_count"), noTypes ? 0 : 10);
    detail.insert(QStringLiteral("judgement_count"), 0);
    detail.insert(QStringLiteral("multi_choice_count"), noTypes ? 0 : 5);
    return detail;
}

QJsonArray examPage(const QList<ExamSample> &samples, const DevRequest &request)
{
    const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
    qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    if (count <= 0)
        count = 20;
    const QDateTime now = QDateTime::currentDateTime();
    QJsonArray rows;
    for (qint64 i = (page - 1) * count; i < samples.size() && rows.size() < count; ++i)
        rows.append(examRow(samples.at(i), now));
    return rows;
}

// Rankings: the user listed (3001), placed beyond tenth and not listed (most exams), within
// ten and not listed (3005), no rows (3002).
QJsonObject examRanking(qint64 examId, qint64 staffId)
{
    const QStringList names{QStringLiteral("张伟"), QStringLiteral("王芳"), QStringLiteral("刘洋"),
                            QStringLiteral("陈静"), QStringLiteral("杨磊"), QStringLiteral("赵敏"),
                            QStringLiteral("黄强"), QStringLiteral("周丽"), QStringLiteral("吴刚"),
                            QStringLiteral("徐婷")};
    if (examId == 3002)
        return {{QStringLiteral("best_score"), 0}, {QStringLiteral("my_rank"), 0}, {QStringLiteral("rank_data"), QJsonArray()}};
    QJsonArray rows;
    for (int i = 0; i < names.size(); ++i) {
        const bool mine = examId == 3001 && i == 2;
        rows.append(QJsonObject{
            {QStringLiteral("staff_id"), mine ? staffId : 9000 + i},
            {QStringLiteral("score"), 98 - i * 2},
            {QStringLiteral("rank"), i + 1},
            {QStringLiteral("img"), QString()},
            {QStringLiteral("staff_name"), mine ? QStringLiteral("李明") : names.at(i)},
            {QStringLiteral("time_spend"), QStringLiteral("%1分%2秒").arg(20 + i).arg(i * 5)},
        });
    }
    const qint64 myRank = examId == 3001 ? 3 : examId == 3005 ? 5 : 12;
    return {{QStringLiteral("best_score"), examId == 3001 ? 94 : 78.5},
            {QStringLiteral("my_rank"), myRank},
            {QStringLiteral("rank_data"), rows}};
}

// An exam as a task row of the learning arrangement: its button takes the exam while it is
// open, shows the detail once it is taken and the ranking once it is marked.
QJsonObject examTaskRow(const ExamSample &sample, const QDateTime &now, const QString &picture)
{
    QJsonObject row = examRow(sample, now);
    row.insert(QStringLiteral("item_img"), picture);
    static const qint64 actions[] = {1, 3, 4};
    row.insert(QStringLiteral("item_id"), QString::number(sample.id));
    row.insert(QStringLiteral("item_name"), sample.name);
    row.insert(QStringLiteral("item_type_name"), QStringLiteral("考试"));
    row.insert(QStringLiteral("type"), 2);
    row.insert(QStringLiteral("action_type"), actions[std::clamp<qint64>(sample.status, 0, 2)]);
    row.insert(QStringLiteral("guid"), sample.totalCount > 0 ? QStringLiteral("可考%1次，还剩%2次").arg(sample.totalCount).arg(sample.restCount)
                                                           : QStringLiteral("不限考试次数"));
    row.insert(QStringLiteral("start_time"), row.value(QStringLiteral("time_begin")));
    row.insert(QStringLiteral("end_time"), row.value(QStringLiteral("time_end")));
    return row;
}

QJsonArray examTaskPage(const DevRequest &request, const QString &picture)
{
    const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
    qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    if (count <= 0)
        count = 20;
    const QList<ExamSample> samples = openExamSamples() + closedExamSamples();
    const QDateTime now = QDateTime::currentDateTime();
    QJsonArray rows;
    for (qint64 i = (page - 1) * count; i < samples.size() && rows.size() < count; ++i)
        rows.append(examTaskRow(samples.at(i), now, picture));
    return rows;
}

const QString kAdPage = QStringLiteral(
    "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>活动详情</title></head>"
    "<body><h3>活动详情</h3><p>这是开发服务提供的广告链接页面。</p>%1</body></html>");

} // namespace

namespace Endpoints {

// The exam centre on the training service (its faults are the course data's, set per path),
// and the remote pages an advertisement links to.
void installExam(DevServer &server)
{
    DevState &state = server.state();
    auto route = [&server](const QString &path, DevServer::Handler handler) {
        server.route(kExamTraining, "GET", path, [&server, path, handler](const DevRequest &request) {
            // Looked up per request: the course endpoints make their data afresh when installed.
            const CourseDevData::Fault fault = CourseDevData::of(server).faults.value(path);
            switch (fault.kind) {
            case CourseDevData::FaultKind::ServerError:
                return DevResponse::error(500, QStringLiteral("服务器内部错误"), 500);
            case CourseDevData::FaultKind::Drop: {
                DevResponse dropped;
                dropped.dropConnection = true;
                return dropped;
            }
            case CourseDevData::FaultKind::Delay: {
                DevResponse delayed = handler(request);
                delayed.delayMs = fault.delayMs;
                return delayed;
            }
            case CourseDevData::FaultKind::None:
                break;
            }
            return handler(request);
        });
    };

    route(QStringLiteral("examtask/list/unfinish"),
          [](const DevRequest &request) { return DevResponse::json(examPage(openExamSamples(), request)); });
    route(QStringLiteral("examtask/list/finish"),
          [](const DevRequest &request) { return DevResponse::json(examPage(closedExamSamples(), request)); });
    route(QStringLiteral("examtask/info/get"), [](const DevRequest &request) {
        const qint64 id = request.param(QStringLiteral("exam_id")).toLongLong();
        for (const ExamSample &sample : openExamSamples() + closedExamSamples()) {
            if (sample.id == id)
                return DevResponse::json(examDetail(sample, QDateTime::currentDateTime()));
        }
        return DevResponse::error(400, QStringLiteral("考试不存在"), 30001);
    });
    route(QStringLiteral("examtask/rank"), [&state](const DevRequest &request) {
        const DevUser *user = state.userById(request.userId);
        const qint64 staffId = user ? user->profile.value(QStringLiteral("staff_id")).toInteger() : 0;
        return DevResponse::json(examRanking(request.param(QStringLiteral("exam_id")).toLongLong(), staffId));
    });
    // The picture at the address the server answers on, known only once it listens.
    route(QStringLiteral("learnArrange/examTask/list"), [&server](const DevRequest &request) {
        const QString picture = server.baseUrl(kExamTraining).toString() + QStringLiteral("pictures/small.png");
        return DevResponse::json(examTaskPage(request, picture));
    });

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
