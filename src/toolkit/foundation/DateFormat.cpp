#include "toolkit/foundation/DateFormat.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace {

const QString defaultFormat = QStringLiteral("yyyy-MM-dd HH:mm");
const QString timestampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QMutex clockMutex;
std::function<QDateTime()> clockOverride;

enum class Use { Write, Read };

// Appends literal text in Qt's quoting: one quoted run in which two single quotes stand for
// one; a literal made only of quotes goes unquoted, two for each.
void appendLiteral(QString &out, const QString &text)
{
    if (text.isEmpty())
        return;
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    if (text.count(QLatin1Char('\'')) == text.size()) {
        out += doubled;
        return;
    }
    out += QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// One field of a date pattern, `count` repetitions of `letter`, as Qt's format. Reading takes
// the one-letter numeric forms so that unpadded numbers ("2016-5-3 8:30") read too.
QString qtField(char16_t letter, qsizetype count, Use use)
{
    const bool read = use == Use::Read;
    auto numeric = [&](const char *one, const char *two) {
        return QString::fromLatin1(count == 1 || read ? one : two);
    };
    switch (letter) {
    case u'y': case u'u': case u'Y':
        return QString::fromLatin1(count == 2 ? "yy" : "yyyy");
    case u'M': case u'L':
        if (count >= 4)
            return QStringLiteral("MMMM");
        if (count == 3)
            return QStringLiteral("MMM");
        return numeric("M", "MM");
    case u'd':
        return numeric("d", "dd");
    case u'H': case u'k':
        return numeric("H", "HH");
    case u'h': case u'K':
        return numeric("h", "hh");
    case u'm':
        return numeric("m", "mm");
    case u's':
        return numeric("s", "ss");
    case u'S':
        return QStringLiteral("zzz");
    case u'a':
        return QStringLiteral("AP");
    case u'E':
        return QString::fromLatin1(count >= 4 ? "dddd" : "ddd");
    case u'z': case u'Z': case u'v': case u'V': case u'O': case u'X': case u'x':
        return QStringLiteral("t");
    default:
        return {};
    }
}

// A date pattern (letters are fields, quoted text and other characters literal) as the
// equivalent Qt format, in which every literal is quoted.
QString toQtFormat(const QString &pattern, Use use)
{
    QString out;
    QString literal;
    auto flush = [&] {
        appendLiteral(out, literal);
        literal.clear();
    };
    qsizetype i = 0;
    while (i < pattern.size()) {
        const char16_t c = pattern.at(i).unicode();
        if (c == u'\'') {
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                literal += QLatin1Char('\'');
                i += 2;
                continue;
            }
            ++i;
            while (i < pattern.size()) {
                if (pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += pattern.at(i);
                ++i;
            }
            continue;
        }
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            qsizetype end = i;
            while (end < pattern.size() && pattern.at(end).unicode() == c)
                ++end;
            const QString field = qtField(c, end - i, use);
            // A letter with no field of ours is dropped rather than read as some other field.
            if (!field.isEmpty()) {
                flush();
                out += field;
            }
            i = end;
            continue;
        }
        literal += pattern.at(i);
        ++i;
    }
    flush();
    return out;
}

// A pattern as Qt's format, converted once per thread: lists write and read a date for every
// row they show.
QString qtFormat(const QString &pattern, Use use)
{
    thread_local QHash<QString, QString> converted[2];
    QHash<QString, QString> &known = converted[use == Use::Read ? 1 : 0];
    auto found = known.constFind(pattern);
    if (found == known.constEnd()) {
        if (known.size() >= 64)
            known.clear();
        found = known.insert(pattern, toQtFormat(pattern, use));
    }
    return found.value();
}

std::function<QDateTime()> clockInUse()
{
    QMutexLocker lock(&clockMutex);
    return clockOverride;
}

// The moment a relative text is written for, read from the clock once. Every local reading
// of the time asks the C library for the time zone, which looks at the zone file again, so
// the system clock is read in milliseconds and its calendar day only when a text needs it.
class Reference
{
public:
    Reference()
    {
        if (const std::function<QDateTime()> clock = clockInUse()) {
            m_now = clock();
            m_valid = m_now.isValid();
            m_msecs = m_valid ? m_now.toMSecsSinceEpoch() : 0;
        } else {
            m_msecs = QDateTime::currentMSecsSinceEpoch();
        }
    }

    // A clock that answers no time makes every date "now".
    bool valid() const { return m_valid; }
    qint64 msecs() const { return m_msecs; }

    QDate today()
    {
        if (!m_today.isValid() && m_valid)
            m_today = (m_now.isValid() ? m_now : QDateTime::fromMSecsSinceEpoch(m_msecs)).toLocalTime().date();
        return m_today;
    }

private:
    QDateTime m_now;
    bool m_valid = true;
    qint64 m_msecs = 0;
    QDate m_today;
};

bool sameDay(const QDateTime &date, const QDate &day)
{
    return date.isValid() && date.toLocalTime().date() == day;
}

bool isToday(const QDateTime &date, Reference &reference)
{
    return sameDay(date, reference.today());
}

bool isYesterday(const QDateTime &date, Reference &reference)
{
    return sameDay(date, reference.today().addDays(-1));
}

bool isTheDayBeforeYesterday(const QDateTime &date, Reference &reference)
{
    return sameDay(date, reference.today().addDays(-2));
}

bool isThisYear(const QDateTime &date, Reference &reference)
{
    return date.isValid() && date.toLocalTime().date().year() == reference.today().year();
}

// Seconds from the date to now, and the whole-second count the texts show.
struct Elapsed
{
    double seconds = 0;
    qint32 whole = 0;
};

