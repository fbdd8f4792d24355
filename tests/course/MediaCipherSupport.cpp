/*
 * Reads and writes whole files at once for the cipher tests; a file that cannot be opened reads as
 * empty, so its hash equals that of an empty file.
 */
#include "MediaCipherSupport.h"

#include <QCryptographicHash>
#include <QFile>

namespace MediaCipherSupport {

QByteArray fixtureVideo()
{
    return readFile(QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4"));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray sha256Of(const QString &path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

QByteArray trailerOf(const QString &path)
{
    // A file shorter than 1,024 bytes comes back whole.
    return readFile(path).right(1024);
}

} // namespace MediaCipherSupport
