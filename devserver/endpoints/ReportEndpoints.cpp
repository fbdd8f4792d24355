#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/StudyFiguresDevData.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

// The manager reports on the training service: the department tree, staff of a department
// (with their latest login, or with their course completion paged by count), the staff
// search, one learner's figures and a department's month.
namespace {

struct ReportDepartment
{
    qint64 id = 0;
    QString name;
    qint64 parent = 0;
    // How the tree answer writes the department's sub-departments when it has none.
    enum class Leaf { NoKey, Null, EmptyList } leaf = Leaf::NoKey;
};

struct ReportStaff
{
    qint64 staffId = 0;
    QString name;
    qint64 departmentId = 0;
    QString post;
    QString position;
    bool hasAvatar = true;
    // Empty: never logged in.
    QString latestLogin;
    int needCount = 0;
    int passCount = 0;
};

struct ReportOrganisation
{
    QList<ReportDepartment> departments;
    QList<ReportStaff> staffs;
};

ReportOrganisation sampleReportOrganisation()
{
    ReportOrganisation org;
    using Leaf = ReportDepartment::Leaf;
    org.departments = {
        {1, QStringLiteral("华信集团"), 0},
        {10, QStringLiteral("研发中心"), 1},
        {101, QStringLiteral("客户端组"), 10, Leaf::NoKey},
        {102, QStringLiteral("服务端组"), 10, Leaf::Null},
        {20, QStringLiteral("市场部"), 1},
        {201, QStringLiteral("华东区"), 20, Leaf::EmptyList},
        {202, QStringLiteral("华南区"), 20, Leaf::NoKey},
        {30, QStringLiteral("人力资源部"), 1, Leaf::NoKey},
        {40, QStringLiteral("筹备组"), 1, Leaf::Null},
    };
    const QStringList surnames{QStringLiteral("王"), QStringLiteral("李"), QStringLiteral("张"), QStringLiteral("刘"),
                               QStringLiteral("陈"), QStringLiteral("杨"), QStringLiteral("赵"), QStringLiteral("黄"),
                               QStringLiteral("周"), QStringLiteral("吴"), QStringLiteral("徐")};
    const QStringList given{QStringLiteral("伟"), QStringLiteral("芳"), QStringLiteral("娜"), QStringLiteral("敏"),
                            QStringLiteral("静"), QStringLiteral("磊"), QStringLiteral("洋"), QStringLiteral("强")};
    const QStringList posts{QStringLiteral("工程师"), QStringLiteral("经理"), QStringLiteral("专员"), QStringLiteral("主管")};
    // Staff per department: the market with its regions has a little over two pages of
    // completion figures, human resources exactly one.
    const QList<std::pair<qint64, int>> homes{{1, 2}, {10, 3}, {101, 4}, {102, 3}, {20, 46}, {201, 3}, {202, 2}, {30, 25}};
    int n = 0;
    for (const auto &[department, count] : homes) {
        for (int i = 0; i < count; ++i, ++n) {
            ReportStaff staff;
            staff.staffId = 2001 + n;
            // Eleven surnames by eight given names, then a number: every name differs.
            staff.name = surnames.at(n % surnames.size()) + given.at((n / surnames.size()) % given.size());
            if (n >= surnames.size() * given.size())
                staff.name += QString::number(n);
            staff.departmentId = department;
            staff.post = posts.at(n % posts.size());
            staff.position = QStringLiteral("P%1").arg(n % 5 + 1);
            staff.hasAvatar = n % 4 != 1;
            if (n % 3 != 2)
                staff.latestLogin = QDateTime(QDate(2016, 3, 3).addDays(-n), QTime(14, 5)).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            staff.needCount = 12 - n % 5;
            staff.passCount = (7 + n) % (staff.needCount + 1);
            org.staffs.append(staff);
        }
    }
    return org;
}

QJsonObject reportDepartmentJson(const ReportOrganisation &org, const ReportDepartment &department)
{
    QJsonObject json{{QStringLiteral("department_id"), department.id},
                     {QStringLiteral("department_name"), department.name}};
    QJsonArray subs;
    for (const ReportDepartment &sub : org.departments) {
        if (sub.parent == department.id)
            subs.append(reportDepartmentJson(org, sub));
    }
    if (!subs.isEmpty() || department.leaf == ReportDepartment::Leaf::EmptyList)
        json.insert(QStringLiteral("sub_department"), subs);
    else if (department.leaf == ReportDepartment::Leaf::Null)
        json.insert(QStringLiteral("sub_department"), QJsonValue::Null);
    return json;
}

QJsonObject reportStaffJson(const ReportStaff &staff, const QString &avatar, bool withLogin)
{
    QJsonObject json{{QStringLiteral("staff_id"), staff.staffId},
                     {QStringLiteral("staff_name"), staff.name},
                     {QStringLiteral("post_id"), QStringLiteral("post%1").arg(staff.staffId % 4)},
                     {QStringLiteral("post_name"), staff.post},
                     {QStringLiteral("position_id"), staff.staffId % 5},
                     {QStringLiteral("position_name"), staff.position}};
    if (staff.hasAvatar)
        json.insert(QStringLiteral("header_url"), avatar);
    if (withLogin && !staff.latestLogin.isEmpty())
        json.insert(QStringLiteral("latest_login_time"), staff.latestLogin);
    return json;
}

// A department and every department below it.
QList<qint64> reportSubtree(const ReportOrganisation &org, qint64 id)
{
    QList<qint64> ids{id};
    for (qsizetype i = 0; i < ids.size(); ++i) {
        for (const ReportDepartment &department : org.departments) {
            if (department.parent == ids.at(i))
                ids.append(department.id);
        }
    }
    return ids;
}

QJsonObject learnerFigures(const ReportStaff &staff)
{
    const int n = int(staff.staffId - 2001);
    QJsonArray detail;
    if (n % 7 != 3) {
        const QStringList courses{QStringLiteral("新员工入职培训"), QStringLiteral("信息安全基础"),
                                  QStringLiteral("高效沟通与团队协作：从理论到实践的二十个真实案例分析与演练课程"),
                                  QStringLiteral("产品知识概览")};
        const int statuses[] = {0, 1, 2, 3, 7};
        for (int i = 0; i < courses.size(); ++i)
            detail.append(QJsonObject{{QStringLiteral("course_id"), 300 + i},
                                      {QStringLiteral("course_name"), courses.at(i)},
                                      {QStringLiteral("status"), statuses[(n + i) % 5]}});
        detail.append(QJsonObject{{QStringLiteral("course_id"), 399},
                                  {QStringLiteral("course_name"), QStringLiteral("年度合规考试")},
                                  {QStringLiteral("status"), 7}});
    }
    QJsonObject json{{QStringLiteral("total_login_count"), 40 + n},
                     {QStringLiteral("daily_login_count"), n % 2 ? 1.5 : 4.0 / 3.0},
                     {QStringLiteral("total_login_time"), 1250 + n},
                     {QStringLiteral("daily_login_time"), n % 2 ? 12.5 : 0},
                     {QStringLiteral("level"), 3 + n % 4},
                     {QStringLiteral("credit"), 18 + n},
                     {QStringLiteral("study_finish_rate"), 50 + n % 50},
                     {QStringLiteral("detail"), detail},
                     {QStringLiteral("data_time"), QStringLiteral("2016-03")}};
    if (!staff.latestLogin.isEmpty())
        json.insert(QStringLiteral("recently_login_time"), staff.latestLogin.left(10));
    return json;
}

// One staff member's row of the study-statistics lists: who, where, and the learner figures
// without the course list.
QJsonObject studyRow(QJsonObject figures, qint64 staffId, const QString &name, const QString &post,
                     const ReportDepartment &department)
{
    figures.remove(QStringLiteral("detail"));
    figures.remove(QStringLiteral("data_time"));
    figures.insert(QStringLiteral("staff_id"), staffId);
    figures.insert(QStringLiteral("staff_name"), name);
    figures.insert(QStringLiteral("post_name"), post);
    figures.insert(QStringLiteral("department_id"), department.id);
    figures.insert(QStringLiteral("department_name"), department.name);
    return figures;
}

const ReportDepartment *reportDepartment(const ReportOrganisation &org, qint64 id)
{
    for (const ReportDepartment &department : org.departments) {
        if (department.id == id)
            return &department;
    }
    return nullptr;
}

// The study statistics of everyone in a department and the departments below it: its staff,
// then the sample users who work there.
QJsonArray studyRows(DevServer &server, const ReportOrganisation &org, qint64 departmentId)
{
    const QList<qint64> departments = reportSubtree(org, departmentId);
    QJsonArray rows;
    for (const ReportStaff &staff : org.staffs) {
        if (departments.contains(staff.departmentId))
            rows.append(studyRow(learnerFigures(staff), staff.staffId, staff.name, staff.post,
                                 *reportDepartment(org, staff.departmentId)));
    }
    for (const DevUser &user : server.state().users) {
        const qint64 home = StudyFigures::departmentOf(user.userId);
        if (!departments.contains(home))
            continue;
        const QJsonObject figures = StudyFigures::learnerFigures(server, user.userId);
        rows.append(studyRow(figures, figures.value(QStringLiteral("staff_id")).toInteger(),
                             figures.value(QStringLiteral("staff_name")).toString(),
                             figures.value(QStringLiteral("post_name")).toString(), *reportDepartment(org, home)));
    }
    return rows;
}

// Figures from July 2015 to the server's current month; February 2016 has none.
QJsonObject departmentMonth(const QString &monthText)
{
    const QDate first(2015, 7, 1);
    const QDate today = SampleCalendar::today();
    const QDate last(today.year(), today.month(), 1);
    QDate month = QDate::fromString(monthText + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!month.isValid())
        month = last;
    const bool inRange = month >= first && month <= last;
    QJsonArray data;
    if (inRange && month != QDate(2016, 2, 1)) {
        const int seed = month.year() * 12 + month.month();
        data = QJsonArray{
            QJsonObject{{QStringLiteral("label"), QStringLiteral("学习人数")}, {QStringLiteral("score"), QString::number(60 + seed % 20)}, {QStringLiteral("unit"), QStringLiteral("人")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("人均学习时长")}, {QStringLiteral("score"), QString::number(3 + seed % 5) + QStringLiteral(".5")}, {QStringLiteral("unit"), QStringLiteral("小时")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("课程完成率")}, {QStringLiteral("score"), 85}, {QStringLiteral("unit"), QStringLiteral("%")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("考试通过率")}, {QStringLiteral("score"), QString::number(70 + seed % 25)}, {QStringLiteral("unit"), QStringLiteral("%")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("人均学分")}, {QStringLiteral("score"), QString::number(seed % 9 + 2)}, {QStringLiteral("unit"), QStringLiteral("分")}},
        };
    }
    return QJsonObject{{QStringLiteral("dept_id"), 1},
                       {QStringLiteral("dept_name"), QStringLiteral("华信集团")},
                       {QStringLiteral("data_time"), month.toString(QStringLiteral("yyyy-MM"))},
                       {QStringLiteral("data"), data},
                       {QStringLiteral("last_month_exist"), month > first},
                       {QStringLiteral("next_month_exist"), month < last}};
}

} // namespace

