#pragma once

#include <QColor>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QImage;

// The bundle's table of named pictures: each line maps a name to an SVG file, the size in
// points it is drawn at and, optionally, the colour that replaces the drawing's
// "currentColor". Lines starting with '#' are comments.
class PictureTable final
{
public:
    struct Entry
    {
        QString name;
        QSizeF size;
        // Relative to the table's folder.
        QString source;
        // Invalid: the SVG keeps its own colours.
        QColor colour;
    };

    PictureTable() = default;

    // The table of the bundle in use (images/pictures.txt); empty when it has none.
    static PictureTable fromBundle();
    static PictureTable fromFile(const QString &path);
    // `folder` is where the sources are looked up.
    static PictureTable parse(const QByteArray &text, const QString &folder);

    const Entry *find(const QString &name) const;
    QStringList names() const { return m_order; }
    QString folder() const { return m_folder; }
    // Lines that could not be read, as "line N: why".
    QStringList errors() const { return m_errors; }

    // The entry's picture, `pixelRatio` pixels a point, its drawing fitted into the size
    // keeping its proportions; null when the file is missing or not a valid SVG.
    QImage render(const Entry &entry, double pixelRatio) const;

private:
    QHash<QString, Entry> m_entries;
    QStringList m_order;
    QString m_folder;
    QStringList m_errors;
};
