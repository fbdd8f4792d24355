#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Builds zip archives for the unpacking tests with minizip's zip API, including the hostile
// and broken entries a real archive writer would never make.
struct TestZipEntry
{
    QByteArray name;
    QByteArray content;
    bool deflate = true;
    // Unix mode in the external attributes (e.g. 0120777 for a symbolic link).
    unsigned long unixMode = 0100644;
    // The name's bytes are UTF-8 (general purpose flag bit 11).
    bool utf8Flag = false;
    // Stored as given, with this declared size and checksum instead of the true ones.
    std::optional<quint64> declaredSize;
    std::optional<quint32> declaredCrc;
};

bool writeTestZip(const QString &path, const QList<TestZipEntry> &entries);
quint32 crcOf(const QByteArray &bytes);