namespace Endpoints {

void installReport(DevServer &server)
{
    auto org = std::make_shared<ReportOrganisation>(sampleReportOrganisation());
    const QString avatar = server.baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pictures/small.png"))).toString();
    const QString training = QStringLiteral("training");
    // The faults the course endpoints' switches name for a path apply here too; the switches
    // are looked up at each request, as a test may install the course endpoints afresh.
    auto route = [&server, training](const QString &path, DevServer::Handler handler) {
        DevServer *owner = &server;
        server.route(training, "GET", path, [owner, path, handler](const DevRequest &request) {
            const CourseDevData::Fault fault = CourseDevData::of(*owner).faults.value(path);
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

    route(QStringLiteral("departmentTree/getDepartmentTreeVo"), [org](const DevRequest &) {
        return DevResponse::json(reportDepartmentJson(*org, org->departments.first()));
    });

    route(QStringLiteral("departmentTree/searchStaffVo"), [org, avatar](const DevRequest &request) {
        const QString name = request.param(QStringLiteral("staff_name")).trimmed();
        QJsonArray found;
        for (const ReportStaff &staff : org->staffs) {
            if (staff.name.contains(name) && found.size() < 50)
                found.append(reportStaffJson(staff, avatar, false));
        }
        return DevResponse::json(found);
    });

    auto departmentStaff = [org, avatar](bool withLogin) {
        return [org, avatar, withLogin](const DevRequest &request) {
            const qint64 id = request.param(QStringLiteral("department_id")).toLongLong();
            QJsonArray staffs;
            for (const ReportStaff &staff : org->staffs) {
                if (staff.departmentId == id)
                    staffs.append(reportStaffJson(staff, avatar, withLogin));
            }
            return DevResponse::json(staffs);
        };
    };
    route(QStringLiteral("departmentTree/getDepartmentStaffVo"), departmentStaff(false));
    route(QStringLiteral("departmentTree/getDepartmentStaffVoWithLoginInfo"), departmentStaff(true));

    route(QStringLiteral("departmentTree/getDepartmentStaffCourseStatisticsVo"), [org](const DevRequest &request) {
        const QList<qint64> departments = reportSubtree(*org, request.param(QStringLiteral("department_id")).toLongLong());
        const qint64 after = std::max<qint64>(0, request.param(QStringLiteral("last_item_id")).toLongLong());
        qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
        count = count > 0 ? std::min<qint64>(count, 100) : 10;
        QJsonArray rows;
        qint64 index = 0;
        for (const ReportStaff &staff : org->staffs) {
            if (!departments.contains(staff.departmentId))
                continue;
            if (index++ < after || rows.size() >= count)
                continue;
            rows.append(QJsonObject{{QStringLiteral("id"), staff.staffId + 70000},
                                    {QStringLiteral("status"), 1},
                                    {QStringLiteral("staff_id"), staff.staffId},
                                    {QStringLiteral("statistics_date"), QStringLiteral("2016-03-01")},
                                    {QStringLiteral("course_count_need"), staff.needCount},
                                    {QStringLiteral("course_count_pass"), staff.passCount},
                                    {QStringLiteral("is_deleted"), 0},
                                    {QStringLiteral("create_time"), QStringLiteral("2016-03-01 02:00:00")},
                                    {QStringLiteral("create_by"), QStringLiteral("system")},
                                    {QStringLiteral("update_time"), QStringLiteral("2016-03-01 02:00:00")},
                                    {QStringLiteral("update_by"), QStringLiteral("system")},
                                    {QStringLiteral("staff_name"), staff.name},
                                    {QStringLiteral("post_name"), staff.post}});
        }
        return DevResponse::json(rows);
    });

    route(QStringLiteral("report/get/userStudyStatics"), [org, &server](const DevRequest &request) {
        const qint64 id = request.param(QStringLiteral("staff_id")).toLongLong();
        if (const qint64 user = StudyFigures::userOfStaff(server, id))
            return DevResponse::json(StudyFigures::learnerFigures(server, user));
        for (const ReportStaff &staff : org->staffs) {
            if (staff.staffId == id)
                return DevResponse::json(learnerFigures(staff));
        }
        return DevResponse::error(404, QStringLiteral("学员不存在"), 404);
    });

    // The study statistics of a department's people (the whole organisation without an id),
    // one row each: what the score ranking orders.
    route(QStringLiteral("report/get/staffStudyStatics"), [org, &server](const DevRequest &request) {
        const QString asked = request.param(QStringLiteral("department_id"));
        const qint64 id = asked.isEmpty() ? org->departments.first().id : asked.toLongLong();
        const ReportDepartment *department = reportDepartment(*org, id);
        if (!department)
            return DevResponse::error(404, QStringLiteral("部门不存在"), 404);
        return DevResponse::json(QJsonObject{{QStringLiteral("department_id"), department->id},
                                             {QStringLiteral("department_name"), department->name},
                                             {QStringLiteral("staffs"), studyRows(server, *org, department->id)}});
    });

    // The asking user's colleagues: everyone of the department the user works in, the user
    // included, with the same rows as above.
    route(QStringLiteral("report/get/studyRank"), [org, &server](const DevRequest &request) {
        const DevUser *user = server.state().userById(request.userId);
        const qint64 staffId = user ? user->profile.value(QStringLiteral("staff_id")).toInteger() : 0;
        QJsonObject answer{{QStringLiteral("staff_id"), staffId}};
        if (const ReportDepartment *department = reportDepartment(*org, StudyFigures::departmentOf(request.userId))) {
            answer.insert(QStringLiteral("department_id"), department->id);
            answer.insert(QStringLiteral("department_name"), department->name);
            answer.insert(QStringLiteral("staffs"), studyRows(server, *org, department->id));
        } else {
            answer.insert(QStringLiteral("staffs"), QJsonArray());
        }
        return DevResponse::json(answer);
    });

    route(QStringLiteral("report/get/deptStudyStastics"), [](const DevRequest &request) {
        return DevResponse::json(departmentMonth(request.param(QStringLiteral("data_time"))));
    });
}

} // namespace Endpoints
