#include "platform/PropertyListWriter.h"

#include <QDateTime>
#include <QVariant>

#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The length of the escaped text of `c` ("&amp;", "&lt;", "&gt;"), 1 for a plain character.
constexpr qsizetype escapedLength(char16_t c)
{
    switch (c) {
    case u'&': return 5;
    case u'<':
    case u'>': return 4;
    default: return 1;
    }
}

// Whether the exact decimal expansion of `value` (finite, non-zero) may have exactly 18
// significant digits, the last a 5: only then does rounding it to 17 digits meet a tie.
bool mayLieHalfway(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // value = odd × 2^power
    auto odd = quint64(std::ldexp(fraction, 53));
    int power = exponent - 53;
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    power += zeros;
    // A whole number below 10^17 has at most 17 digits.
    if (power >= 0)
        return std::fabs(value) >= 1e17;
    // odd × 2^-n = odd × 5^n / 10^n ends in a 5 at the n-th place after the point, so the
    // expansion has P + n + 1 significant digits, P the decimal exponent of its first digit,
    // which lies between these bounds (widened by one for the rounding of the estimate).
    constexpr double log10Of2 = 0.30102999566398120;
    const int lowest = int(std::floor((exponent - 1) * log10Of2)) - 1;
    const int highest = int(std::floor(exponent * log10Of2)) + 1;
    const int halfwayAt = 17 + power;
    return halfwayAt >= lowest && halfwayAt <= highest;
}

} // namespace

PropertyListWriter::PropertyListWriter(qsizetype sizeHint)
{
    m_text.resize(qMax<qsizetype>(sizeHint, 256));
    put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n");
}

QByteArray PropertyListWriter::finish()
{
    put("</plist>\n");
    m_text.truncate(m_size);
    m_size = 0;
    return std::move(m_text);
}

void PropertyListWriter::grow(qsizetype length)
{
    // Doubling keeps the copies few; the new bytes are not initialised.
    m_text.resize(qMax(m_text.size() * 2, m_size + length));
}

bool PropertyListWriter::value(const QVariant &value, int depth)
{
    if (depth > kMaxDepth)
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        boolean(value.toBool());
        return true;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        integer(value.toLongLong());
        return true;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        unsignedInteger(value.toULongLong());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        real(value.toDouble());
        return true;
    case QMetaType::QByteArray:
        data(*static_cast<const QByteArray *>(value.constData()));
        return true;
    case QMetaType::QDateTime:
        date(*static_cast<const QDateTime *>(value.constData()));
        return true;
    case QMetaType::QString:
        string(*static_cast<const QString *>(value.constData()));
        return true;
    case QMetaType::QVariantList: {
        beginArray();
        for (const QVariant &item : *static_cast<const QVariantList *>(value.constData()))
            this->value(item, depth + 1);
        endArray();
        return true;
    }
    case QMetaType::QStringList: {
        beginArray();
        for (const QString &item : *static_cast<const QStringList *>(value.constData()))
            string(item);
        endArray();
        return true;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        dictionary(value, depth);
        return true;
    default:
        break;
    }
    // Absent values are left out of the archive.
    if (!value.isValid() || value.isNull())
        return false;
    if (value.canConvert<QString>()) {
        string(value.toString());
        return true;
    }
    return false;
}

void PropertyListWriter::dictionary(const QVariant &value, int depth)
{
    beginDict();
    // A hash has no order of its own; written as a map, its keys come out sorted.
    const QVariantMap map = value.metaType().id() == QMetaType::QVariantMap
                                ? *static_cast<const QVariantMap *>(value.constData())
                                : value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The key goes only with a value that is written.
        const qsizetype before = mark();
        key(it.key());
        if (!this->value(it.value(), depth + 1))
            rewind(before);
    }
    endDict();
}

void PropertyListWriter::integer(qint64 value)
{
    put("<integer>");
    char *out = room(24);
    m_size += std::to_chars(out, out + 24, value).ptr - out;
    put("</integer>\n");
}

void PropertyListWriter::unsignedInteger(quint64 value)
{
    put("<integer>");
    char *out = room(24);
    m_size += std::to_chars(out, out + 24, value).ptr - out;
    put("</integer>\n");
}

void PropertyListWriter::real(double value)
{
    put("<real>");
    if (std::isnan(value))
        put("nan");
    else if (std::isinf(value))
        append(value > 0 ? QByteArrayLiteral("+infinity") : QByteArrayLiteral("-infinity"));
    else
        significantDigits(value);
    put("</real>\n");
}

void PropertyListWriter::significantDigits(double value)
{
    // Seventeen significant digits as the text has always had them (as Qt's 'g' 17 writes
    // them), through the standard library's far quicker conversion. The two differ only for
    // negative zero, which Qt writes as "0", and where the exact value lies halfway between
    // two 17-digit texts, which Qt rounds up and the standard library to even.
    if (value == 0) {
        put("0");
        return;
    }
    if (mayLieHalfway(value)) {
        append(QByteArray::number(value, 'g', 17));
        return;
    }
    char *out = room(40);
    m_size += std::to_chars(out, out + 40, value, std::chars_format::general, 17).ptr - out;
}

