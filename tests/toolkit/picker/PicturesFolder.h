#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A pictures folder of the test's own for the life of the object: the photo library of the
// pickers, with helpers that write pictures, videos and other files into it.
class PicturesFolder final
{
public:
    PicturesFolder();
    ~PicturesFolder();
    PicturesFolder(const PicturesFolder &) = delete;
    PicturesFolder &operator=(const PicturesFolder &) = delete;

    QString path() const { return m_dir.path(); }
    // `relative` may name a subfolder ("album/a.jpg"); the file's time is `taken`.
    QString photo(const QString &relative, const QDateTime &taken, const QSize &size = QSize(120, 90),
                  const QColor &colour = Qt::darkCyan) const;
    // A motion-JPEG video of `frames` frames at one frame every `secondsPerFrame` seconds.
    QString video(const QString &relative, const QDateTime &taken, int frames, int secondsPerFrame) const;
    QString file(const QString &relative, const QByteArray &bytes) const;

    // A motion-JPEG AVI file's bytes, small enough to write in a test.
    static QByteArray aviBytes(int frames, int secondsPerFrame);

private:
    QString prepare(const QString &relative) const;
    static void setTaken(const QString &path, const QDateTime &taken);

    QTemporaryDir m_dir;
    QString m_previous;
};
