/*
 * Keeps a copy of a file's first bytes in a sidecar file and writes them back when an earlier run
 * left the sidecar behind. A caller writes the journal, changes the head, then removes the
 * journal; restore belongs before the file's next use. The functions share no state but the
 * sidecar itself, whose path is derived from the media file's path.
 */
#include "course/data/cipher/HeadJournal.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr char kMagic[4] = {'Q', 'Z', 'H', 'J'};
// Magic, 8-byte file size, 4-byte head length, so the head starts at byte 16.
constexpr qsizetype kHeaderSize = 4 + 8 + 4;

} // namespace

namespace HeadJournal {

QString pathFor(const QString &filePath)
{
    return filePath + QStringLiteral(".journal");
}

bool write(const QString &filePath, qint64 fileSize, const QByteArray &head)
{
    QByteArray bytes(kHeaderSize, '\0');
    memcpy(bytes.data(), kMagic, 4);
    qToLittleEndian<quint64>(quint64(fileSize), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(head.size()), bytes.data() + 12);
    bytes += head;
    // The save file syncs before it renames, so a journal is either whole or absent.
    QSaveFile journal(pathFor(filePath));
    if (!journal.open(QIODevice::WriteOnly) || journal.write(bytes) != bytes.size() || !journal.commit()) {
        qWarning().noquote() << "The head journal could not be written:" << journal.fileName() << journal.errorString();
        return false;
    }
    return true;
}

bool remove(const QString &filePath)
{
    const QString path = pathFor(filePath);
    if (!QFileInfo::exists(path))
        return true;
    if (QFile::remove(path))
        return true;
    qWarning().noquote() << "The head journal could not be removed:" << path;
    return false;
}

bool restore(const QString &filePath)
{
    QFile journal(pathFor(filePath));
    if (!journal.exists())
        return true;
    if (!journal.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "The head journal could not be read:" << journal.fileName();
        return false;
    }
    const QByteArray bytes = journal.readAll();
    journal.close();
    QFile file(filePath);
    // The length test comes first because the later tests read up to byte 16. A header announcing
    // 100 head bytes needs a journal of exactly 116.
    const bool wellFormed = bytes.size() >= kHeaderSize && memcmp(bytes.constData(), kMagic, 4) == 0
                            && qFromLittleEndian<quint32>(bytes.constData() + 12) == quint32(bytes.size() - kHeaderSize);
    const qint64 recordedSize = wellFormed ? qint64(qFromLittleEndian<quint64>(bytes.constData() + 4)) : -1;
    if (!wellFormed || !file.exists() || file.size() != recordedSize)
        return remove(filePath);
    const QByteArray head = bytes.mid(kHeaderSize);
    // ReadWrite keeps the rest of the file, where WriteOnly would truncate it. The journal goes
    // after fdatasync returns, so a failure or crash before that leaves it for another try.
    if (!file.open(QIODevice::ReadWrite) || file.write(head) != head.size() || !file.flush()
        || ::fdatasync(file.handle()) != 0) {
        qWarning().noquote() << "The head journal could not be written back:" << filePath << file.errorString();
        return false;
    }
    file.close();
    return remove(filePath);
}

} // namespace HeadJournal
