#pragma once

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>

// One photo or video of the photo library: a file of the pictures folder.
class XPAsset final
{
public:
    enum class Type { Photo, Video };

    XPAsset(Type type, const QString &path, const QDateTime &date, const QSize &dimensions, double duration);

    Type type() const { return m_type; }
    QString path() const { return m_path; }
    // When the picture was taken, as far as the folder knows: the file's last change.
    QDateTime date() const { return m_date; }
    // Pixels of the picture; unknown (empty) for a video.
    QSize dimensions() const { return m_dimensions; }
    // Seconds; 0 for a photo.
    double duration() const { return m_duration; }
    // The file's address while the file is there; none once it is gone.
    QList<QUrl> urls() const;
    // Tells thumbnails apart when a file is replaced under the same name. Made once: the grid
    // asks it of every cell at every step of a scroll, and a local date's time since the epoch
    // asks the C library for the time zone each time.
    QString thumbnailKey() const { return m_thumbnailKey; }

private:
    Type m_type;
    QString m_path;
    QDateTime m_date;
    QSize m_dimensions;
    double m_duration = 0;
    QString m_thumbnailKey;
};

using XPAssetPtr = std::shared_ptr<const XPAsset>;
