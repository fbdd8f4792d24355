#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// What a download needs to continue where it stopped: the partial file on disk, the address,
// how many bytes it held when written, and the server's validators. Stored as an XML
// property list under the keys the records' resume test looks for.
struct DownloadResumeData
{
    static inline const QString kLocalPathKey = QStringLiteral("NSURLSessionResumeInfoLocalPath");

    QString localPath;
    QUrl url;
    qint64 bytesReceived = 0;
    QByteArray entityTag;
    QByteArray lastModified;

    QByteArray toPlist() const;
    // Nothing usable when the bytes are not a property list dictionary with a local path.
    static bool fromPlist(const QByteArray &bytes, DownloadResumeData *out);
};
