/*
 * Tests, scans and converts texts without keeping state. Emoji are found by cutting the text into
 * graphemes and testing the first UTF-16 units of each against fixed ranges. Null and empty
 * results differ in URL decoding: null means failure or no input.
 */
#include "toolkit/foundation/StringContent.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <cmath>

namespace {

// Needs a sequence of at least one unit, which emojis() ensures. After a surrogate pair the rest
// is not looked at, so a longer sequence is accepted whole on its first code point.
bool isEmojiSequence(QStringView sequence)
{
    const char16_t first = sequence.at(0).unicode();
    if (QChar::isHighSurrogate(first)) {
        if (sequence.size() < 2 || !QChar::isLowSurrogate(sequence.at(1).unicode()))
            return false;
        const char32_t code = QChar::surrogateToUcs4(first, sequence.at(1).unicode());
        return code >= 0x1D000 && code <= 0x1F77F;
    }
    // Two or more units starting outside the surrogates pass only with U+20E3 in second place; the
    // ranges below therefore see single units only.
    if (sequence.size() > 1)
        return sequence.at(1).unicode() == 0x20E3;
    if (first >= 0x2100 && first <= 0x27FF)
        return first != 0x263B;
    if (first >= 0x2B05 && first <= 0x2B07)
        return true;
    if (first >= 0x3297 && first <= 0x3299)
        return true;
    switch (first) {
    case 0x2934: case 0x2935:
    case 0x2B1B: case 0x2B1C:
    case 0x00A9: case 0x00AE:
    case 0x2B50: case 0x2B55:
    case 0x3030: case 0x303D:
        return true;
    default:
        return false;
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString twoDigits(qint64 value)
{
    return value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

} // namespace

namespace StringContent {

bool isEmpty(const QString &text)
{
    return text.trimmed().isEmpty();
}

QStringList emojis(const QString &text)
{
    QStringList found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // No further boundary is reported as -1; taking the rest of the text then keeps the
        // sequence non-empty and ends the loop.
        if (end <= start)
            end = text.size();
        const QStringView sequence = QStringView(text).mid(start, end - start);
        if (isEmojiSequence(sequence))
            found.append(sequence.toString());
        start = end;
    }
    return found;
}

QString decodeFromURL(const QString &text)
{
    if (text.isNull())
        return {};
    QString plus = text;
    // Done before the escapes are decoded, so an escaped plus survives: "a+b%2Bc" gives "a b+c".
    plus.replace(QLatin1Char('+'), QLatin1Char(' '));
    const QByteArray encoded = plus.toUtf8();
    QByteArray decoded;
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c != '%') {
            decoded.append(c);
            continue;
        }
        // An escape cut off by the end of the text yields -1 and fails like a wrong digit: "100%"
        // gives null.
        const int high = i + 1 < encoded.size() ? hexValue(encoded.at(i + 1)) : -1;
        const int low = i + 2 < encoded.size() ? hexValue(encoded.at(i + 2)) : -1;
        if (high < 0 || low < 0)
            return {};
        decoded.append(char(high * 16 + low));
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    // Stateless makes an unfinished character at the end an error instead of input to be
    // continued.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = utf8.decode(decoded);
    if (utf8.hasError())
        return {};
    // The empty text stays a text, not nothing.
    return result.isNull() ? QString(QLatin1String("")) : result;
}

QString hour_min_sec(double seconds)
{
    // Far beyond any duration; keeps the integer conversions defined.
    constexpr double limit = 1e15;
    // Written as a negation so that not-a-number, which fails every comparison, becomes 0 too.
    if (!(seconds > 0))
        seconds = 0;
    seconds = std::min(seconds, limit);
    // Whole seconds first: the same fields as cutting each quotient, without rounding slips.
    const auto whole = qint64(std::floor(seconds));
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole % 3600 / 60;
    const qint64 secs = whole % 60;
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
}

} // namespace StringContent
