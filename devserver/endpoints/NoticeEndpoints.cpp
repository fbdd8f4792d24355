#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/PackageStore.h"
#include "endpoints/PdfSamples.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kNoticeService = QStringLiteral("account");
const QString kDetailPath = QStringLiteral("notice/detail");

// The attachments with the addresses they are downloaded from; a document not transcoded yet
// keeps its blank address.
QJsonArray attachmentsOf(const PackageStore &store, const QJsonArray &listed)
{
    QJsonArray shown;
    for (const QJsonValue &value : listed) {
        const QJsonObject attachment = value.toObject();
        const QString file = attachment.value(QStringLiteral("file")).toString();
        shown.append(QJsonObject{{QStringLiteral("url"), file.isEmpty() ? QString() : store.accountUrlOf(file)},
                                 {QStringLiteral("type"), attachment.value(QStringLiteral("type"))},
                                 {QStringLiteral("text"), attachment.value(QStringLiteral("text"))}});
    }
    return shown;
}

} // namespace

namespace Endpoints {

void installNotices(DevServer &server)
{
    PackageStore &store = PackageStore::of(server);
    store.addFile(QStringLiteral("notice-photo.png"), PackageStore::samplePicture());
    store.addFile(QStringLiteral("notice-lecture.pdf"), PdfSamples::lecture());
    store.addFile(QStringLiteral("notice-scan.pdf"), PdfSamples::html());
    store.addFile(QStringLiteral("notice-clip.mp4"), PackageStore::mediaSample(QStringLiteral("tiny.mp4")));
    store.addFile(QStringLiteral("notice-talk.mp4"), PackageStore::mediaSample(QStringLiteral("tiny.mp4")));

    // One announcement of the list by its number (`bill_no`), with its body and attachments.
    // Reading it is what marks it read for the user, as the read report does, so that the
    // list and the new-message flags agree once the reader is back. The home data and the
    // faults are looked up at each request, as tests replace them.
    server.route(kNoticeService, "GET", kDetailPath, [&server](const DevRequest &request) {
        return CourseDevData::of(server).withFaults(kDetailPath, [&server](const DevRequest &asked) {
            const std::shared_ptr<HomeDevData> data = HomeDevData::of(server);
            const qint64 billNo = asked.param(QStringLiteral("announcement_id")).toLongLong();
            const QJsonObject listed = data ? data->announcement(billNo) : QJsonObject();
            if (listed.isEmpty())
                return DevResponse::error(404, QStringLiteral("公告不存在"), 404);
            data->readAnnouncements[asked.userId].insert(billNo);
            return DevResponse::json(QJsonObject{
                {QStringLiteral("announcement_id"), billNo},
                {QStringLiteral("title"), listed.value(QStringLiteral("title"))},
                {QStringLiteral("cate_name"), listed.value(QStringLiteral("cate_name"))},
                {QStringLiteral("sender"), listed.value(QStringLiteral("sender"))},
                {QStringLiteral("send_time"), listed.value(QStringLiteral("send_time"))},
                {QStringLiteral("content"), data->announcementBodies.value(billNo)},
                {QStringLiteral("attachments"),
                 attachmentsOf(PackageStore::of(server), data->announcementAttachments.value(billNo))},
            });
        })(request);
    });
}

} // namespace Endpoints
