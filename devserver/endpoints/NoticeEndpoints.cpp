#include "DevServer.h"
#include "endpoints/Endpoints.h"
#include "endpoints/PackageStore.h"
#include "endpoints/PdfSamples.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kNoticeService = QStringLiteral("account");

QJsonObject attachmentOf(const PackageStore &store, const QString &name, qint64 type, const QString &text)
{
    return QJsonObject{{QStringLiteral("url"), store.accountUrlOf(name)},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("text"), text}};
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

    server.route(kNoticeService, "GET", QStringLiteral("notice/detail"), [&server](const DevRequest &request) {
        const qint64 id = request.param(QStringLiteral("announcement_id")).toLongLong();
        if (id <= 0)
            return DevResponse::error(400, QStringLiteral("公告不存在"), 30001);
        const PackageStore &files = PackageStore::of(server);
        return DevResponse::json(QJsonObject{
            {QStringLiteral("announcement_id"), id},
            {QStringLiteral("title"), QStringLiteral("关于开展年度安全培训的通知 %1").arg(id)},
            {QStringLiteral("content"), QStringLiteral("请各部门按时完成附件中的学习内容。")},
            {QStringLiteral("publish_time"), QStringLiteral("2026-03-01 09:00")},
            {QStringLiteral("attachments"),
             QJsonArray{attachmentOf(files, QStringLiteral("notice-photo.png"), 1, QStringLiteral("现场照片")),
                        attachmentOf(files, QStringLiteral("notice-lecture.pdf"), 2, QStringLiteral("培训讲义")),
                        attachmentOf(files, QStringLiteral("notice-scan.pdf"), 2, QStringLiteral("扫描件（不是PDF）")),
                        attachmentOf(files, QStringLiteral("notice-clip.mp4"), 3, QStringLiteral("培训视频"))}},
        });
    });
}

} // namespace Endpoints
