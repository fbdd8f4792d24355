#pragma once

#include <QByteArray>
#include <QString>

// The old head of a media file, kept beside it while the cipher rewrites the head in place,
// so that a process killed mid-write leaves a file that can be put back whole. The journal
// is written atomically and names the file size it belongs to; a journal that no longer
// matches its file is dropped rather than applied.
namespace HeadJournal {

QString pathFor(const QString &filePath);
// Written and synced before the head is touched.
bool write(const QString &filePath, qint64 fileSize, const QByteArray &head);
bool remove(const QString &filePath);
// Writes a leftover journal back over the file's head and removes it; true when there was
// none or it was put back (or dropped as stale).
bool restore(const QString &filePath);

} // namespace HeadJournal
