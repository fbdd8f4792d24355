/*
 * Answers course searches and hot-word requests from the current course data, which each request
 * looks up anew. A search joins the courses offered to the user's tenant with generated
 * search-only ones, sorts them by "item_id", and pages through the matches after the last id the
 * client names. Picture addresses are adapted to the running server just before a row is sent. Hot
 * words rotate through fixed lists by a call counter kept in the course data, which can also make
 * one chosen call fail.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "world/SampleCourses.h"
#include "world/SamplePeople.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString kSearchService = QStringLiteral("training");
// Each path goes both to the route and to the fault wrapper, so one constant keeps the two equal.
const QString kSearchPath = QStringLiteral("course/search");
const QString kHotWordPath = QStringLiteral("course/search/top");

// The word lists answered in turn; neighbours share words, eleven words in all.
const QList<QStringList> kHotWordLists{
    {QStringLiteral("管理"), QStringLiteral("沟通"), QStringLiteral("领导力"), QStringLiteral("销售"),
     QStringLiteral("安全"), QStringLiteral("礼仪")},
    {QStringLiteral("礼仪"), QStringLiteral("财务"), QStringLiteral("创新"), QStringLiteral("管理"),
     QStringLiteral("写作")},
    {QStringLiteral("写作"), QStringLiteral("数据"), QStringLiteral("沟通"), QStringLiteral("协作")},
};

// The search-only courses: variants of the catalogue without a built package, every fourth
// without a picture and every fifth without a score.
QList<QJsonObject> searchOnlyCourses(const CourseDevData &data)
{
    const QStringList parts{QStringLiteral("进阶篇"), QStringLiteral("案例篇")};
    QList<QJsonObject> rows;
    for (int i = 0; i < 36; ++i) {
        // Cycles through the catalogue, which must not be empty because its size is the divisor
        // here and in the title below.
        const QJsonObject &base = data.courses.at(i % data.courses.size()).info;
        // Course ids run from 301 to 336 and item ids from 9000 to 9070 in steps of two, so they
        // are distinct among these rows.
        const qint64 id = 301 + i;
        // The title suffix changes after each full pass over the catalogue: with ten courses, rows
        // 0 to 9 get the first, 10 to 19 the second and 20 to 29 the first again.
        QJsonObject row{
            {QStringLiteral("course_id"), id},
            {QStringLiteral("item_id"), 9000 + i * 2},
            {QStringLiteral("course_name"), base.value(QStringLiteral("course_name")).toString()
                                                + QStringLiteral("（%1）").arg(parts.at(i / data.courses.size() % 2))},
            {QStringLiteral("course_info"), base.value(QStringLiteral("course_info"))},
            {QStringLiteral("course_type_name"), base.value(QStringLiteral("course_type_name"))},
            {QStringLiteral("course_type_code"), base.value(QStringLiteral("course_type_code"))},
            {QStringLiteral("course_version"), QStringLiteral("1")},
            {QStringLiteral("pack_status"), 0},
            {QStringLiteral("status"), 0},
        };
        if (i % 4 != 0)
            row.insert(QStringLiteral("thumbnail_url"), base.value(QStringLiteral("thumbnail_url")));
        // Scores go from 2.5 to 5.0 in half steps: row 1 has 3.0, row 11 has 5.0. Rows 0 and 20
        // have neither score nor picture.
        if (i % 5 != 0)
            row.insert(QStringLiteral("star_level"), 2.5 + (i % 6) * 0.5);
        rows.append(row);
    }
    return rows;
}

// Picture addresses of the sample data name the development port; tests listen elsewhere.
QJsonObject servedFrom(const DevServer &server, QJsonObject row)
{
    const QString sample = QStringLiteral("http://127.0.0.1:18082/training/");
    const QString thumbnail = row.value(QStringLiteral("thumbnail_url")).toString();
    const QUrl base = server.baseUrl(kSearchService);
    // Only the sample prefix is swapped and the rest of the path kept, so the base must end in a
    // slash. A row without a picture doesn't match and gains no field; a base without a port,
    // which reads as -1, leaves the row as it was. The row is a copy, so the course data keeps its
    // own address.
    if (thumbnail.startsWith(sample) && base.port() > 0)
        row.insert(QStringLiteral("thumbnail_url"), base.toString() + thumbnail.mid(sample.size()));
    return row;
}

} // namespace

namespace Endpoints {

void installSearch(DevServer &server)
{
    // The course data may be made afresh (installCourse); each request asks for the current one.
    auto withFaults = [&server](const QString &path, DevServer::Handler handler) {
        // Path and handler are captured by value because the installer's locals are gone when a
        // request arrives. The wrapper is built and run within the same request, against the data
        // of that moment.
        return [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        };
    };
    server.route(kSearchService, "GET", kSearchPath, withFaults(kSearchPath, [&server](const DevRequest &request) {
                     const CourseDevData &data = CourseDevData::of(server);
                     const QString query = request.param(QStringLiteral("query"));
                     const qint64 after = request.param(QStringLiteral("last_item_id")).toLongLong();
                     qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
                     // Page sizes are capped at 100, so 500 gives 100; missing, zero or negative
                     // ones give 20.
                     count = count > 0 ? std::min<qint64>(count, 100) : 20;
                     QList<QJsonObject> catalogue;
                     const QString tenant = SamplePeople::tenantOf(request.userId);
                     for (const CourseDevData::Course &course : data.courses) {
                         if (SampleCourses::offeredIn(tenant, course.info.value(QStringLiteral("course_id")).toInteger()))
                             catalogue.append(course.info);
                     }
                     // Added after the tenant filter, so these rows are open to every tenant.
                     catalogue += searchOnlyCourses(data);
                     // The paging below skips by comparing ids, so the rows must be in ascending
                     // order and their ids distinct; unsorted, a page could end on a high id and
                     // hide lower ones from the next.
                     std::sort(catalogue.begin(), catalogue.end(), [](const QJsonObject &a, const QJsonObject &b) {
                         return a.value(QStringLiteral("item_id")).toInteger() < b.value(QStringLiteral("item_id")).toInteger();
                     });
                     QJsonArray rows;
                     for (const QJsonObject &row : std::as_const(catalogue)) {
                         // Counts only rows already accepted, so a page fills up with matches
                         // however many others lie between.
                         if (rows.size() >= count)
                             break;
                         // After 9004 the next row considered is 9006, and the named id needn't be
                         // in the results itself. The name match respects letter case, and an
                         // empty query matches every course.
                         if (row.value(QStringLiteral("item_id")).toInteger() <= after
                             || !row.value(QStringLiteral("course_name")).toString().contains(query))
                             continue;
                         rows.append(servedFrom(server, row));
                     }
                     return DevResponse::json(rows);
                 }));

    server.route(kSearchService, "GET", kHotWordPath, withFaults(kHotWordPath, [&server](const DevRequest &) {
                     CourseDevData &data = CourseDevData::of(server);
                     // Counted before the failure check, so a failing call uses up its turn: if
                     // the second call fails, the third answers with the third list. The fourth
                     // starts over, as (4 - 1) % 3 is 0.
                     const int call = ++data.hotWordCalls;
                     if (call == data.failHotWordCall)
                         return DevResponse::error(500, QStringLiteral("热词服务暂不可用"), 500);
                     return DevResponse::json(QJsonArray::fromStringList(kHotWordLists.at((call - 1) % kHotWordLists.size())));
                 }));
}

} // namespace Endpoints
