#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/PackageStore.h"
#include "endpoints/PdfSamples.h"

#include <QFileInfo>
#include <QPointer>

namespace Endpoints {

// LUMORA_DEV_PACK_RATE (bytes a second), LUMORA_DEV_PACK_DROP_AFTER (bytes),
// LUMORA_DEV_PACK_IGNORE_RANGE (1) and LUMORA_DEV_PACK_FAIL (500 or 404) set the faults.
void installPackages(DevServer &server)
{
    // One store for the life of the server: its files are made once and only those a test
    // replaced are made again.
    const bool fresh = !server.findChild<PackageStore *>(QStringLiteral("PackageStore"), Qt::FindDirectChildrenOnly);
    PackageStore &store = PackageStore::of(server);
    store.dropAll();
    store.clearServed();
    PackageStore::Switches &switches = store.switches;
    switches = {};
    switches.bytesPerSecond = qEnvironmentVariableIntValue("LUMORA_DEV_PACK_RATE");
    if (qEnvironmentVariableIsSet("LUMORA_DEV_PACK_DROP_AFTER"))
        switches.dropAfterBytes = qEnvironmentVariableIntValue("LUMORA_DEV_PACK_DROP_AFTER");
    switches.ignoreRange = qEnvironmentVariableIntValue("LUMORA_DEV_PACK_IGNORE_RANGE") == 1;
    switches.failStatus = qEnvironmentVariableIntValue("LUMORA_DEV_PACK_FAIL");
    QMap<qint64, QStringList> courseWareFiles;
    for (const CourseDevData::Course &course : std::as_const(CourseDevData::of(server).courses)) {
        QStringList &files = courseWareFiles[course.info.value(QStringLiteral("course_id")).toInteger()];
        for (const QJsonValue &chapter : course.chapters)
            for (const QJsonValue &node : chapter.toObject().value(QStringLiteral("chapter_node_list")).toArray())
                files.append(node.toObject().value(QStringLiteral("courseware_zip_name")).toString());
        // A practice is done offline too, so its pictures travel in the package.
        for (const QJsonObject &picture : CourseDevData::of(server).practicePicturesOf(course))
            files.append(picture.value(QStringLiteral("file_name")).toString());
    }
    store.restoreSamples(courseWareFiles);
    // The course records name their package's real size, as the download pages show it.
    for (CourseDevData::Course &course : CourseDevData::of(server).courses) {
        const QString name = QStringLiteral("pack%1.zip").arg(course.info.value(QStringLiteral("course_id")).toInteger());
        const qint64 size = QFileInfo(store.pathOf(name)).size();
        if (size > 0)
            course.info.insert(QStringLiteral("pack_size"), size);
    }
    // The media the course browser plays and shows; "gone.mp4" is left out on purpose.
    store.addFile(CourseDevData::kMediaSamples.at(1), PackageStore::mediaSample(QStringLiteral("tiny.mp4")));
    store.addFile(CourseDevData::kMediaSamples.at(4), PackageStore::mediaSample(QStringLiteral("tiny.mp3")));
    store.addFile(CourseDevData::kMediaSamples.at(5), PackageStore::samplePicture());
    // The document coursewares' files; "missing.pdf" is left out on purpose.
    for (const QString &name : {PdfSamples::kLecture, PdfSamples::kLinks, PdfSamples::kDamaged, PdfSamples::kEmpty,
                                PdfSamples::kHtml})
        store.addFile(name, PdfSamples::named(name));
    if (!fresh)
        return;
    QPointer<PackageStore> guard(&store);
    server.addStreamHandler([guard](const QHttpServerRequest &request, QTcpSocket *socket) {
        return guard ? guard->handle(request, socket) : 0;
    });
}

} // namespace Endpoints
