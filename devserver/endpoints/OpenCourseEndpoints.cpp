/*
 * Serves the open-course (electives) endpoints of the training service: front page, catalogue,
 * search, shelf list, history, favourites, praise, detail, the unread count and the chapter
 * documents. Installing puts a fresh OpenCourseDevData in the server's stores first, since the
 * routes set up afterwards read it. Most handlers fetch that store, pick courses, turn each into a
 * row, add the list's own fields and cut a page. Favourites, praises and history are kept per user
 * in the store, while the guess-you-like cursor is one for everybody.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/OpenCourseDevData.h"
#include "endpoints/PackageStore.h"
#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// What a catalogue search looks in.
const QStringList kSearched{QStringLiteral("course_name"), QStringLiteral("lecturer_name"), QStringLiteral("course_info")};

// The base address given to the store, the default service of the routes and the service of the
// document routes all come from this one name, so the addresses in the data and the routes that
// answer them stay together.
const QString kOpenCourseTraining = QStringLiteral("training");

// Rows a client may ask for at once: page_count=50 gives 50, page_count=500 is cut to 100, and a
// missing, zero, negative or unreadable value gives 20.
qint64 openCoursePageCount(const DevRequest &request)
{
    const qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    return count > 0 ? std::min<qint64>(count, 100) : 20;
}

// Rows `from` on, at most a page.
QJsonArray pageFrom(const QList<QJsonObject> &rows, qsizetype from, qint64 count)
{
    // A negative start counts as 0 and a start past the end gives an empty array, so callers need
    // not check the range. With 45 rows, a start of 40 and a count of 20, the last 5 rows come
    // back.
    QJsonArray page;
    for (qsizetype i = std::max<qsizetype>(0, from); i < rows.size() && page.size() < count; ++i)
        page.append(rows.at(i));
    return page;
}

// The rows after the one whose `key` is exactly `after`; all of them without `after`; none
// but an error when no row has it, so that a cursor changed on the way is noticed.
DevResponse pageAfterText(const QList<QJsonObject> &rows, const QString &key, const DevRequest &request)
{
    const QString cursor = QStringLiteral("last_item_time");
    qsizetype from = 0;
    // Presence decides here, not content: a last_item_time sent empty is still looked up, and is
    // refused unless some row's text is empty too.
    if (request.query.hasQueryItem(cursor)) {
        const QString after = request.param(cursor);
        // -1 stands for "not found" until a row matches. The loop does not stop at a match, so
        // when several rows carry the same text the page starts after the last of them: for times
        // A, B, B, C and the cursor B it starts at index 3, with C.
        from = -1;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i).value(key).toString() == after)
                from = i + 1;
        if (from < 0)
            return DevResponse::error(400, QStringLiteral("参数错误"), 400);
    }
    return DevResponse::json(pageFrom(rows, from, openCoursePageCount(request)));
}

// The course id of a request; 0 when it names none.
qint64 openCourseIdOf(const DevRequest &request)
{
    return request.param(QStringLiteral("course_id")).toLongLong();
}

// The answer to a course id the store does not hold. Its code 20001 sets it apart from the 400 of
// a withdrawn course or a bad cursor.
DevResponse unknownOpenCourse()
{
    return DevResponse::error(400, QStringLiteral("课程不存在"), 20001);
}

// Rows in the order of `ids`. An id without a course is passed over, so the array can be shorter
// than the list of ids.
QJsonArray shortCourses(const OpenCourseDevData &data, const QList<qint64> &ids)
{
    QJsonArray rows;
    for (qint64 id : ids)
        if (const auto *course = data.course(id))
            rows.append(data.row(*course));
    return rows;
}

} // namespace

namespace Endpoints {

// Each call builds a new store, so what users did in an earlier one is not carried over. The
// handlers hold a reference to the server, which therefore has to outlive them.
void installOpenCourse(DevServer &server)
{
    const QString base = server.baseUrl(kOpenCourseTraining).toString();
    ServerStores<OpenCourseDevData>::set(
        server, std::make_shared<OpenCourseDevData>(base, CourseDevData::of(server), SampleCalendar::now()));
    // The handlers look the store up at each request instead of keeping it from now, and hold the
    // shared pointer in `store` while they work with it.
    const auto data = [&server] { return OpenCourseDevData::of(server); };
    // This has to follow the set above: the nodes come from the store just made, and they join the
    // loose nodes of the course data.
    CourseDevData::of(server).looseNodes.insert(data()->ownNodes);

    // The course endpoints' faults apply by path (and by course, "openCourse/getAllInfo@601").
    auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler,
                           const QString &service = kOpenCourseTraining) {
        // The handler and the path are copied into the stored function, because `route` and its
        // arguments are gone when a request comes. The course data is asked at each request, so
        // the faults applied are those of that moment.
        server.route(service, method, path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };

    route("GET", QStringLiteral("openCourse/index"), [data](const DevRequest &) {
        const auto store = data();
        QList<qint64> recommended;
        QList<qint64> guessed;
        // Recommended courses sit at indices 0, 3, 6 and so on, guessed ones at 1 and 4, so no
        // course is in both groups. Five recommended courses reach index 12, so the store needs at
        // least 13 courses for that setting.
        for (int i = 0; i < store->recommendedCount; ++i)
            recommended.append(store->courses.at(i * 3).id);
        for (int i = 0; i < OpenCourseDevData::guessGroupSize; ++i)
            guessed.append(store->courses.at(i * 3 + 1).id);
        // The blank name is two spaces, so a client that only tests for an empty string still sees
        // a name. Otherwise it is the first course of the store, which is also the first row of
        // the newTop list.
        const QJsonValue newest = store->blankNewTopCourse ? QJsonValue(QStringLiteral("  "))
                                                           : store->courses.first().info.value(QStringLiteral("course_name"));
        return DevResponse::json(QJsonObject{
            {QStringLiteral("new_top_course"), newest},
            {QStringLiteral("recommended_course"), shortCourses(*store, recommended)},
            {QStringLiteral("guess_you_like_course"), shortCourses(*store, guessed)},
            {QStringLiteral("examtask_count"), 2},
            {QStringLiteral("staffcourse_count"), 5}});
    });

    // "openCourse/recommend" is served with the home tab's data, per user (installHome).

    // A group of two courses, going round, that are not among the ones the client shows.
    route("GET", QStringLiteral("openCourse/guessyoulike/next"), [data](const DevRequest &request) {
        const auto store = data();
        QSet<qint64> shown;
        for (const QString &part : request.param(QStringLiteral("exist_course_ids")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            shown.insert(part.trimmed().toLongLong());
        const int group = OpenCourseDevData::guessGroupSize;
        QList<qint64> ids;
        // Goes round the list at most once from the cursor, so when nearly all courses are shown
        // or withdrawn the answer holds one course or none instead of looping on.
        for (qsizetype step = 0; step < store->courses.size() && ids.size() < group; ++step) {
            const auto &course = store->courses.at((store->guessCursor + step) % store->courses.size());
            if (!shown.contains(course.id) && !course.withdrawn)
                ids.append(course.id);
        }
        // The cursor moves by the group size, however many courses were passed over. From 0 with
        // nothing shown, the answer is courses 0 and 1 and the next call starts at 2; the
        // remainder brings it back to the start of the list.
        store->guessCursor = (store->guessCursor + group) % int(store->courses.size());
        return DevResponse::json(shortCourses(*store, ids));
    });

    // The course types of the catalogue, and one whose name is empty (it has no courses).
    route("GET", QStringLiteral("openCourse/catalog/typelist"), [data](const DevRequest &) {
        const auto store = data();
        QJsonArray types;
        // Types come in the order in which their first course appears, and take their name from
        // that course; courses without a type code add nothing.
        QSet<QString> listed;
        for (const auto &course : store->courses) {
            const QString code = course.info.value(QStringLiteral("course_type_code")).toString();
            if (code.isEmpty() || listed.contains(code))
                continue;
            listed.insert(code);
            types.append(QJsonObject{{QStringLiteral("course_type_code"), code},
                                     {QStringLiteral("course_type_name"), course.info.value(QStringLiteral("course_type_name"))}});
        }
        types.append(QJsonObject{{QStringLiteral("course_type_code"), QStringLiteral("QT")},
                                 {QStringLiteral("course_type_name"), QString()}});
        return DevResponse::json(types);
    });

    // The catalogue's courses whose name, lecturer's name or description holds the query, in
    // catalogue order, after the course id of the last row held; an unknown id is refused, so
    // that a cursor changed on the way is noticed.
    route("GET", QStringLiteral("openCourse/search"), [data](const DevRequest &request) {
        const auto store = data();
        const QString query = request.param(QStringLiteral("query")).trimmed();
        QList<QJsonObject> rows;
        for (const auto &course : store->courses) {
            const QJsonObject shown = store->courseDataFor(request.userId, course);
            const bool named = std::any_of(kSearched.begin(), kSearched.end(), [&shown, &query](const QString &key) {
                return shown.value(key).toString().contains(query, Qt::CaseInsensitive);
            });
            // An empty query has to be caught here, since every string contains the empty one and
            // the whole catalogue would match.
            if (query.isEmpty() || !named)
                continue;
            QJsonObject row = store->row(course);
            // Item ids are derived from the course id and differ between lists: course 601 is item
            // 30601 here and 20601 in the catalogue.
            row.insert(QStringLiteral("item_id"), 30000 + course.id);
            row.insert(QStringLiteral("update_time"), course.updateTime);
            rows.append(row);
        }
        const qint64 after = request.param(QStringLiteral("last_item_id")).toLongLong();
        qsizetype from = 0;
        // A missing, unreadable or zero cursor starts from the top. Any other is sought among the
        // matching rows only, so the id of an existing course that does not match this query is
        // refused as well.
        if (after > 0) {
            from = -1;
            for (qsizetype i = 0; i < rows.size(); ++i)
                if (rows.at(i).value(QStringLiteral("course_id")).toInteger() == after)
                    from = i + 1;
            if (from < 0)
                return DevResponse::error(400, QStringLiteral("参数错误"), 400);
        }
        return DevResponse::json(pageFrom(rows, from, pageCountOf(request)));
    });

    // Paged by number, newest update first, of one course type when one is asked.
    auto catalog = [data](const DevRequest &request, bool hottest) {
        const auto store = data();
        const QString type = request.param(QStringLiteral("course_type_code"));
        QList<const OpenCourseDevData::OpenCourse *> listed;
        for (const auto &course : store->courses)
            if (type.isEmpty() || course.info.value(QStringLiteral("course_type_code")).toString() == type)
                listed.append(&course);
        // Without `hottest` the rows keep the order of the store's courses. The stable sort leaves
        // courses of equal hotness in that order, so the pages of successive requests fit
        // together.
        if (hottest)
            std::stable_sort(listed.begin(), listed.end(), [](auto *a, auto *b) { return a->hotness > b->hotness; });
        QList<QJsonObject> rows;
        for (const auto *course : listed) {
            QJsonObject row = store->row(*course);
            row.insert(QStringLiteral("item_id"), 20000 + course->id);
            row.insert(hottest ? QStringLiteral("create_time") : QStringLiteral("update_time"),
                       hottest ? course->createTime : course->updateTime);
            rows.append(row);
        }
        const qint64 count = openCoursePageCount(request);
        // Pages count from 1, and a missing or lower number means the first. Page 3 with 20 rows a
        // page starts at index 40; a page past the end is an empty array, not an error.
        const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
        return DevResponse::json(pageFrom(rows, (page - 1) * count, count));
    };
    route("GET", QStringLiteral("openCourse/catalog/newest"), [catalog](const DevRequest &request) {
        return catalog(request, false);
    });
    route("GET", QStringLiteral("openCourse/catalog/hotlist"), [catalog](const DevRequest &request) {
        return catalog(request, true);
    });

    // Newest on the shelf first, after the shelf time of the last row held, milliseconds
    // included.
    route("GET", QStringLiteral("openCourse/newTop"), [data](const DevRequest &request) {
        const auto store = data();
        QList<QJsonObject> rows;
        // Nothing is sorted here: the order of the list is the order in which the store keeps its
        // courses.
        for (const auto &course : store->courses) {
            QJsonObject row = store->row(course);
            row.insert(QStringLiteral("item_time"), course.shelfTime);
            rows.append(row);
        }
        return pageAfterText(rows, QStringLiteral("item_time"), request);
    });

    route("GET", QStringLiteral("openCourse/history/list"), [data](const DevRequest &request) {
        const auto store = data();
        QList<QJsonObject> rows;
        // A user without history gets an empty list, and the lookup adds no entry for them. A
        // viewed course that the store no longer finds is left out.
        for (const OpenCourseDevData::Viewed &viewed : store->history.value(request.userId)) {
            if (const auto *course = store->course(viewed.courseId)) {
                QJsonObject row = store->row(*course);
                row.insert(QStringLiteral("item_time"), viewed.itemTime);
                rows.append(row);
            }
        }
        return pageAfterText(rows, QStringLiteral("item_time"), request);
    });

    // Newest favourite first; the next page after the item id of the last row held.
    route("GET", QStringLiteral("openCourse/favor/list"), [data](const DevRequest &request) {
        const auto store = data();
        const qint64 after = request.param(QStringLiteral("last_item_id")).toLongLong();
        QList<QJsonObject> rows;
        for (const OpenCourseDevData::Favourite &favourite : store->favourites.value(request.userId)) {
            const auto *course = store->course(favourite.courseId);
            // The cursor is compared by size, not sought as an exact row, so paging goes on even
            // when that favourite was cancelled meanwhile: of items 9, 7 and 5, the cursor 7
            // leaves 5 whether or not 7 is still there. This relies on the favourites being kept
            // with the highest item id first.
            if (!course || (after > 0 && favourite.itemId >= after))
                continue;
            QJsonObject row = store->row(*course);
            row.insert(QStringLiteral("item_id"), favourite.itemId);
            row.insert(QStringLiteral("favor_time"), favourite.favorTime);
            row.insert(QStringLiteral("create_time"), favourite.favorTime);
            rows.append(row);
        }
        return DevResponse::json(pageFrom(rows, 0, openCoursePageCount(request)));
    });

    // Gives the same fields as a row of favor/list. It uses the course without testing the
    // pointer, so the caller must have made sure that the course exists.
    auto favouriteAnswer = [](const OpenCourseDevData &store, const OpenCourseDevData::Favourite &favourite) {
        QJsonObject row = store.row(*store.course(favourite.courseId));
        row.insert(QStringLiteral("item_id"), favourite.itemId);
        row.insert(QStringLiteral("favor_time"), favourite.favorTime);
        row.insert(QStringLiteral("create_time"), favourite.favorTime);
        return row;
    };
    route("GET", QStringLiteral("openCourse/favor/add"), [data, favouriteAnswer](const DevRequest &request) {
        const auto store = data();
        if (!store->course(openCourseIdOf(request)))
            return unknownOpenCourse();
        const auto added = store->addFavourite(request.userId, openCourseIdOf(request), SampleCalendar::now());
        return DevResponse::json(favouriteAnswer(*store, added));
    });
    route("GET", QStringLiteral("openCourse/favor/cancel"), [data](const DevRequest &request) {
        const auto store = data();
        if (!store->course(openCourseIdOf(request)))
            return unknownOpenCourse();
        // Whether there was a favourite to remove is not looked at: cancelling twice gives the
        // same answer.
        store->removeFavourite(request.userId, openCourseIdOf(request));
        return DevResponse::json(QJsonObject{{QStringLiteral("course_id"), openCourseIdOf(request)}});
    });

    route("GET", QStringLiteral("openCourse/praise/add"), [data](const DevRequest &request) {
        const auto store = data();
        if (!store->course(openCourseIdOf(request)))
            return unknownOpenCourse();
        // A set holds the praises, so praising a course again changes nothing and still answers
        // success.
        store->praised[request.userId].insert(openCourseIdOf(request));
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    });
    route("GET", QStringLiteral("openCourse/praise/cancel"), [data](const DevRequest &request) {
        const auto store = data();
        if (!store->course(openCourseIdOf(request)))
            return unknownOpenCourse();
        store->praised[request.userId].remove(openCourseIdOf(request));
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    });

    // The course and its chapters; looking at a course puts it at the top of the history.
    route("GET", QStringLiteral("openCourse/getAllInfo"), [data, &server](const DevRequest &request) {
        const auto store = data();
        const OpenCourseDevData::OpenCourse *course = store->course(openCourseIdOf(request));
        if (!course)
            return unknownOpenCourse();
        if (course->withdrawn)
            return DevResponse::error(400, QStringLiteral("该课程已下架"), 400);
        // Comes after both refusals, so an unknown or withdrawn course never enters the history.
        store->viewed(request.userId, course->id, SampleCalendar::now());
        // A copy: the package address put in below goes into this answer only and the stored
        // record keeps its own.
        QJsonObject info = store->courseDataFor(request.userId, *course);
        // The package is downloaded from where the course detail says, the served packages.
        const QUrl packUrl(info.value(QStringLiteral("pack_url")).toString());
        // Only addresses under /training/files/ are exchanged, and only their file name is kept;
        // an address elsewhere or an empty one is sent as it is.
        if (packUrl.path().contains(QLatin1String("/training/files/")))
            info.insert(QStringLiteral("pack_url"), PackageStore::of(server).urlOf(packUrl.fileName()));
        return DevResponse::json(QJsonObject{{QStringLiteral("course_data"), info},
                                             {QStringLiteral("chapter_data"), course->chapters}});
    });

    // Where the client's HTTP layer sends it: from the root of the host.
    route("GET", QStringLiteral("count/unread"), [](const DevRequest &) {
        // The same two counts as openCourse/index gives, so a change to one belongs in the other
        // too.
        return DevResponse::json(QJsonObject{{QStringLiteral("examtask_count"), 2},
                                             {QStringLiteral("staffcourse_count"), 5}});
    }, QStringLiteral("examcoursetask"));

    // The documents of the chapters: small PDFs of a few pages.
    auto pdf = std::make_shared<QByteArray>();
    // The paths are read once, at installation, so a document added to the store later gets no
    // route. These routes go straight to the server and bypass the fault wrapper of `route`.
    for (const QString &path : data()->documentPaths) {
        server.route(
            kOpenCourseTraining, "GET", path,
            [pdf](const DevRequest &) {
                // The PDF is made at the first request for any of the documents. All paths share
                // the one buffer, so each document has the same three pages.
                if (pdf->isEmpty())
                    *pdf = OpenCourseDevData::samplePdf(3);
                return DevResponse::text(*pdf, 200, "application/pdf");
            },
            false);
    }
}

} // namespace Endpoints
