#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/PackageStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {

const QString kVersionPath = QStringLiteral("course/download/listVersion");

QList<qint64> versionCourseIds(const QString &joined)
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

} // namespace

namespace Endpoints {

// The newest package of each asked course, from the per-course settings of the course data:
// its version, size, whether it is built ("status") and whether the course is still offered
// ("course_status"). The course data's faults for the path apply, and a raw answer set there
// is sent as it is.
void installDownloads(DevServer &server)
{
    server.route(QStringLiteral("training"), "GET", kVersionPath, [&server](const DevRequest &request) {
        CourseDevData &data = CourseDevData::of(server);
        const CourseDevData::Fault fault = data.faults.value(kVersionPath);
        if (fault.kind == CourseDevData::FaultKind::ServerError)
            return DevResponse::error(500, QStringLiteral("服务器内部错误"), 500);
        if (fault.kind == CourseDevData::FaultKind::Drop) {
            DevResponse dropped;
            dropped.dropConnection = true;
            return dropped;
        }
        DevResponse answer;
        if (!data.listVersionRawAnswer.isEmpty()) {
            answer = DevResponse::text(data.listVersionRawAnswer, 200, "application/json; charset=utf-8");
        } else {
            QJsonArray rows;
            for (const qint64 id : versionCourseIds(request.param(QStringLiteral("course_ids")))) {
                const CourseDevData::Course *course = data.course(id);
                if (!course || !course->versionListed)
                    continue;
                QJsonObject row{{QStringLiteral("course_id"), id},
                                {QStringLiteral("version"), course->packageVersion},
                                {QStringLiteral("size"), course->info.value(QStringLiteral("pack_size"))},
                                {QStringLiteral("status"), course->info.value(QStringLiteral("pack_status"))},
                                {QStringLiteral("course_status"), course->courseStatus}};
                for (auto it = course->versionFields.constBegin(); it != course->versionFields.constEnd(); ++it)
                    row.insert(it.key(), it.value());
                rows.append(row);
            }
            answer = DevResponse::json(rows);
        }
        if (fault.kind == CourseDevData::FaultKind::Delay)
            answer.delayMs = fault.delayMs;
        return answer;
    });

    // The coursewares' own files, which pages that download a course file by file fetch
    // (with Range, like the packages). Small, and made once for the life of the store.
    PackageStore &store = PackageStore::of(server);
    for (const CourseDevData::Course &course : std::as_const(CourseDevData::of(server).courses)) {
        for (const QJsonValue &chapter : course.chapters) {
            for (const QJsonValue &node : chapter.toObject().value(QStringLiteral("chapter_node_list")).toArray()) {
                const QString name = QUrl(node.toObject().value(QStringLiteral("courseware_url")).toString()).fileName();
                if (!name.isEmpty() && !store.has(name))
                    store.addFile(name, QByteArray(48 * 1024, char(name.size())));
            }
        }
    }
    if (!store.has(QStringLiteral("q112.png")))
        store.addFile(QStringLiteral("q112.png"), QByteArray(48 * 1024, 'p'));
}

} // namespace Endpoints