void PropertyListWriter::date(const QDateTime &value)
{
    put("<date>");
    // The UTC fields straight from the instant: a format string parsed and a UTC copy made
    // for each of thousands of dates cost more than the rest of the record. Years outside
    // four digits, and invalid dates, keep Qt's own text.
    const qint64 msecs = value.toMSecsSinceEpoch();
    constexpr qint64 msecsPerDay = 86400000;
    const qint64 days = msecs >= 0 ? msecs / msecsPerDay : -((-msecs + msecsPerDay - 1) / msecsPerDay);
    const qint64 secondOfDay = (msecs - days * msecsPerDay) / 1000;
    // Days since 1970-01-01 to a proleptic Gregorian date.
    const qint64 shifted = days + 719468;
    const qint64 era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const qint64 dayOfEra = shifted - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (!value.isValid() || year < 1000 || year > 9999) {
        append(value.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1());
        put("</date>\n");
        return;
    }
    char *out = room(20);
    auto two = [&out](int number) {
        *out++ = char('0' + number / 10);
        *out++ = char('0' + number % 10);
    };
    two(int(year / 100));
    two(int(year % 100));
    *out++ = '-';
    two(month);
    *out++ = '-';
    two(day);
    *out++ = 'T';
    two(int(secondOfDay / 3600));
    *out++ = ':';
    two(int(secondOfDay / 60 % 60));
    *out++ = ':';
    two(int(secondOfDay % 60));
    *out++ = 'Z';
    m_size += 20;
    put("</date>\n");
}

void PropertyListWriter::data(const QByteArray &value)
{
    put("<data>");
    append(value.toBase64());
    put("</data>\n");
}

QByteArray PropertyListWriter::keyElement(QStringView key)
{
    PropertyListWriter writer(0);
    const qsizetype start = writer.mark();
    writer.key(key);
    return writer.m_text.mid(start, writer.m_size - start);
}

QByteArray PropertyListWriter::stringElement(QStringView value)
{
    PropertyListWriter writer(0);
    const qsizetype start = writer.mark();
    writer.string(value);
    return writer.m_text.mid(start, writer.m_size - start);
}

void PropertyListWriter::text(const char *name, QStringView value)
{
    const qsizetype nameLength = qsizetype(std::strlen(name));
    char *out = room(nameLength + 2);
    *out++ = '<';
    std::memcpy(out, name, size_t(nameLength));
    out[nameLength] = '>';
    m_size += nameLength + 2;
    escaped(value);
    out = room(nameLength + 4);
    *out++ = '<';
    *out++ = '/';
    std::memcpy(out, name, size_t(nameLength));
    out[nameLength] = '>';
    out[nameLength + 1] = '\n';
    m_size += nameLength + 4;
}

bool PropertyListWriter::utf8Escaped(std::u16string_view units)
{
    char *const start = room(qsizetype(units.size()) * 5);
    char *out = start;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            switch (c) {
            case u'&': out = std::copy_n("&amp;", 5, out); break;
            case u'<': out = std::copy_n("&lt;", 4, out); break;
            case u'>': out = std::copy_n("&gt;", 4, out); break;
            default: *out++ = char(c); break;
            }
        } else if (c < 0x800) {
            *out++ = char(0xc0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (c < 0xd800 || c > 0xdfff) {
            *out++ = char(0xe0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3f));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (c <= 0xdbff && i + 1 < units.size() && units[i + 1] >= 0xdc00 && units[i + 1] <= 0xdfff) {
            const char32_t point = 0x10000 + ((char32_t(c) - 0xd800) << 10) + (char32_t(units[i + 1]) - 0xdc00);
            ++i;
            *out++ = char(0xf0 | (point >> 18));
            *out++ = char(0x80 | ((point >> 12) & 0x3f));
            *out++ = char(0x80 | ((point >> 6) & 0x3f));
            *out++ = char(0x80 | (point & 0x3f));
        } else {
            return false;
        }
    }
    m_size += out - start;
    return true;
}

void PropertyListWriter::escaped(QStringView value)
{
    // Most texts (addresses, ids, file names) are ASCII: measured first, then copied in one go
    // without a UTF-8 temporary.
    const std::u16string_view units(value.utf16(), size_t(value.size()));
    qsizetype length = 0;
    for (const char16_t c : units) {
        if (c >= 0x80) {
            length = -1;
            break;
        }
        length += escapedLength(c);
    }
    if (length >= 0) {
        char *out = room(length);
        m_size += length;
        for (const char16_t c : units) {
            switch (c) {
            case u'&': out = std::copy_n("&amp;", 5, out); break;
            case u'<': out = std::copy_n("&lt;", 4, out); break;
            case u'>': out = std::copy_n("&gt;", 4, out); break;
            default: *out++ = char(c); break;
            }
        }
        return;
    }
    // Other texts are encoded straight into the buffer (at most three bytes a unit, escapes
    // at most five); a lone surrogate takes Qt's own encoding below.
    if (utf8Escaped(units))
        return;
    const QByteArray utf8 = value.toUtf8();
    const char *data = utf8.constData();
    qsizetype plain = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char *entity = nullptr;
        switch (data[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        default: continue;
        }
        put(data + plain, i - plain);
        put(entity, qsizetype(std::strlen(entity)));
        plain = i + 1;
    }
    put(data + plain, utf8.size() - plain);
}
