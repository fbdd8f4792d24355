#pragma once

#include <QString>

class QUrl;

// Single files fetched from remote addresses, kept in the documents folder's "DowloadRes"
// under a name made from the address. Whoever fetches such a file stores it at the path
// given here; whoever needs it later asks whether a copy exists. It never writes or removes
// a file itself. Stateless, so one instance serves the whole process.
class DownloadFileManger final
{
public:
    static DownloadFileManger *shareDownloadFileManager();

    void createRootDirectoryIfNeed() const;
    QString downloadResDir() const;
    // Empty when `name` could reach outside the folder.
    QString pathWithFileName(const QString &name) const;

    // Lower-case MD5 hex of the address's UTF-8 text, "_", then the address's last path
    // component (or `name`). Empty for an empty address or an unsafe name.
    static QString filenameFromUrl(const QUrl &url);
    static QString filenameFromUrl(const QUrl &url, const QString &name);

    // Where the address's file is kept, whether or not it exists; empty when the address
    // gives no safe name.
    QString filepathWithUrl(const QUrl &url) const;
    QString filepathWithUrl(const QUrl &url, const QString &name) const;
    QUrl fileUrlWithUrl(const QUrl &url) const;
    // The same, but only when a file is there; empty (or an empty address) otherwise.
    QString filepathCheckExistWithUrl(const QUrl &url) const;
    QUrl fileUrlCheckExistWithUrl(const QUrl &url) const;

private:
    DownloadFileManger() = default;
};
