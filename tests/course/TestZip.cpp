/*
 * Writes the archives for the unpacking tests entry by entry through minizip. An entry with a
 * declared size or checksum takes the raw path, where the caller's numbers are recorded without
 * being checked against the content.
 */
#include "TestZip.h"

#include <QFile>

#include <zip.h>

quint32 crcOf(const QByteArray &bytes)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

bool writeTestZip(const QString &path, const QList<TestZipEntry> &entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const TestZipEntry &entry : entries) {
        zip_fileinfo info{};
        info.external_fa = entry.unixMode << 16;
        const bool raw = entry.declaredSize || entry.declaredCrc;
        const int method = raw || !entry.deflate ? 0 : Z_DEFLATED;
        // Host 3 is Unix, which tells a reader that the upper half of the external attributes
        // holds the mode; 20 stands for format version 2.0.
        const unsigned long unixHost = 3UL << 8 | 20;
        const unsigned long flags = entry.utf8Flag ? 1UL << 11 : 0;
        // The call comes before ok in the expression, so it runs even after an earlier failure.
        ok = zipOpenNewFileInZip4_64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                     method ? Z_DEFAULT_COMPRESSION : 0, raw ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                     Z_DEFAULT_STRATEGY, nullptr, 0, unixHost, flags, 1)
                 == ZIP_OK
             && ok;
        if (!entry.content.isEmpty())
            ok = zipWriteInFileInZip(zip, entry.content.constData(), unsigned(entry.content.size())) == ZIP_OK && ok;
        if (raw)
            ok = zipCloseFileInZipRaw64(zip, entry.declaredSize.value_or(quint64(entry.content.size())),
                                        entry.declaredCrc.value_or(crcOf(entry.content)))
                     == ZIP_OK
                 && ok;
        else
            ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    }
    // Closes in either case, since the handle must be released.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}
