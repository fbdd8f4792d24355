#pragma once

#include <QByteArray>
#include <QString>

// Files for the media cipher and device tests.
namespace MediaCipherSupport {

// The small MP4 of tests/fixtures (longer than the cipher's head).
QByteArray fixtureVideo();
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray sha256Of(const QString &path);
// The last 1,024 bytes.
QByteArray trailerOf(const QString &path);

} // namespace MediaCipherSupport
