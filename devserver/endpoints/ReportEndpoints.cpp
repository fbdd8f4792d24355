/*
 * Answers the training service's report requests with JSON worked out afresh each time. A route
 * finds the tenant from the asking user, selects people or departments of that tenant, and hands
 * each to a helper that makes one row. Accounts known to the server's state take their figures
 * from StudyFigures, while other people's are computed from their place in the organisation, so
 * these stay the same between requests apart from what follows the calendar. Nothing is stored
 * here; the people, the accounts and the clock are read from elsewhere.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/StudyFiguresDevData.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"
#include "world/SampleLevels.h"
#include "world/SamplePeople.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

// The manager reports on the training service, over the organisation of the asking user's
// tenant: the department tree, staff of a department (with their latest login, or with their
// course completion paged by count), the staff search, one learner's figures and a
// department's month.
namespace {

// How the tree answer writes a department's sub-departments when it has none, as the
// service's answers vary.
enum class ReportLeaf { NoKey, Null, EmptyList };

// Only departments without sub-departments show the difference; reportDepartmentJson ignores the
// result for the others. The choice goes by id alone, whatever the tenant.
ReportLeaf leafOf(qint64 departmentId)
{
    switch (departmentId) {
    case 102:
    case 40:
    case 6: return ReportLeaf::Null;
    case 201: return ReportLeaf::EmptyList;
    default: return ReportLeaf::NoKey;
    }
}

// Calls itself for each child found by its parent id, going through the tenant's whole flat list
// at every level. The parent links must therefore form a tree: a department that was its own
// ancestor would never end the recursion. Children keep the order of the list.
QJsonObject reportDepartmentJson(const QString &tenant, const SampleDepartment &department)
{
    QJsonObject json{{QStringLiteral("department_id"), department.id},
                     {QStringLiteral("department_name"), department.name}};
    QJsonArray subs;
    for (const SampleDepartment &sub : SamplePeople::departmentsOf(tenant)) {
        if (sub.parent == department.id)
            subs.append(reportDepartmentJson(tenant, sub));
    }
    const ReportLeaf leaf = leafOf(department.id);
    // A department with children always sends them. Without any, the same insert sends an empty
    // array for 201, null goes out for 102, 40 and 6, and for the rest the key is absent.
    if (!subs.isEmpty() || leaf == ReportLeaf::EmptyList)
        json.insert(QStringLiteral("sub_department"), subs);
    else if (leaf == ReportLeaf::Null)
        json.insert(QStringLiteral("sub_department"), QJsonValue::Null);
    return json;
}

// When a person last logged in to the app, to the minute; invalid for one who never did. A
// sample user logged in last when they logged in to this server, or the evening before.
QDateTime latestLoginOf(DevServer &server, const SamplePerson &person)
{
    // Accounts are asked first, so a sample user never falls through to the times computed from a
    // place below.
    if (const DevUser *user = server.state().userById(person.id))
        return user->loggedInAt.isValid() ? user->loggedInAt : SampleCalendar::at(-1, QTime(21, 10));
    if (!person.loggedIn)
        return {};
    // Place 0 logged in 5 hours ago, place 1 31 hours ago, place 2 57 hours ago: more than a day
    // apart, so neighbours show different dates. Counted back from now, the time moves along with
    // the clock.
    return SampleCalendar::ago(qint64(person.place * 26 + 5) * 3600);
}

// The ids of post and position come from the staff number, not from their names: staff 14 gets the
// text "post2" and the number 4. One is a string and the other a number, and readers must take
// both.
QJsonObject reportStaffJson(DevServer &server, const SamplePerson &person, bool withLogin)
{
    QJsonObject json{{QStringLiteral("staff_id"), person.staffId},
                     {QStringLiteral("staff_name"), person.name},
                     {QStringLiteral("post_id"), QStringLiteral("post%1").arg(person.staffId % 4)},
                     {QStringLiteral("post_name"), person.post},
                     {QStringLiteral("position_id"), person.staffId % 5},
                     {QStringLiteral("position_name"), person.position}};
    // Someone without a photo sends no "header_url" at all, rather than an empty one.
    if (const QString photo = SamplePeople::photoAddress(person.id); !photo.isEmpty())
        json.insert(QStringLiteral("header_url"), photo);
    const QDateTime login = latestLoginOf(server, person);
    // The key is missing both when the list does not ask for logins and when the person has never
    // logged in, so its absence in the login list means "never".
    if (withLogin && login.isValid())
        json.insert(QStringLiteral("latest_login_time"), SampleCalendar::text(login, QStringLiteral("yyyy-MM-dd HH:mm")));
    return json;
}

// The figures of a colleague who does not sign in here, from their place in the organisation.
QJsonObject learnerFigures(DevServer &server, const SamplePerson &person)
{
    const int n = person.place;
    QJsonArray detail;
    // Places 3, 10, 17 and so on have no courses, so an empty "detail" occurs among ordinary
    // colleagues.
    if (n % 7 != 3) {
        // The courses the colleague's tenant offers, each with where the colleague stands.
        const int statuses[] = {0, 1, 2, 3, 7};
        // Counts the courses accepted, not those looked at; it is both the limit of five and the
        // step through the statuses.
        int listed = 0;
        for (const SampleCourses::Course &course : SampleCourses::courses()) {
            if (listed == 5)
                break;
            // Adding the place to the course id gives neighbours different thirds of the ids, so
            // they do not all study the same courses.
            if (!SampleCourses::offeredIn(person.tenant, course.id) || (course.id + n) % 3 != 0)
                continue;
            // The status starts at the person's place and moves on with each course. Place 4 gets
            // 7, 0, 1, 2, 3, so whoever has five courses shows every status once.
            detail.append(QJsonObject{{QStringLiteral("course_id"), course.id},
                                      {QStringLiteral("course_name"), course.name},
                                      {QStringLiteral("status"), statuses[(n + listed) % 5]}});
            ++listed;
        }
    }
    // Place 7 gives 47 logins, 1.5 a day, a total time of 1257, 12.5 a day, credit 25 and a finish
    // rate of 57. Even places have 4/3 logins a day, a fraction without an end that readers must
    // round, and no daily time. The finish rate stays between 50 and 99.
    QJsonObject json{{QStringLiteral("total_login_count"), 40 + n},
                     {QStringLiteral("daily_login_count"), n % 2 ? 1.5 : 4.0 / 3.0},
                     {QStringLiteral("total_login_time"), 1250 + n},
                     {QStringLiteral("daily_login_time"), n % 2 ? 12.5 : 0},
                     {QStringLiteral("level"), SampleLevels::standingAt(person.exp).level.number},
                     {QStringLiteral("credit"), 18 + n},
                     {QStringLiteral("study_finish_rate"), 50 + n % 50},
                     {QStringLiteral("detail"), detail},
                     {QStringLiteral("data_time"), SampleCalendar::today().toString(QStringLiteral("yyyy-MM"))}};
    // Only the date goes out here, unlike the staff list with its minutes, and the key is left out
    // for someone who never logged in.
    const QDateTime login = latestLoginOf(server, person);
    if (login.isValid())
        json.insert(QStringLiteral("recently_login_time"), SampleCalendar::text(login, QStringLiteral("yyyy-MM-dd")));
    return json;
}

// Anyone's figures: a sample user's own, a colleague's from their place.
QJsonObject figuresOf(DevServer &server, const SamplePerson &person)
{
    // The account decides, not the person's record: the same person would get computed figures if
    // the state did not know them. All three study reports come through here, so they agree about
    // a person.
    if (server.state().userById(person.id))
        return StudyFigures::learnerFigures(server, person.id);
    return learnerFigures(server, person);
}

// One person's row of the study-statistics lists: who, where, and the learner figures
// without the course list.
QJsonObject studyRow(DevServer &server, const SamplePerson &person)
{
    // Works on its own copy, so taking keys out does not touch the full answer of one learner. The
    // identity is inserted last and would replace any figure of the same name.
    QJsonObject figures = figuresOf(server, person);
    figures.remove(QStringLiteral("detail"));
    figures.remove(QStringLiteral("data_time"));
    figures.insert(QStringLiteral("staff_id"), person.staffId);
    figures.insert(QStringLiteral("staff_name"), person.name);
    figures.insert(QStringLiteral("post_name"), person.post);
    figures.insert(QStringLiteral("department_id"), person.departmentId);
    figures.insert(QStringLiteral("department_name"), person.department);
    return figures;
}

// The study statistics of everyone in a department and the departments below it.
QJsonArray studyRows(DevServer &server, const QString &tenant, qint64 departmentId)
{
    // The departments are gathered once, before the loop, and the rows keep the tenant's order of
    // people. They are not ranked by any score here.
    const QList<qint64> departments = SamplePeople::departmentTree(tenant, departmentId);
    QJsonArray rows;
    for (const SamplePerson *person : SamplePeople::ofTenant(tenant)) {
        if (departments.contains(person->departmentId))
            rows.append(studyRow(server, *person));
    }
    return rows;
}

// How many of the courses a person must learn they have passed.
std::pair<int, int> completionOf(DevServer &server, const SamplePerson &person)
{
    // For a sample user the numbers follow the actual list of post courses. Status 2 is what
    // counts as passed; a course without a status reads as 0 and is not counted. The pair is
    // always needed first, passed second, and the route that unpacks it relies on that order.
    if (server.state().userById(person.id)) {
        const QJsonArray courses = StudyFigures::postCourses(person.id);
        int passed = 0;
        for (const QJsonValue &course : courses)
            passed += course.toObject().value(QStringLiteral("status")).toInt() == 2 ? 1 : 0;
        return {int(courses.size()), passed};
    }
    // Needs lie between 8 and 12. Taking the remainder by need + 1 keeps the passed number between
    // 0 and the need: place 0 has 7 of 12, place 3 has 0 of 9 and place 5 has all 12.
    const int need = 12 - person.place % 5;
    return {need, (7 + person.place) % (need + 1)};
}

// Figures from July 2015 to the server's current month; February 2016 has none.
QJsonObject departmentMonth(const QString &tenant, const QString &monthText)
{
    const QDate first(2015, 7, 1);
    const QDate today = SampleCalendar::today();
    const QDate last(today.year(), today.month(), 1);
    // Adding a day lets "2015-07" be read as a full date, always the first of its month, which the
    // comparisons below need. An empty or unreadable month, such as 2016-13, becomes the current
    // one.
    QDate month = QDate::fromString(monthText + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!month.isValid())
        month = last;
    // A valid month out of range is not moved into it: it is answered under its own date with
    // empty data, and the two flags at the end still point back towards the range.
    const bool inRange = month >= first && month <= last;
    QJsonArray data;
    if (inRange && month != QDate(2016, 2, 1)) {
        // One number per month, so asking again gives the same figures. July 2015 is 2015 * 12 + 7
        // = 24187, which gives 5.5 hours, a pass rate of 82 and 6 credits.
        const int seed = month.year() * 12 + month.month();
        // Most of the organisation's people learned that month.
        const qsizetype people = SamplePeople::ofTenant(tenant).size();
        // Between 60 and 79 percent of the people, rounded down. Multiplying before dividing
        // matters in whole numbers: 50 people in July 2015 give 50 * 67 / 100 = 33, whereas
        // dividing first would give 0.
        const qint64 learners = qint64(people) * (60 + seed % 20) / 100;
        // Scores go out as text except for the course completion rate, which is the number 85, so
        // a reader has to accept both forms.
        data = QJsonArray{
            QJsonObject{{QStringLiteral("label"), QStringLiteral("学习人数")}, {QStringLiteral("score"), QString::number(learners)}, {QStringLiteral("unit"), QStringLiteral("人")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("人均学习时长")}, {QStringLiteral("score"), QString::number(3 + seed % 5) + QStringLiteral(".5")}, {QStringLiteral("unit"), QStringLiteral("小时")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("课程完成率")}, {QStringLiteral("score"), 85}, {QStringLiteral("unit"), QStringLiteral("%")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("考试通过率")}, {QStringLiteral("score"), QString::number(70 + seed % 25)}, {QStringLiteral("unit"), QStringLiteral("%")}},
            QJsonObject{{QStringLiteral("label"), QStringLiteral("人均学分")}, {QStringLiteral("score"), QString::number(seed % 9 + 2)}, {QStringLiteral("unit"), QStringLiteral("分")}},
        };
    }
    const QList<SampleDepartment> &departments = SamplePeople::departmentsOf(tenant);
    // Always names the tenant's first department, with 0 when it has none. February 2016 is empty
    // but has both neighbours, so a client can step across it; in the first and the current month
    // one flag is false.
    return QJsonObject{{QStringLiteral("dept_id"), departments.isEmpty() ? 0 : departments.first().id},
                       {QStringLiteral("dept_name"), SamplePeople::organisationOf(tenant)},
                       {QStringLiteral("data_time"), month.toString(QStringLiteral("yyyy-MM"))},
                       {QStringLiteral("data"), data},
                       {QStringLiteral("last_month_exist"), month > first},
                       {QStringLiteral("next_month_exist"), month < last}};
}

} // namespace

namespace Endpoints {

// The handlers run long after this function has returned. They may refer to the server, which
// holds them, but take everything local, such as `tenantOf` and `path`, as copies.
void installReport(DevServer &server)
{
    const QString training = QStringLiteral("training");
    // The faults the course endpoints' switches name for a path apply here too; the switches
    // are looked up at each request, as a test may install the course endpoints afresh.
    auto route = [&server, training](const QString &path, DevServer::Handler handler) {
        DevServer *owner = &server;
        // The path is both the address registered and the key under which the faults are looked
        // up, so one string serves for both. The wrapped handler is made and called within the
        // same request.
        server.route(training, "GET", path, [owner, path, handler](const DevRequest &request) {
            return CourseDevData::of(*owner).withFaults(path, handler)(request);
        });
    };
    // The tenant comes from the asking user, not from a parameter, so the department or staff id
    // in a request is looked up or checked within that user's own organisation.
    const auto tenantOf = [](const DevRequest &request) { return SamplePeople::tenantOf(request.userId); };

    route(QStringLiteral("departmentTree/getDepartmentTreeVo"), [tenantOf](const DevRequest &request) {
        const QString tenant = tenantOf(request);
        const QList<SampleDepartment> &departments = SamplePeople::departmentsOf(tenant);
        // The first department serves as the root of the tree, and only what hangs below it is
        // sent. A tenant without departments gets an empty object, which also keeps first() from
        // being called on an empty list.
        if (departments.isEmpty())
            return DevResponse::json(QJsonObject{});
        return DevResponse::json(reportDepartmentJson(tenant, departments.first()));
    });

    route(QStringLiteral("departmentTree/searchStaffVo"), [&server, tenantOf](const DevRequest &request) {
        const QString name = request.param(QStringLiteral("staff_name")).trimmed();
        QJsonArray found;
        for (const SamplePerson *person : SamplePeople::ofTenant(tenantOf(request))) {
            // An empty name is contained in every name, so a search without text gives the first
            // 50 people of the tenant. The comparison heeds case, and matches after the fiftieth
            // are dropped without a sign in the answer.
            if (person->name.contains(name) && found.size() < 50)
                found.append(reportStaffJson(server, *person, false));
        }
        return DevResponse::json(found);
    });

    // Makes one handler for each of the two routes, which differ only in the login time.
    // `withLogin` is copied into the handler, as this call's parameter is gone by the time a
    // request comes.
    auto departmentStaff = [&server, tenantOf](bool withLogin) {
        return [&server, tenantOf, withLogin](const DevRequest &request) {
            // A missing or unreadable id becomes 0 and is looked up like any other.
            const qint64 id = request.param(QStringLiteral("department_id")).toLongLong();
            QJsonArray staffs;
            for (const SamplePerson *person : SamplePeople::inDepartment(tenantOf(request), id))
                staffs.append(reportStaffJson(server, *person, withLogin));
            return DevResponse::json(staffs);
        };
    };
    route(QStringLiteral("departmentTree/getDepartmentStaffVo"), departmentStaff(false));
    route(QStringLiteral("departmentTree/getDepartmentStaffVoWithLoginInfo"), departmentStaff(true));

    route(QStringLiteral("departmentTree/getDepartmentStaffCourseStatisticsVo"), [&server, tenantOf](const DevRequest &request) {
        const QString tenant = tenantOf(request);
        const QList<qint64> departments = SamplePeople::departmentTree(tenant, request.param(QStringLiteral("department_id")).toLongLong());
        // Despite its name the parameter is a number of rows to skip, not an id: a client sends
        // how many it already holds. Negative and unreadable values start from the beginning.
        const qint64 after = std::max<qint64>(0, request.param(QStringLiteral("last_item_id")).toLongLong());
        qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
        // A missing, zero or negative size means 10 rows, and 500 is cut to 100.
        count = count > 0 ? std::min<qint64>(count, 100) : 10;
        // Counted overnight, at two in the morning: today's count once it is past two.
        const QDateTime countedAt = SampleCalendar::at(SampleCalendar::now().time() < QTime(2, 0) ? -1 : 0, QTime(2, 0));
        // At half past one on the 5th the rows carry the 4th at two o'clock, and from two o'clock
        // on the 5th. The same moment is used for the date and for both times of every row, so one
        // page cannot mix two counts.
        const QString counted = SampleCalendar::text(countedAt);
        QJsonArray rows;
        qint64 index = 0;
        for (const SamplePerson *person : SamplePeople::ofTenant(tenant)) {
            if (!departments.contains(person->departmentId))
                continue;
            // The index moves on for every person of the departments, also for skipped ones,
            // because the left side is always evaluated. It has to come after the department
            // check, or people elsewhere would use up the offset. With 10 to skip and a size of
            // 10, indexes 10 to 19 are sent; a page past the end is an empty array.
            if (index++ < after || rows.size() >= count)
                continue;
            // Worked out only for the rows that are sent, after the paging has dropped the rest.
            const auto [need, passed] = completionOf(server, *person);
            // The row's id is the staff number moved up by 70000, so it stays the same from page
            // to page and day to day but is not the "staff_id".
            rows.append(QJsonObject{{QStringLiteral("id"), person->staffId + 70000},
                                    {QStringLiteral("status"), 1},
                                    {QStringLiteral("staff_id"), person->staffId},
                                    {QStringLiteral("statistics_date"), SampleCalendar::text(countedAt, QStringLiteral("yyyy-MM-dd"))},
                                    {QStringLiteral("course_count_need"), need},
                                    {QStringLiteral("course_count_pass"), passed},
                                    {QStringLiteral("is_deleted"), 0},
                                    {QStringLiteral("create_time"), counted},
                                    {QStringLiteral("create_by"), QStringLiteral("system")},
                                    {QStringLiteral("update_time"), counted},
                                    {QStringLiteral("update_by"), QStringLiteral("system")},
                                    {QStringLiteral("staff_name"), person->name},
                                    {QStringLiteral("post_name"), person->post}});
        }
        return DevResponse::json(rows);
    });

    route(QStringLiteral("report/get/userStudyStatics"), [&server, tenantOf](const DevRequest &request) {
        const SamplePerson *person = SamplePeople::byStaffId(request.param(QStringLiteral("staff_id")).toLongLong());
        // Staff of another tenant get the same answer as staff who do not exist, so the reply does
        // not tell that the number is taken. The null check must stay first, since the tenant is
        // read through the pointer.
        if (!person || person->tenant != tenantOf(request))
            return DevResponse::error(404, QStringLiteral("学员不存在"), 404);
        return DevResponse::json(figuresOf(server, *person));
    });

    // The study statistics of a department's people (the whole organisation without an id),
    // one row each: what the score ranking orders.
    route(QStringLiteral("report/get/staffStudyStatics"), [&server, tenantOf](const DevRequest &request) {
        const QString tenant = tenantOf(request);
        const QString asked = request.param(QStringLiteral("department_id"));
        const QList<SampleDepartment> &departments = SamplePeople::departmentsOf(tenant);
        // Without an id the first department stands for the whole organisation. If the tenant has
        // none, the empty text reads as 0, and the lookup below decides between an answer and the
        // 404.
        const qint64 id = asked.isEmpty() && !departments.isEmpty() ? departments.first().id : asked.toLongLong();
        const SampleDepartment *department = SamplePeople::department(tenant, id);
        if (!department)
            return DevResponse::error(404, QStringLiteral("部门不存在"), 404);
        return DevResponse::json(QJsonObject{{QStringLiteral("department_id"), department->id},
                                             {QStringLiteral("department_name"), department->name},
                                             {QStringLiteral("staffs"), studyRows(server, tenant, department->id)}});
    });

    // The asking user's colleagues: everyone of the department the user works in, the user
    // included, with the same rows as above.
    route(QStringLiteral("report/get/studyRank"), [&server, tenantOf](const DevRequest &request) {
        // A user with no person behind them is not an error here: the answer has staff id 0 and an
        // empty "staffs", without the department keys. The same happens, with the real staff id,
        // when the department is not found.
        const SamplePerson *me = SamplePeople::byId(request.userId);
        QJsonObject answer{{QStringLiteral("staff_id"), me ? me->staffId : 0}};
        const SampleDepartment *department = me ? SamplePeople::department(me->tenant, me->departmentId) : nullptr;
        if (department) {
            answer.insert(QStringLiteral("department_id"), department->id);
            answer.insert(QStringLiteral("department_name"), department->name);
            // Goes through the same helper as the department report, so people of the departments
            // below are included too.
            answer.insert(QStringLiteral("staffs"), studyRows(server, me->tenant, department->id));
        } else {
            answer.insert(QStringLiteral("staffs"), QJsonArray());
        }
        return DevResponse::json(answer);
    });

    route(QStringLiteral("report/get/deptStudyStastics"), [tenantOf](const DevRequest &request) {
        // A request without "data_time" passes an empty text, which departmentMonth answers with
        // the current month.
        return DevResponse::json(departmentMonth(tenantOf(request), request.param(QStringLiteral("data_time"))));
    });
}

} // namespace Endpoints
