/*
 * Reads a text table of named SVG pictures and draws its entries into images. Parsing goes line by
 * line: a line that passes the checks becomes an entry, a faulty one leaves a message and is
 * skipped, so one mistake does not cost the rest of the table. Rendering takes an entry and
 * resolves its source against the folder remembered from parsing, reading the file anew on each
 * call.
 */
#include "platform/ui/PictureTable.h"

#include "platform/AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

const QString kTablePath = QStringLiteral("images/pictures.txt");

// A number of digits with an optional fraction, as "24" or "24.5"; no sign, no exponent.
bool parseLength(QStringView text, double *length)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QStringView whole = dot < 0 ? text : text.first(dot);
    const QStringView fraction = dot < 0 ? QStringView() : text.sliced(dot + 1);
    const auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (!digits(whole) || (dot >= 0 && !digits(fraction)))
        return false;
    bool ok = false;
    *length = text.toDouble(&ok);
    return ok;
}

// WxH in points. Read by hand: the table is read at each start, and a pattern costs more
// than the rest of the line.
bool parseSize(QStringView text, QSizeF *size)
{
    const qsizetype cross = text.indexOf(QLatin1Char('x'));
    double width = 0;
    double height = 0;
    if (cross < 0 || !parseLength(text.first(cross), &width) || !parseLength(text.sliced(cross + 1), &height))
        return false;
    *size = QSizeF(width, height);
    // A size such as "0x24" parses but is refused here, after the output was already written; the
    // caller drops the entry then.
    return width > 0 && height > 0;
}

// #rrggbb
bool isHexColour(QStringView text)
{
    // The test for codes below 128 comes first, since isxdigit is defined only for values an
    // unsigned char can hold.
    return text.size() == 7 && text.front() == u'#'
           && std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); });
}

// A source stays inside the table's folder: the bundle is read-only, but a table line must
// never reach files elsewhere.
bool isSafeSource(const QString &source)
{
    if (source.isEmpty() || source.startsWith(QLatin1Char('/')) || source.contains(QLatin1Char('\\')))
        return false;
    // Whole path parts are compared, so "a/../b.svg" is refused while "a..b.svg" passes. An empty
    // part, as in "a//b.svg", is refused as well.
    const QStringList parts = source.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return source.endsWith(QLatin1String(".svg"));
}

} // namespace

PictureTable PictureTable::fromBundle()
{
    return fromFile(AppPaths::bundleFile(kTablePath));
}

PictureTable PictureTable::fromFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty table with no errors and no folder.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll(), QFileInfo(path).absolutePath());
}

PictureTable PictureTable::parse(const QByteArray &text, const QString &folder)
{
    PictureTable table;
    table.m_folder = folder;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Numbers count from 1 and include blank and comment lines, so they match what an editor
        // shows.
        const auto where = [i] { return QStringLiteral("line %1: ").arg(i + 1); };
        // Columns are separated by any run of blanks (a pattern made once a line would cost
        // more than the rest of the table at each start).
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // A name or source cannot contain a blank, which would make a fifth field. A '#' opens a
        // comment only at the start of a line, so a colour in the last column is kept.
        if (fields.size() != 4) {
            table.m_errors.append(where() + QStringLiteral("four columns expected"));
            continue;
        }
        Entry entry;
        entry.name = fields.at(0);
        entry.source = fields.at(2);
        if (!parseSize(fields.at(1), &entry.size)) {
            table.m_errors.append(where() + QStringLiteral("size is not WxH"));
            continue;
        }
        if (!isSafeSource(entry.source)) {
            table.m_errors.append(where() + QStringLiteral("source is not an SVG inside the folder"));
            continue;
        }
        if (fields.at(3) != QLatin1String("-")) {
            if (!isHexColour(fields.at(3))) {
                table.m_errors.append(where() + QStringLiteral("colour is not #rrggbb or -"));
                continue;
            }
            entry.colour = QColor(fields.at(3));
        }
        // The first line with a name wins. Nothing is stored before this last check, which keeps
        // m_order and m_entries holding the same names.
        if (table.m_entries.contains(entry.name)) {
            table.m_errors.append(where() + QStringLiteral("%1 is named twice").arg(entry.name));
            continue;
        }
        table.m_order.append(entry.name);
        table.m_entries.insert(entry.name, entry);
    }
    return table;
}

const PictureTable::Entry *PictureTable::find(const QString &name) const
{
    // The pointer leads into the table's own hash, so it must not outlive the table or a change to
    // it.
    auto it = m_entries.constFind(name);
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

QImage PictureTable::render(const Entry &entry, double pixelRatio) const
{
    QFile file(m_folder + QLatin1Char('/') + entry.source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // The colour is put into the SVG's text before it is parsed; without one, the text stays as
    // read.
    if (entry.colour.isValid())
        svg.replace("currentColor", entry.colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    // Rounded to whole pixels and at least one: 24.5 points at a ratio of 1.5 are 36.75, so 37
    // pixels.
    const QSize pixels(std::max(1, int(std::lround(entry.size.width() * ratio))),
                       std::max(1, int(std::lround(entry.size.height() * ratio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF drawn = renderer.viewBoxF().size();
    if (drawn.isEmpty())
        drawn = renderer.defaultSize();
    // The drawing is fitted and centred: a 20 × 10 view box in 24 × 24 pixels becomes 24 × 12,
    // with 6 pixels left clear above and below.
    drawn.scale(QSizeF(pixels), Qt::KeepAspectRatio);
    const QRectF target((pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    painter.end();
    return image;
}
