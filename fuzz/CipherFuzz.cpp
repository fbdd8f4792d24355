// Arbitrary bytes as a media file: reading the trailer and deciphering never crash, a file
// without a valid enciphered trailer comes out of Decode unchanged, and a plain file
// enciphered and deciphered again reads as it was through the reading device.
#include "course/data/cipher/CFileCrypt.h"
#include "course/data/cipher/CipherFormat.h"
#include "course/data/cipher/CipheredMediaDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray played(const QString &path)
{
    CipheredMediaDevice device(path);
    if (!device.open(QIODevice::ReadOnly))
        abort();
    return device.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The cipher's log lines would only slow the runs.
    if (!freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The cipher syncs every step to disk, as it must; in a memory-backed folder a sync costs
    // nothing and the run tries inputs instead of waiting on the disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/lumora-cipher-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/lumora-cipher-fuzz-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("video.mp4"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
    file.close();

    const bool marked = size >= 1024 && CipherFormat::identMatches(data + size - 1024);
    const bool markedEnciphered = marked && data[size - 1024 + 10] == 1;
    CFileCrypt *cipher = CFileCrypt::getInstance();
    const QByteArray name8 = path.toUtf8();
    cipher->checkVersion(name8.constData(), 1);
    cipher->Decode(name8.constData());
    if (!markedEnciphered && readAll(path) != bytes)
        abort();
    played(path);

    // A plain media file (its first three bytes zero, as every MP4's are) that the cipher did
    // not mark survives a round trip. Other heads can be mistaken for enciphered ones by
    // the file format itself, whatever the code does.
    const bool mediaHead = size >= 3 && !data[0] && !data[1] && !data[2];
    if (!marked && mediaHead) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            abort();
        file.close();
        cipher->Encode(name8.constData());
        if (played(path) != bytes)
            abort();
        cipher->Decode(name8.constData());
        if (played(path) != bytes || readAll(path).left(bytes.size()) != bytes)
            abort();
    }
    return 0;
}
