/*
 * Turns download resume data into an XML property list and back. Both directions share one set of
 * keys, so what toPlist() writes is what fromPlist() looks up.
 */
#include "platform/net/DownloadResumeData.h"

#include "platform/PropertyList.h"

#include <QVariantMap>

namespace {
const QString kUrlKey = QStringLiteral("NSURLSessionDownloadURL");
const QString kBytesKey = QStringLiteral("NSURLSessionResumeBytesReceived");
const QString kTagKey = QStringLiteral("NSURLSessionResumeEntityTag");
const QString kModifiedKey = QStringLiteral("NSURLSessionResumeServerDownloadDate");
} // namespace

QByteArray DownloadResumeData::toPlist() const
{
    QVariantMap root{{kLocalPathKey, localPath},
                     {kUrlKey, url.toString(QUrl::FullyEncoded)},
                     {kBytesKey, bytesReceived}};
    // A missing validator leaves its key out; fromPlist() then reads it back as an empty byte
    // array.
    if (!entityTag.isEmpty())
        root.insert(kTagKey, QString::fromLatin1(entityTag));
    if (!lastModified.isEmpty())
        root.insert(kModifiedKey, QString::fromLatin1(lastModified));
    return PropertyList::toXml(root);
}

bool DownloadResumeData::fromPlist(const QByteArray &bytes, DownloadResumeData *out)
{
    if (bytes.isEmpty())
        return false;
    const std::optional<QVariant> root = PropertyList::fromBytes(bytes);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap map = root->toMap();
    const QString path = map.value(kLocalPathKey).toString();
    if (path.isEmpty())
        return false;
    // Every check is done by now, so a null out just asks whether the bytes are usable, and a
    // failed call leaves the caller's struct untouched.
    if (out) {
        out->localPath = path;
        out->url = QUrl(map.value(kUrlKey).toString());
        out->bytesReceived = map.value(kBytesKey).toLongLong();
        out->entityTag = map.value(kTagKey).toString().toLatin1();
        out->lastModified = map.value(kModifiedKey).toString().toLatin1();
    }
    return true;
}