Elapsed elapsedSince(const QDateTime &date, const Reference &reference)
{
    Elapsed elapsed;
    if (!reference.valid())
        return elapsed;
    elapsed.seconds = double(reference.msecs() - date.toMSecsSinceEpoch()) / 1000.0;
    const double cut = std::trunc(elapsed.seconds);
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    elapsed.whole = qint32(std::clamp(cut, lowest, highest));
    return elapsed;
}

// Reads "yyyy-M-d H:m:s" with a four-digit year and one or two digits a field, the shape
// every answer's times have, without Qt's general parser: that one asks for the time zone
// several times a date. Anything else, or a time the zone skips, answers none and is left to
// the general parser.
std::optional<QDateTime> readPlainTimestamp(const QString &text)
{
    qsizetype at = 0;
    auto number = [&](int minDigits, int maxDigits) -> std::optional<int> {
        int value = 0;
        int digits = 0;
        while (at < text.size() && digits < maxDigits && text.at(at).unicode() >= u'0' && text.at(at).unicode() <= u'9') {
            value = value * 10 + (text.at(at).unicode() - u'0');
            ++at;
            ++digits;
        }
        if (digits < minDigits)
            return std::nullopt;
        return value;
    };
    auto separator = [&](char16_t expected) {
        if (at >= text.size() || text.at(at).unicode() != expected)
            return false;
        ++at;
        return true;
    };
    // Year, month, day, hour, minute, second: their digits and what follows each.
    struct Field
    {
        int minDigits;
        int maxDigits;
        char16_t after; // 0: the end of the text
    };
    static constexpr Field fields[] = {{4, 4, u'-'}, {1, 2, u'-'}, {1, 2, u' '}, {1, 2, u':'}, {1, 2, u':'}, {1, 2, 0}};
    int values[std::size(fields)] = {};
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto value = number(fields[i].minDigits, fields[i].maxDigits);
        if (!value || (fields[i].after ? !separator(fields[i].after) : at != text.size()))
            return std::nullopt;
        values[i] = *value;
    }
    const QDate date(values[0], values[1], values[2]);
    const QTime time(values[3], values[4], values[5]);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime read(date, time);
    if (!read.isValid() || read.date() != date || read.time() != time)
        return std::nullopt;
    return read;
}

} // namespace

namespace DateFormat {

QDateTime now()
{
    const std::function<QDateTime()> clock = clockInUse();
    return clock ? clock() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&clockMutex);
    clockOverride = std::move(clock);
}

QString stringWithFormat(const QDateTime &date, const QString &format)
{
    if (!date.isValid())
        return {};
    const QString &pattern = format.isEmpty() ? defaultFormat : format;
    return date.toLocalTime().toString(qtFormat(pattern, Use::Write));
}

QString showTimeByTypeA(const QDateTime &date)
{
    if (!date.isValid())
        return QStringLiteral("刚刚");
    Reference reference;
    const Elapsed elapsed = elapsedSince(date, reference);
    if (elapsed.seconds / 60 <= 1)
        return QStringLiteral("刚刚");
    if (elapsed.seconds / 3600 <= 1)
        return QStringLiteral("%1 分钟前").arg(elapsed.whole / 60);
    if (elapsed.seconds / 86400 <= 1)
        return QStringLiteral("%1 小时前").arg(elapsed.whole / 3600);
    if (isYesterday(date, reference))
        return QStringLiteral("昨天");
    if (isTheDayBeforeYesterday(date, reference))
        return QStringLiteral("前天");
    if (isThisYear(date, reference))
        return stringWithFormat(date, QStringLiteral("MM.dd"));
    return stringWithFormat(date, QStringLiteral("yyyy.MM.dd"));
}

QString showTimeByTypeB(const QDateTime &date)
{
    if (!date.isValid())
        return QStringLiteral("刚刚");
    Reference reference;
    const Elapsed elapsed = elapsedSince(date, reference);
    if (elapsed.seconds / 60 <= 1)
        return QStringLiteral("刚刚");
    if (elapsed.seconds / 3600 <= 1)
        return QStringLiteral("%1 分钟前").arg(elapsed.whole / 60);
    if (isToday(date, reference))
        return stringWithFormat(date, QStringLiteral("今天 HH:mm"));
    if (isYesterday(date, reference))
        return stringWithFormat(date, QStringLiteral("昨天 HH:mm"));
    if (isTheDayBeforeYesterday(date, reference))
        return stringWithFormat(date, QStringLiteral("前天 HH:mm"));
    if (isThisYear(date, reference))
        return stringWithFormat(date, QStringLiteral("MM.dd HH:mm"));
    return stringWithFormat(date, QStringLiteral("yyyy.MM.dd HH:mm"));
}

QString showTimeByTypeC(const QDateTime &date)
{
    if (!date.isValid())
        return QLatin1String("");
    Reference reference;
    if (isThisYear(date, reference))
        return stringWithFormat(date, QStringLiteral("MM-dd HH:mm"));
    return stringWithFormat(date, QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString showTimeFormatB(const QDateTime &date)
{
    return showTimeByTypeB(date);
}

bool isTheDayBeforeYestoday(const QDateTime &date)
{
    Reference reference;
    return isTheDayBeforeYesterday(date, reference);
}

QDateTime dateFromString(const QString &text)
{
    return dateFromString(text, timestampFormat);
}

QDateTime dateFromString(const QString &text, const QString &format)
{
    if (text.isEmpty())
        return {};
    const QString &pattern = format.isEmpty() ? defaultFormat : format;
    if (pattern == timestampFormat) {
        if (const std::optional<QDateTime> read = readPlainTimestamp(text))
            return *read;
    }
    return QDateTime::fromString(text, qtFormat(pattern, Use::Read));
}

} // namespace DateFormat
