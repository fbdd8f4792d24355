#include "toolkit/foundation/DateFormat.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <limits>

namespace {

const QString defaultFormat = QStringLiteral("yyyy-MM-dd HH:mm");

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

bool sameDay(const QDateTime &date, const QDate &day)
{
    return date.isValid() && date.toLocalTime().date() == day;
}

QDate today()
{
    return DateFormat::now().toLocalTime().date();
}

bool isToday(const QDateTime &date)
{
    return sameDay(date, today());
}

bool isYesterday(const QDateTime &date)
{
    return sameDay(date, today().addDays(-1));
}

bool isThisYear(const QDateTime &date)
{
    return date.isValid() && date.toLocalTime().date().year() == today().year();
}

// Seconds from the date to now, and the whole-second count the texts show.
struct Elapsed
{
    double seconds = 0;
    qint32 whole = 0;
};

Elapsed elapsedSince(const QDateTime &date)
{
    Elapsed elapsed;
    elapsed.seconds = double(date.msecsTo(DateFormat::now())) / 1000.0;
    const double cut = std::trunc(elapsed.seconds);
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    elapsed.whole = qint32(std::clamp(cut, lowest, highest));
    return elapsed;
}

} // namespace

namespace DateFormat {

QDateTime now()
{
    std::function<QDateTime()> clock;
    {
        QMutexLocker lock(&clockMutex);
        clock = clockOverride;
    }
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
    return date.toLocalTime().toString(toQtFormat(pattern, Use::Write));
}

QString showTimeByTypeA(const QDateTime &date)
{
    if (!date.isValid())
        return QStringLiteral("刚刚");
    const Elapsed elapsed = elapsedSince(date);
    if (elapsed.seconds / 60 <= 1)
        return QStringLiteral("刚刚");
    if (elapsed.seconds / 3600 <= 1)
        return QStringLiteral("%1 分钟前").arg(elapsed.whole / 60);
    if (elapsed.seconds / 86400 <= 1)
        return QStringLiteral("%1 小时前").arg(elapsed.whole / 3600);
    if (isYesterday(date))
        return QStringLiteral("昨天");
    if (isTheDayBeforeYestoday(date))
        return QStringLiteral("前天");
    if (isThisYear(date))
        return stringWithFormat(date, QStringLiteral("MM.dd"));
    return stringWithFormat(date, QStringLiteral("yyyy.MM.dd"));
}

QString showTimeByTypeB(const QDateTime &date)
{
    if (!date.isValid())
        return QStringLiteral("刚刚");
    const Elapsed elapsed = elapsedSince(date);
    if (elapsed.seconds / 60 <= 1)
        return QStringLiteral("刚刚");
    if (elapsed.seconds / 3600 <= 1)
        return QStringLiteral("%1 分钟前").arg(elapsed.whole / 60);
    if (isToday(date))
        return stringWithFormat(date, QStringLiteral("今天 HH:mm"));
    if (isYesterday(date))
        return stringWithFormat(date, QStringLiteral("昨天 HH:mm"));
    if (isTheDayBeforeYestoday(date))
        return stringWithFormat(date, QStringLiteral("前天 HH:mm"));
    if (isThisYear(date))
        return stringWithFormat(date, QStringLiteral("MM.dd HH:mm"));
    return stringWithFormat(date, QStringLiteral("yyyy.MM.dd HH:mm"));
}

QString showTimeByTypeC(const QDateTime &date)
{
    if (!date.isValid())
        return QLatin1String("");
    if (isThisYear(date))
        return stringWithFormat(date, QStringLiteral("MM-dd HH:mm"));
    return stringWithFormat(date, QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString showTimeFormatB(const QDateTime &date)
{
    return showTimeByTypeB(date);
}

bool isTheDayBeforeYestoday(const QDateTime &date)
{
    return sameDay(date, today().addDays(-2));
}

QDateTime dateFromString(const QString &text)
{
    return dateFromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime dateFromString(const QString &text, const QString &format)
{
    if (text.isEmpty())
        return {};
    const QString &pattern = format.isEmpty() ? defaultFormat : format;
    return QDateTime::fromString(text, toQtFormat(pattern, Use::Read));
}

} // namespace DateFormat
