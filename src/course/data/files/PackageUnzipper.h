#pragma once

#include <QString>

// Unpacks a zip archive into a folder, refusing what could harm the device: entries whose
// names would land outside the folder (absolute paths, drive letters, backslashes, ".."),
// symbolic links, encrypted entries, archives whose declared sizes do not fit the free space,
// and entries that do not inflate to exactly their declared size and checksum. Every file is
// written to a temporary file beside it and renamed over the old one, so a failed entry never
// leaves half a file and an older file of the same path stays until its replacement is whole.
// Files the archive does not name are left alone.
//
// Needs nothing but Qt Core and minizip, so it can run on any thread.
class PackageUnzipper final
{
public:
    // Whether every entry was written. A refused or failed entry is skipped and the answer
    // is false; the entries written before and after it stay.
    static bool unzip(const QString &archivePath, const QString &targetDir);
    // Whether the archive's declared sizes fit the free space where the folder is (or would
    // be). An archive that cannot be read answers true: it fails as a damaged one, not for
    // want of room.
    static bool fitsFreeSpace(const QString &archivePath, const QString &targetDir);

    // The entry's name as text: UTF-8 when the archive says so (flag bit 11) or the bytes
    // are valid UTF-8, else GB18030, else the raw bytes one by one.
    static QString entryName(const QByteArray &raw, unsigned long flag);
    // The cleaned path the entry would be written to, or empty when the name is refused.
    static QString safeTargetPath(const QString &targetDir, const QString &name);
};
