/*
 * Registers the training service's course routes on the dev server, and getBasicInfo under the
 * exam service, answering them from one CourseDevData object and the exam state. installCourse
 * replaces any earlier CourseDevData, reads the faults, then wraps the handlers by path, and the
 * handlers keep references to the data and the server, so both must outlive the routes. Course
 * rows go through courseFor, which lays the asking user's view over a copy of the shared course.
 * Favourites, read coursewares, reported statuses and evaluations are written by some handlers and
 * seen by later requests.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ExamDevState.h"
#include "endpoints/PackageStore.h"
#include "endpoints/QuestionSamples.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"
#include "world/SamplePeople.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace {

// The service that routes register under by default, and the one whose base address courseFor puts
// into thumbnails.
const QString kTraining = QStringLiteral("training");

// Parts that are not whole numbers are dropped without an error and duplicates stay, so "1, x,3"
// gives 1 and 3. An empty text gives an empty list.
QList<qint64> idList(const QString &joined)
{
    QList<qint64> ids;
    for (const QString &part : joined.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

// A missing course_id or one that is not a number becomes 0, so the handlers deal with it as a
// course lookup that finds nothing, not as an error of its own.
qint64 courseIdOf(const DevRequest &request)
{
    return request.param(QStringLiteral("course_id")).toLongLong();
}

// The same answer serves a course that does not exist and, in course/getInfo and chapter/list, one
// the user's tenant does not offer, so a client cannot tell the two apart.
DevResponse unknownCourse()
{
    return DevResponse::error(400, QStringLiteral("课程不存在"), 20001);
}

// Whether the user's tenant offers the course.
bool offeredTo(qint64 userId, qint64 courseId)
{
    return SampleCourses::offeredIn(SamplePeople::tenantOf(userId), courseId);
}

// A course offered everywhere passes without the tenant being looked up; otherwise the course's
// own course_id is checked against the tenant.
bool offeredTo(qint64 userId, const CourseDevData::Course &course)
{
    return course.offeredEverywhere || offeredTo(userId, course.info.value(QStringLiteral("course_id")).toInteger());
}

// The course as the user sees it: taught by a lecturer of their tenant, with their favourite
// flag and status.
QJsonObject courseFor(const CourseDevData &data, const CourseDevData::Course &course, qint64 userId)
{
    // A copy, so that the inserts below change this user's row and not the course that all users
    // share.
    QJsonObject info = course.info;
    const qint64 id = info.value(QStringLiteral("course_id")).toInteger();
    // Without a lecturer in the user's tenant, the lecturer fields the course was built with stay
    // as they are.
    if (const SamplePerson *lecturer = CourseDevData::lecturerOf(id, SamplePeople::tenantOf(userId))) {
        info.insert(QStringLiteral("lecturer_id"), lecturer->id);
        info.insert(QStringLiteral("lecturer_name"), lecturer->name);
    }
    // A user who never stored a favourite reads as an empty set here, and no entry is made for
    // them.
    info.insert(QStringLiteral("is_favor"), data.favourites.value(userId).contains(id));
    info.insert(QStringLiteral("status"), data.statusOf(course, userId));
    // Evaluated once the user's evaluation is among the course's.
    const QJsonArray evaluations = data.evaluations.value(id);
    // The match is on user_id, the field evaluation/content/addOrUpdate writes, so the flag turns
    // true with the next row built after the user's first evaluation.
    info.insert(QStringLiteral("evaluation_state"),
                std::any_of(evaluations.begin(), evaluations.end(), [userId](const QJsonValue &row) {
                    return row.toObject().value(QStringLiteral("user_id")).toInteger() == userId;
                }));
    // Pictures come from the serving server, whatever port it listens on.
    if (const auto *server = qobject_cast<const DevServer *>(data.parent())) {
        // The prefix ends in a slash, which is cut off together with it. The base address put in
        // its place therefore has to end in a slash too, or the host and the rest of the path
        // would run together.
        const QString sample = QStringLiteral("http://127.0.0.1:18082/training/");
        const QString thumbnail = info.value(QStringLiteral("thumbnail_url")).toString();
        // QUrl gives port -1 where the address names none. The thumbnail then keeps its sample
        // address, as does one that does not start with the sample prefix.
        const QUrl base = server->baseUrl(kTraining);
        if (thumbnail.startsWith(sample) && base.port() > 0)
            info.insert(QStringLiteral("thumbnail_url"), base.toString() + thumbnail.mid(sample.size()));
    }
    return info;
}

// The chapters with the user's read flags.
QJsonArray chaptersFor(const CourseDevData &data, const CourseDevData::Course &course, qint64 userId,
                       const DevServer &server)
{
    // Works on copies from the inside out: each node is changed and collected, then the chapter
    // gets the new node list. The course's own chapters carry no user's flags.
    QJsonArray chapters;
    for (const QJsonValue &value : course.chapters) {
        QJsonObject chapter = value.toObject();
        QJsonArray nodes;
        for (const QJsonValue &nodeValue : chapter.value(QStringLiteral("chapter_node_list")).toArray()) {
            QJsonObject node = CourseDevData::withServerAddresses(nodeValue.toObject(), server);
            // The flag is found by user and node_id, the same pair that chapter/node/read records.
            node.insert(QStringLiteral("has_read"), data.hasRead(userId, node.value(QStringLiteral("node_id")).toString()));
            nodes.append(node);
        }
        chapter.insert(QStringLiteral("chapter_node_list"), nodes);
        chapters.append(chapter);
    }
    return chapters;
}

// Whether the user has read every courseware of the course.
bool allRead(const CourseDevData &data, const CourseDevData::Course &course, qint64 userId)
{
    // Stops at the first unread courseware. A course without any courseware counts as fully read,
    // so chapter/list gives it a read_state of 2 from the start.
    for (const QJsonValue &value : course.chapters) {
        for (const QJsonValue &node : value.toObject().value(QStringLiteral("chapter_node_list")).toArray()) {
            if (!data.hasRead(userId, node.toObject().value(QStringLiteral("node_id")).toString()))
                return false;
        }
    }
    return true;
}

// Rows after the one whose `key` is `after` (0: from the start), at most `count`.
QJsonArray pageAfter(const QList<QJsonObject> &rows, const QString &key, qint64 after, qint64 count)
{
    // The rows have to come in rising order of `key` for paging to reach them all. The cursor is
    // compared, not searched for, so its row may have left the list: with keys 3, 5 and 8, both 5
    // and 6 as `after` give 8.
    QJsonArray page;
    for (const QJsonObject &row : rows) {
        if (page.size() >= count)
            break;
        if (after == 0 || row.value(key).toInteger() > after)
            page.append(row);
    }
    return page;
}

qint64 pageCountOf(const DevRequest &request, qint64 fallback)
{
    // A count that is missing, zero, negative or not a number falls back to `fallback`, and a
    // large one is cut to 100: 250 gives 100, -1 gives the fallback.
    const qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    return count > 0 ? std::min<qint64>(count, 100) : fallback;
}

} // namespace

namespace Endpoints {

// The training service's course endpoints, with faults on demand per path.
void installCourse(DevServer &server)
{
    // Makes installing again start from fresh data. It has to come before the object is asked for
    // below, or the handlers would hold a reference to a deleted one. On the first install the
    // search finds null, and deleting null does nothing.
    delete server.findChild<CourseDevData *>(QStringLiteral("CourseDevData"), Qt::FindDirectChildrenOnly);
    CourseDevData &data = CourseDevData::of(server);
    // The environment is read once per install, ahead of the routes that are wrapped with these
    // faults.
    data.readFaults(qEnvironmentVariable("LUMORA_DEV_FAULTS"));

    // Registers a handler under its path with that path's faults around it. The handlers given to
    // it outlive this function; their by-reference captures of `data` and `server` bind to the
    // objects themselves, not to local names, so they stay valid as long as those objects live.
    auto route = [&server, &data](const QByteArray &method, const QString &path, DevServer::Handler handler,
                                  const QString &service = kTraining) {
        server.route(service, method, path, data.withFaults(path, std::move(handler)));
    };

    // The practices' pictures, open to anyone as pictures on a content server are.
    QStringList practicePictures = data.practicePictureNames();
    // Practices may share a picture, and without this the same path would be registered once for
    // each use.
    practicePictures.removeDuplicates();
    // These go straight to the server and not through `route`, so no faults are laid over the
    // pictures.
    for (const QString &name : std::as_const(practicePictures)) {
        // The handler may be copied, and a plain byte array captured by value could not be changed
        // inside it. The shared pointer gives all copies one buffer, which the first request fills
        // and later ones reuse.
        auto bytes = std::make_shared<QByteArray>();
        server.route(
            kTraining, "GET", QStringLiteral("files/") + name,
            [bytes, name](const DevRequest &) {
                if (bytes->isEmpty()) {
                    QImage image(160, 120, QImage::Format_RGB32);
                    // The hue depends on the length of the name alone: 8 characters give 296, 12
                    // give 444 % 360 = 84. Names of equal length therefore get the same colour.
                    image.fill(QColor::fromHsv(int(name.size() * 37 % 360), 120, 200));
                    *bytes = Endpoints::pngBytes(image);
                }
                return DevResponse::text(*bytes, 200, "image/png");
            },
            false);
    }

    route("GET", QStringLiteral("course/list"), [&data](const DevRequest &request) {
        // Kept as text because null and empty differ: a null status filters nothing, while an
        // empty one that is not null gives an empty list below and so matches no course.
        const QString statusParam = request.param(QStringLiteral("status"));
        const QList<qint64> statuses = idList(statusParam);
        const QString type = request.param(QStringLiteral("course_type_code"));
        // Only the page's courses are made into rows: a page of a long list costs a page, not
        // the list. The list is kept in the order of its item_ids (a course's place in it), so
        // the first course past the cursor is found by halving, not by passing over the rows
        // before it, which would make paging to the end cost the square of the rows.
        const qint64 after = request.param(QStringLiteral("last_item_id")).toLongLong();
        const qint64 count = pageCountOf(request, 20);
        auto from = data.courses.cbegin();
        // Cursor 0 means the first page and starts at the head of the list.
        if (after != 0) {
            // Needs the list sorted by item_id. With item_ids 10, 20 and 30, a cursor of 20 lands
            // on 30, and so does 25, so the cursor need not be an existing row.
            from = std::partition_point(data.courses.cbegin(), data.courses.cend(), [after](const CourseDevData::Course &course) {
                return course.info.value(QStringLiteral("item_id")).toInteger() <= after;
            });
        }
        QJsonArray page;
        for (auto it = from; it != data.courses.cend(); ++it) {
            const CourseDevData::Course &course = *it;
            // Counts the rows that passed the filters, not the courses looked at, so a page is
            // short only when the list has run out.
            if (page.size() >= count)
                break;
            // Tested before courseFor, which is the dearer step as it goes through the course's
            // evaluations.
            if (!offeredTo(request.userId, course))
                continue;
            if (after != 0 && course.info.value(QStringLiteral("item_id")).toInteger() <= after)
                continue;
            const QJsonObject info = courseFor(data, course, request.userId);
            // The status depends on the user and is set by courseFor, so the row has to be built
            // before it can be filtered.
            if (!statusParam.isNull() && !statuses.contains(info.value(QStringLiteral("status")).toInteger()))
                continue;
            if (!type.isEmpty() && info.value(QStringLiteral("course_type_code")).toString() != type)
                continue;
            page.append(info);
        }
        return DevResponse::json(page);
    });

    // Archived courses are included, unlike in course/list, so a favourite does not vanish from
    // here when its course is archived. The cursor works across both lists as long as the item_ids
    // keep rising from the active courses into the archived ones.
    route("GET", QStringLiteral("course/listFavorite"), [&data](const DevRequest &request) {
        QList<QJsonObject> rows;
        for (const CourseDevData::Course &course : data.courses + data.archivedCourses) {
            if (!offeredTo(request.userId, course))
                continue;
            const QJsonObject info = courseFor(data, course, request.userId);
            if (info.value(QStringLiteral("is_favor")).toBool())
                rows.append(info);
        }
        return DevResponse::json(pageAfter(rows, QStringLiteral("item_id"),
                                           request.param(QStringLiteral("last_item_id")).toLongLong(),
                                           pageCountOf(request, 20)));
    });

    // Pages by page number, not by cursor. Status 2 is what counts as learned, and archived
    // courses are included.
    route("GET", QStringLiteral("course/listLearned"), [&data](const DevRequest &request) {
        QJsonArray learned;
        for (const CourseDevData::Course &course : data.courses + data.archivedCourses) {
            if (offeredTo(request.userId, course) && data.statusOf(course, request.userId) == 2)
                learned.append(courseFor(data, course, request.userId));
        }
        const qint64 count = pageCountOf(request, 20);
        // Pages count from 1, and a missing, zero or negative page reads as the first.
        const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
        QJsonArray rows;
        // With 45 learned courses and a count of 20, page 3 starts at index 40 and gives 5 rows.
        // Page 4 starts at 60, past the end, and gives an empty list.
        for (qint64 i = (page - 1) * count; i < learned.size() && rows.size() < count; ++i)
            rows.append(learned.at(i));
        return DevResponse::json(rows);
    });

    // The null test has to stay ahead of offeredTo, which takes the course by reference.
    route("GET", QStringLiteral("course/getInfo"), [&data](const DevRequest &request) {
        const CourseDevData::Course *course = data.course(courseIdOf(request));
        return course && offeredTo(request.userId, *course) ? DevResponse::json(courseFor(data, *course, request.userId))
                                                            : unknownCourse();
    });

    route("GET", QStringLiteral("chapter/list"), [&data, &server](const DevRequest &request) {
        const CourseDevData::Course *course = data.course(courseIdOf(request));
        if (!course || !offeredTo(request.userId, *course))
            return unknownCourse();
        QJsonObject answer{
            {QStringLiteral("chapter_data"), chaptersFor(data, *course, request.userId, server)},
            // As the learning tasks say it: not started, under way, every courseware read.
            {QStringLiteral("read_state"), allRead(data, *course, request.userId) ? 2
                                           : data.readCount(*course, request.userId) > 0 ? 1 : 0},
            {QStringLiteral("challenge_list"), data.asSeenBy(*course, request.userId).challenges},
        };
        // The key is left out altogether for a course without a pass way, so a client has to test
        // for its presence.
        if (!course->passWay.isEmpty())
            answer.insert(QStringLiteral("pass_way"), data.passWayFor(*course, request.userId));
        return DevResponse::json(answer);
    });

    // A GET that changes state: it marks the courseware as read for the user and then answers with
    // the progress that results.
    route("GET", QStringLiteral("chapter/node/read"), [&data](const DevRequest &request) {
        const QString nodeId = request.param(QStringLiteral("node_id"));
        qint64 owner = 0;
        // The order of the two tests matters: node() fills `owner`, which the second one compares.
        // A courseware that belongs to another course gets the same answer as an unknown one.
        if (data.node(nodeId, &owner).isEmpty() || owner != courseIdOf(request))
            return DevResponse::error(400, QStringLiteral("课件不存在"), 20002);
        // Kept as a set per user, so reading the same courseware again changes nothing. It has to
        // happen before allRead below, or the last courseware would never complete the course in
        // its own answer.
        data.readNodes[request.userId].insert(nodeId);
        // Dereferenced without a test, which relies on the owner reported by node() being a course
        // that course() can find.
        const CourseDevData::Course &course = *data.course(owner);
        const bool done = allRead(data, course, request.userId);
        // Reading the last courseware passes a pass way of learning (or none); a pass way of
        // another kind is only unlocked, and waits to be taken on.
        const qint64 passType = course.passWay.value(QStringLiteral("pass_type")).toInteger();
        // A pass way without a pass_type reads as 0 and so falls among the other kinds.
        const bool unlockOnly = !course.passWay.isEmpty() && passType != 1 && passType != -1;
        // With coursewares left the state is 1. After the last one, pass_type 1, pass_type -1 or
        // no pass way gives 2, while a pass_type of 3, for example, gives 0.
        const int passState = done ? (unlockOnly ? 0 : 2) : 1;
        // Here read_state is 2 or 0. The value 1 for a course under way comes from chapter/list.
        return DevResponse::json(QJsonObject{{QStringLiteral("to_begin"), 0},
                                             {QStringLiteral("to_expire"), 0},
                                             {QStringLiteral("pass_state"), passState},
                                             {QStringLiteral("read_state"), done ? 2 : 0}});
    });

    // Looks the courseware up by node_id alone and sets no read flag; chapter/node/read does that.
    route("GET", QStringLiteral("chapter/node/getNodeResource"), [&data, &server](const DevRequest &request) {
        const QJsonObject node = data.node(request.param(QStringLiteral("node_id")));
        return node.isEmpty() ? DevResponse::error(400, QStringLiteral("课件不存在"), 20002)
                              : DevResponse::json(CourseDevData::withServerAddresses(node, server));
    });

    route("GET", QStringLiteral("course/download/list"), [&data, &server](const DevRequest &request) {
        const CourseDevData::Course *course = data.course(courseIdOf(request));
        if (!course)
            return unknownCourse();
        QJsonArray chapters;
        // The chapter's own node list serves just for the ids. Each node is replaced by its full
        // record from node(), since a download has to bring the content along.
        for (const QJsonValue &value : course->chapters) {
            QJsonObject chapter = value.toObject();
            QJsonArray nodes;
            for (const QJsonValue &node : chapter.value(QStringLiteral("chapter_node_list")).toArray()) {
                QJsonObject full = CourseDevData::withServerAddresses(
                    data.node(node.toObject().value(QStringLiteral("node_id")).toString()), server);
                // The coursewares' files come from this server's own port, like the package.
                const QString fileUrl = full.value(QStringLiteral("courseware_url")).toString();
                // Keeps just the file name, so a sample address ending in files/a.mp4 becomes the
                // package store's address of a.mp4. Addresses with another prefix stay as they
                // are.
                if (fileUrl.startsWith(QLatin1String("http://127.0.0.1:18082/training/files/")))
                    full.insert(QStringLiteral("courseware_url"), PackageStore::of(server).urlOf(QUrl(fileUrl).fileName()));
                nodes.append(full);
            }
            // Course 112's first exercise lists pictures without an address or a name, which
            // a client must skip.
            if (courseIdOf(request) == 112 && chapters.isEmpty() && !nodes.isEmpty()) {
                QJsonObject first = nodes.at(0).toObject();
                const PackageStore &files = PackageStore::of(server);
                // The first picture lacks its address and the second its name. The third is
                // complete, so a client that skips the other two still has one to fetch.
                const QJsonArray imgs{QJsonObject{{QStringLiteral("file_name"), QStringLiteral("无地址.png")}},
                                      QJsonObject{{QStringLiteral("file_url"), files.urlOf(QStringLiteral("noname.png"))}},
                                      QJsonObject{{QStringLiteral("file_url"), files.urlOf(QStringLiteral("q112.png"))},
                                                  {QStringLiteral("file_name"), QStringLiteral("q112.png")}}};
                // Takes the place of any exercise_data the node had. As `first` is a copy, it has
                // to be put back into `nodes` afterwards.
                first.insert(QStringLiteral("exercise_data"),
                             QJsonArray{QJsonObject{{QStringLiteral("exercise_list"),
                                                     QJsonArray{QJsonObject{{QStringLiteral("imgs"), imgs}}}}}});
                nodes.replace(0, first);
            }
            chapter.insert(QStringLiteral("chapter_node_list"), nodes);
            chapters.append(chapter);
        }
        // Built for the asking user like the other course rows, so the download carries their
        // lecturer, favourite flag and status.
        QJsonObject info = courseFor(data, *course, request.userId);
        // The package is fetched from this server's own port.
        const QString packUrl = info.value(QStringLiteral("pack_url")).toString();
        // The same exchange as for the coursewares: file name kept, address taken from the package
        // store.
        if (packUrl.startsWith(QLatin1String("http://127.0.0.1:18082/training/files/")))
            info.insert(QStringLiteral("pack_url"), PackageStore::of(server).urlOf(QUrl(packUrl).fileName()));
        return DevResponse::json(QJsonObject{{QStringLiteral("course_info"), info},
                                             {QStringLiteral("course_data"), chapters}});
    });

    // The user of the second tenant has no course in their schedule.
    route("GET", QStringLiteral("course/getTrainingCourse"), [&data](const DevRequest &request) {
        QJsonArray rows;
        if (request.userId == 20001)
            return DevResponse::json(rows);
        // The first five courses of the list, or fewer if it is shorter, make up the schedule, cut
        // down to id and name.
        for (int i = 0; i < 5 && i < data.courses.size(); ++i) {
            const QJsonObject &info = data.courses.at(i).info;
            rows.append(QJsonObject{{QStringLiteral("course_id"), info.value(QStringLiteral("course_id"))},
                                    {QStringLiteral("course_name"), info.value(QStringLiteral("course_name"))}});
        }
        return DevResponse::json(rows);
    });

    // Takes a single id, while course/deleteFavorite takes a list: "101,102" is not a number here,
    // reads as 0 and is looked up as course 0. Adding a favourite twice changes nothing.
    route("GET", QStringLiteral("course/insertFavorite"), [&data](const DevRequest &request) {
        if (!data.course(courseIdOf(request)))
            return unknownCourse();
        data.favourites[request.userId].insert(courseIdOf(request));
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    });

    route("GET", QStringLiteral("course/deleteFavorite"), [&data](const DevRequest &request) {
        // Ids that are unknown or not among the favourites are passed over, and the answer is
        // success either way.
        for (const qint64 id : idList(request.param(QStringLiteral("course_id"))))
            data.favourites[request.userId].remove(id);
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    });

    route("GET", QStringLiteral("evaluation/template/get"), [&data](const DevRequest &request) {
        const qint64 id = courseIdOf(request);
        const CourseDevData::Course *course = data.course(id);
        if (!course)
            return unknownCourse();
        // Both stay empty for a user who has not evaluated the course, and the form then comes
        // back blank.
        QString saved;
        QJsonObject scores;
        // The loop does not stop at a match, so if several rows carry the user's id, the last one
        // wins.
        for (const QJsonValue &row : data.evaluations.value(id)) {
            if (row.toObject().value(QStringLiteral("user_id")).toInteger() == request.userId) {
                saved = row.toObject().value(QStringLiteral("evaluation_content")).toString();
                scores = row.toObject().value(QStringLiteral("user_scores")).toObject();
            }
        }
        QJsonArray items;
        const QStringList names{QStringLiteral("内容质量"), QStringLiteral("讲师水平"), QStringLiteral("实用程度")};
        for (int k = 0; k < names.size(); ++k)
        {
            // The content_ids are 70, 71 and 72. addOrUpdate stores the stars under the content_id
            // as text, so renumbering the items would cut saved stars off from them.
            QJsonObject item{{QStringLiteral("content_id"), 70 + k},
                             {QStringLiteral("content_name"), names.at(k)},
                             {QStringLiteral("score"), 5}};
            // An item the learner rated before comes back with their stars.
            const QString key = QString::number(70 + k);
            if (scores.contains(key))
                item.insert(QStringLiteral("user_score"), scores.value(key));
            items.append(item);
        }
        // The lecturer's name is taken through courseFor so that it is the one of the user's own
        // tenant, as in the course lists.
        return DevResponse::json(QJsonObject{
            {QStringLiteral("evaluation_template_id"), 7},
            {QStringLiteral("evaluation_tmeplate_name"), QStringLiteral("课程评估")},
            {QStringLiteral("evaluation_content"), saved},
            {QStringLiteral("course_id"), id},
            {QStringLiteral("course_name"), course->info.value(QStringLiteral("course_name"))},
            {QStringLiteral("lecture_name"), courseFor(data, *course, request.userId).value(QStringLiteral("lecturer_name"))},
            {QStringLiteral("evaluations_detail"),
             QJsonArray{QJsonObject{{QStringLiteral("dimension_id"), 1},
                                    {QStringLiteral("dimension_name"), QStringLiteral("课程评价")},
                                    {QStringLiteral("dimension_content"), items}}}},
        });
    });

    // The cursor is the item_time of the last row the client has, compared for equality and not by
    // order. The rows therefore have to keep the order they are stored in, newest first as
    // addOrUpdate adds them.
    route("GET", QStringLiteral("evaluation/content/list"), [&data](const DevRequest &request) {
        const QString after = request.param(QStringLiteral("last_item_time"));
        const qint64 count = pageCountOf(request, 20);
        QJsonArray rows;
        // Without a cursor, rows are taken from the first one on.
        bool passed = after.isEmpty();
        for (const QJsonValue &row : data.evaluations.value(courseIdOf(request))) {
            if (rows.size() >= count)
                break;
            // The evaluations of the asking user's own company.
            if (!SamplePeople::sameTenant(request.userId, row.toObject().value(QStringLiteral("user_id")).toInteger()))
                continue;
            // The row that matches the cursor just switches `passed` on and is not sent again. A
            // cursor that matches no row of the user's tenant gives an empty page.
            if (passed)
                rows.append(row);
            else if (row.toObject().value(QStringLiteral("item_time")).toString() == after)
                passed = true;
        }
        return DevResponse::json(rows);
    });

    route("POST", QStringLiteral("evaluation/content/addOrUpdate"), [&data, &server](const DevRequest &request) {
        // Expected as a number in the body; as text it reads as 0. course/updateStatus expects
        // text instead.
        const qint64 id = request.json.value(QStringLiteral("course_id")).toInteger();
        const CourseDevData::Course *course = data.course(id);
        if (!course || !request.json.value(QStringLiteral("evaluation_detail")).isArray())
            return DevResponse::error(400, QStringLiteral("参数错误"), 400);
        double stars = 0;
        QJsonObject scores;
        const QJsonArray details = request.json.value(QStringLiteral("evaluation_detail")).toArray();
        for (const QJsonValue &detail : details) {
            // Summed for the average and also kept by content_id, which is how
            // evaluation/template/get finds each item's stars again.
            stars += detail.toObject().value(QStringLiteral("user_score")).toDouble();
            scores.insert(QString::number(detail.toObject().value(QStringLiteral("content_id")).toInteger()),
                          detail.toObject().value(QStringLiteral("user_score")));
        }
        // A reference into the shared data, so the changes below take effect at once. Asking for a
        // course without evaluations creates its empty list.
        QJsonArray &rows = data.evaluations[id];
        bool evaluatedBefore = false;
        // Runs backwards because a removal shifts the later rows, which have been visited by then.
        // With the earlier rows gone, the new one below is the user's only evaluation of the
        // course.
        for (qsizetype k = rows.size() - 1; k >= 0; --k) {
            if (rows.at(k).toObject().value(QStringLiteral("user_id")).toInteger() == request.userId) {
                rows.removeAt(k);
                evaluatedBefore = true;
            }
        }
        // The first evaluation earns the reward the answer names; a changed one earns nothing.
        if (!evaluatedBefore)
            Endpoints::creditReward(server, request.userId,
                                    QStringLiteral("评价课程 ") + course->info.value(QStringLiteral("course_name")).toString(),
                                    QStringLiteral("评价"), data.evaluationRewards.value(QStringLiteral("reward_empiric")).toInteger(),
                                    data.evaluationRewards.value(QStringLiteral("reward_coin")).toInteger());
        // May be null for an unknown user; the name and department are then sent as JSON null.
        const DevUser *user = server.state().userById(request.userId);
        // Dated when it was sent; the cursor the list pages by ends in the user's id.
        const QDateTime sent = SampleCalendar::now();
        // Goes to the front to keep the list newest first. The user's id in item_time keeps the
        // cursors of two people who sent at the same moment apart. The stars are averaged and
        // rounded, so 5, 4 and 4 give 13 / 3 and thus 4; without details the level is 0, which
        // avoids a division by zero.
        rows.prepend(QJsonObject{
            {QStringLiteral("item_time"), SampleCalendar::text(sent) + QString::number(request.userId)},
            {QStringLiteral("evaluation_content"), request.json.value(QStringLiteral("evaluation_content"))},
            {QStringLiteral("star_level"), details.isEmpty() ? 0 : qRound(stars / details.size())},
            {QStringLiteral("user_scores"), scores},
            {QStringLiteral("publish_time"), SampleCalendar::text(sent, QStringLiteral("yyyy/MM/dd HH:mm:ss"))},
            {QStringLiteral("user_id"), request.userId},
            {QStringLiteral("user_name"), user ? user->profile.value(QStringLiteral("person_name")) : QJsonValue()},
            {QStringLiteral("user_dept"), user ? user->profile.value(QStringLiteral("dept_name")) : QJsonValue()},
            {QStringLiteral("course_name"), course->info.value(QStringLiteral("course_name"))},
            {QStringLiteral("course_id"), id},
        });
        // A first and a changed evaluation get the same answer, so it does not show whether
        // anything was credited.
        return DevResponse::json(data.evaluationRewards);
    });

    // Course 103 has no ranking; 115 ranks the asking user fifth and 116 leaves them out,
    // both with a score of more than five characters. A course exam the user submitted puts
    // their best result in its place (115's moves only once it beats the sample's).
    route("GET", QStringLiteral("exam/getRank"), [&server](const DevRequest &request) {
        // A missing or unreadable size becomes 1 and 80 becomes 50, so `size` is at least 1 for
        // the trimming at the end.
        const qint64 size = std::clamp<qint64>(request.param(QStringLiteral("result_size")).toLongLong(), 1, 50);
        const qint64 courseId = courseIdOf(request);
        QJsonArray rows;
        if (courseId == 103)
            return DevResponse::json(rows);
        const ExamDevState &exams = ExamDevState::of(server);
        const DevUser *user = server.state().userById(request.userId);
        const SamplePerson *me = SamplePeople::byId(request.userId);
        const qint64 myStaffId = me ? me->staffId : 0;
        const double best = exams.courseBestOf(request.userId, courseId);
        const bool ranked = courseId == 115 || courseId == 116;
        // Colleagues of the asking user's tenant, each course its own; never the user.
        QList<const SamplePerson *> takers = SamplePeople::colleaguesOf(request.userId);
        // People with a negative place do not take part in the ranking.
        takers.removeIf([](const SamplePerson *person) { return person->place < 0; });
        for (qint64 k = 0; k < size && k < takers.size(); ++k) {
            // Each course starts at another colleague and goes round: with 10 takers, course 116
            // starts at 348 % 10 = 8, then takes 9, 0, 1. As k stays below the number of takers,
            // nobody appears twice, and with no takers the modulo is not reached.
            const SamplePerson &taker = *takers.at(int((k + courseId * 3) % takers.size()));
            // Scores fall by 2.25 a row: 98.5, 96.25, 94, and so on.
            QJsonObject row{{QStringLiteral("staff_id"), taker.staffId},
                            {QStringLiteral("staff_name"), taker.name},
                            {QStringLiteral("time_spend"), QStringLiteral("%1分钟").arg(20 + k)},
                            {QStringLiteral("score"), 98.5 - k * 2.25}};
            if (ranked && k == 3)
                row.insert(QStringLiteral("score"), 85.333333);
            // Index 4 is the fifth place. It is reached only with a size of at least 5 and at
            // least five takers. The row keeps the time_spend it was built with.
            if (courseId == 115 && k == 4) {
                row.insert(QStringLiteral("staff_id"), myStaffId);
                row.insert(QStringLiteral("staff_name"), user ? user->profile.value(QStringLiteral("person_name")) : QJsonValue());
                row.insert(QStringLiteral("score"), best);
            }
            rows.append(row);
        }
        const QJsonArray own = exams.courseResults.value(ExamDevState::keyOf(request.userId, courseId));
        double sampleBest = 0;
        // Worked out from the samples alone, as `best` may also come from a submitted exam.
        // Without sample results it stays 0.
        for (const QJsonValue &result : CourseDevData::sampleExamResults(request.userId, courseId))
            sampleBest = std::max(sampleBest, result.toObject().value(QStringLiteral("score")).toDouble());
        if (!own.isEmpty() && (courseId != 115 || best > sampleBest)) {
            // Takes out the row the user may already have, as in course 115, so that they are not
            // ranked twice. It runs backwards so that removals do not upset the indexes still to
            // come.
            for (qsizetype k = rows.size() - 1; k >= 0; --k) {
                if (rows.at(k).toObject().value(QStringLiteral("staff_id")).toInteger() == myStaffId)
                    rows.removeAt(k);
            }
            QString spent;
            for (const QJsonValue &result : own) {
                // The time shown belongs to the first submitted result that reaches the best
                // score. If none does, the time stays empty.
                if (result.toObject().value(QStringLiteral("score")).toDouble() >= best) {
                    spent = result.toObject().value(QStringLiteral("time_spend")).toString();
                    break;
                }
            }
            qsizetype at = 0;
            // Stops at the first row below the user's score. Equal scores stay ahead of them:
            // against 98.5, 96.25 and 94, a best of 95 goes in third.
            while (at < rows.size() && rows.at(at).toObject().value(QStringLiteral("score")).toDouble() >= best)
                ++at;
            rows.insert(at, QJsonObject{{QStringLiteral("staff_id"), myStaffId},
                                        {QStringLiteral("staff_name"), user ? user->profile.value(QStringLiteral("person_name")) : QJsonValue()},
                                        {QStringLiteral("time_spend"), spent},
                                        {QStringLiteral("score"), best}});
            // The insert can make the list one row too long. Trimming from the end may remove the
            // user's own row: with five rows, a size of 5 and a score below all of them, they do
            // not appear.
            while (rows.size() > size)
                rows.removeLast();
        }
        return DevResponse::json(rows);
    });

    // The user's own results, newest first, then the samples'.
    route("GET", QStringLiteral("exam/getHistoryGrade"), [&server](const DevRequest &request) {
        const QJsonArray all = ExamDevState::of(server).courseResultsOf(request.userId, courseIdOf(request));
        // An offset, not a page number: row_num 10 with a size of 5 gives rows 10 to 14. A
        // negative one counts as 0, and one past the end gives an empty list.
        const qint64 from = std::max<qint64>(0, request.param(QStringLiteral("row_num")).toLongLong());
        const qint64 size = std::clamp<qint64>(request.param(QStringLiteral("result_size")).toLongLong(), 1, 50);
        QJsonArray rows;
        for (qint64 k = from; k < all.size() && rows.size() < size; ++k)
            rows.append(all.at(k));
        return DevResponse::json(rows);
    });

    route("GET", QStringLiteral("course/getCourseReward"), [&data](const DevRequest &request) {
        if (!data.course(courseIdOf(request)))
            return unknownCourse();
        // The asked-for reward_type is sent back as a number, 0 if it is missing or not one. This
        // handler credits nothing itself.
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                             {QStringLiteral("reward_type"), request.param(QStringLiteral("reward_type")).toInt()},
                                             {QStringLiteral("reward_coin"), 10}});
    });

    route("GET", QStringLiteral("course/count"), [&data](const DevRequest &request) {
        const QList<qint64> statuses = idList(request.param(QStringLiteral("status")));
        qint64 count = 0;
        // Archived courses are not counted. Without a status the list is empty and the count is 0,
        // whereas course/list takes a null status as no filter.
        for (const CourseDevData::Course &course : data.courses)
            count += offeredTo(request.userId, course) && statuses.contains(data.statusOf(course, request.userId)) ? 1 : 0;
        return DevResponse::json(QJsonObject{{QStringLiteral("count"), count}});
    });

    // A fixed list; course/list compares its course_type_code filter with codes of this kind.
    route("GET", QStringLiteral("course/listCourseType"), [](const DevRequest &) {
        return DevResponse::json(QJsonArray{
            QJsonObject{{QStringLiteral("course_type_code"), QStringLiteral("GL")}, {QStringLiteral("course_type_name"), QStringLiteral("管理")}},
            QJsonObject{{QStringLiteral("course_type_code"), QStringLiteral("TY")}, {QStringLiteral("course_type_name"), QStringLiteral("通用")}},
        });
    });

    route("POST", QStringLiteral("course/updateStatus"), [&data](const DevRequest &request) {
        // The id is read as text, so a JSON number gives an empty string, then 0, and is looked up
        // as course 0.
        CourseDevData::Course *course = data.course(request.json.value(QStringLiteral("course_id")).toString().toLongLong());
        if (!course)
            return unknownCourse();
        // Stored per user and course, so one user's report leaves the others' alone and a later
        // report replaces an earlier one. The status is expected as a JSON number; text reads as
        // 0.
        data.reportedStatuses[request.userId].insert(course->info.value(QStringLiteral("course_id")).toInteger(),
                                                     request.json.value(QStringLiteral("status")).toInteger());
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    });

    // The client asks for it from the root of the host, not below the service. The counts are
    // the course exam paper's; a course without an exam answers an empty record. "status"
    // says the user has passed it.
    route("GET", QStringLiteral("getBasicInfo"), [&data, &server](const DevRequest &request) {
        if (!data.course(courseIdOf(request)))
            return unknownCourse();
        if (!SampleCourses::hasExam(courseIdOf(request)))
            return DevResponse::json(QJsonObject{});
        // One value for both the grade shown and the test for "status", so the two cannot drift
        // apart. A best score of exactly 60 passes.
        const double passGrade = 60;
        QJsonObject info{{QStringLiteral("exam_title"), QStringLiteral("结业考试")},
                         {QStringLiteral("time_limit"), QStringLiteral("60分钟")},
                         {QStringLiteral("is_showduetime"), true},
                         {QStringLiteral("is_showscore"), true},
                         {QStringLiteral("pass_grade"), passGrade},
                         {QStringLiteral("status"),
                          ExamDevState::of(server).courseBestOf(request.userId, courseIdOf(request)) >= passGrade}};
        const QJsonObject counts = QuestionSamples::countsOf(QuestionSamples::coursePaper(courseIdOf(request)));
        // The counts go straight into the record beside the other fields, so a count with the name
        // of a field above would overwrite it.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            info.insert(it.key(), it.value());
        return DevResponse::json(info);
    }, QStringLiteral("exam"));
}

} // namespace Endpoints
