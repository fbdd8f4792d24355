/*
 * Builds a record that does not change after construction, thumbnail key included, and looks at
 * the disk afresh whenever the address is asked for.
 */
#include "toolkit/picker/XPAsset.h"

#include <QFileInfo>

XPAsset::XPAsset(Type type, const QString &path, const QDateTime &date, const QSize &dimensions, double duration)
    : m_type(type)
    , m_path(path)
    , m_date(date)
    , m_dimensions(dimensions)
    , m_duration(duration)
    , m_thumbnailKey(path + QLatin1Char('@') + QString::number(date.toMSecsSinceEpoch()))
{
}

QList<QUrl> XPAsset::urls() const
{
    if (!QFileInfo(m_path).isFile())
        return {};
    return {QUrl::fromLocalFile(m_path)};
}
