/*
 * Pins down the text helpers: blank tests, emoji search, URL decoding, time and thousands
 * formatting, trimming, the search for "@name" mentions, and the attributed string that carries
 * their colour. Several tests are tables of input and expected output, with the input added to the
 * failure message. Positions and lengths count UTF-16 units, as QString does. The mention tests
 * get their receivers from TestReceiver, whose userName is the name looked for after the "@".
 */
#include "TestReceiver.h"

#include "platform/AttributedString.h"
#include "toolkit/foundation/StringAt.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/foundation/StringUtil.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds a string from raw UTF-16 units, so a case can hold what a literal would hide or could not
// express, such as a lone surrogate or an invisible selector.
QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (char16_t code : codes)
        text.append(QChar(code));
    return text;
}

} // namespace

TEST(StringContent, IsEmptyOnlyForBlankTexts)
{
    EXPECT_TRUE(StringContent::isEmpty(QStringLiteral("")));
    EXPECT_TRUE(StringContent::isEmpty(QStringLiteral(" \t\r\n ")));
    EXPECT_TRUE(StringContent::isEmpty(QString()));
    EXPECT_FALSE(StringContent::isEmpty(QStringLiteral(" a ")));
    EXPECT_FALSE(StringContent::isEmpty(QStringLiteral("中")));
}

TEST(StringContent, EmojisCountOnlyTheFixedRangesPerComposedSequence)
{
    const QString grin = QString::fromUtf8("😀");           // U+1F600
    const QString flag = QString::fromUtf8("🇨🇳");           // two regional indicators
    const QString thinking = QString::fromUtf8("🤔");       // U+1F914, past the range
    const QString check = units({0x2714});
    // Close neighbours mark the edges of the ranges: 0x263A counts but 0x263B does not, and 0x2B06
    // counts but 0x2B08 does not. Two units together count for a keycap, yet the check mark, which
    // counts alone, is dropped once a selector follows it.
    const struct
    {
        QString text;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("a") + grin + QStringLiteral("b"), {grin}},
        {flag, {flag}},
        {check + QStringLiteral("x") + grin, {check, grin}},
        {units({0x2714, 0xFE0F}), {}},                 // with a variation selector: two units
        {units({'e', 0x0301}), {}},                    // e with a combining accent
        {units({0x263B}), {}},
        {units({0x263A}), {units({0x263A})}},
        {units({'1', 0x20E3}), {units({'1', 0x20E3})}}, // keycap
        {units({0x00A9, 0x00AE, 0x3030, 0x2B06, 0x3298}), {units({0x00A9}), units({0x00AE}), units({0x3030}),
                                                          units({0x2B06}), units({0x3298})}},
        {units({0x2B08, 0x00AA}), {}},
        {units({0xD83D}), {}},                          // lone high surrogate
        {thinking, {}},
        {QStringLiteral("中文 text"), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StringContent::emojis(c.text), c.expected) << c.text.toStdString();
}

TEST(StringContent, DecodeFromURL)
{
    // Plus signs turn into spaces before the escapes are decoded: "a+b%20c" gets two spaces, while
    // "1%2B1" keeps its plus. In the other order the decoded plus would become a space as well.
    const struct
    {
        const char *encoded;
        QString expected; // null: nothing
    } cases[] = {
        {"a+b%20c", QStringLiteral("a b c")},
        {"%E4%B8%AD%e6%96%87", QStringLiteral("中文")},
        {"1%2B1", QStringLiteral("1+1")},
        {"", QStringLiteral("")},
        {"%FF", QString()},        // not UTF-8
        {"%C3", QString()},        // cut UTF-8 sequence
        {"100%", QString()},       // malformed escape
        {"%zz", QString()},
    };
    for (const auto &c : cases) {
        const QString decoded = StringContent::decodeFromURL(QString::fromUtf8(c.encoded));
        // QString equality treats null and empty as the same, so nullness is compared on its own;
        // otherwise a failed decode would pass for a decoded empty text.
        EXPECT_EQ(decoded.isNull(), c.expected.isNull()) << c.encoded;
        EXPECT_EQ(decoded, c.expected) << c.encoded;
    }
    // Characters that arrive unescaped pass through unchanged, and the plus between them is still
    // replaced.
    EXPECT_EQ(StringContent::decodeFromURL(QStringLiteral("中+文")), QStringLiteral("中 文"));
}

TEST(StringContent, HourMinSec)
{
    // Fractions are cut, not rounded, so 59.9 stays at 59 seconds. 3725 is 1 * 3600 + 2 * 60 + 5.
    // Hours are padded to two digits but may grow past them, as 360000 / 3600 = 100 shows.
    // Negative and NaN input give zero time.
    const struct
    {
        double seconds;
        const char *expected;
    } cases[] = {
        {3725, "01:02:05"},   {0, "00:00:00"},  {59.9, "00:00:59"}, {3599.999, "00:59:59"},
        {36000, "10:00:00"},  {360000, "100:00:00"}, {-5, "00:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StringContent::hour_min_sec(c.seconds), QLatin1String(c.expected)) << c.seconds;
}

TEST(StringUtil, TrimAndCaseBlindEquality)
{
    // Only the ends are trimmed; the space between a and b stays.
    EXPECT_EQ(StringUtil::trim(QStringLiteral(" \n a b\t\r\n")), QStringLiteral("a b"));
    EXPECT_TRUE(StringUtil::isEqualToStringIgnoreCase(QStringLiteral("AbC"), QStringLiteral("aBc")));
    EXPECT_TRUE(StringUtil::isEqualToStringIgnoreCase(QStringLiteral(""), QStringLiteral("")));
    EXPECT_FALSE(StringUtil::isEqualToStringIgnoreCase(QStringLiteral("abc"), QStringLiteral("abd")));
    // A null text on either side gives false, even against an empty one, although two empty texts
    // are equal.
    EXPECT_FALSE(StringUtil::isEqualToStringIgnoreCase(QString(), QStringLiteral("")));
    EXPECT_FALSE(StringUtil::isEqualToStringIgnoreCase(QStringLiteral("a"), QString()));
}

TEST(StringUtil, NumberFormatToThousand)
{
    // From 1000 on, the count is divided by 1000 and kept to one decimal: 1250 is the exact tie
    // 1.25 and goes to the even digit, 1.2, while 1251 gives 1.3. Smaller counts stay plain,
    // negative ones included, and there is no larger unit, so two million is 2000.0K.
    const struct
    {
        qint64 count;
        const char *expected;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.0K"}, {1234, "1.2K"}, {1250, "1.2K"}, {1251, "1.3K"},
        {-5000, "-5000"}, {2000000, "2000.0K"}, {5000000000LL, "5000000.0K"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StringUtil::numberFormatToThousand(c.count), QLatin1String(c.expected)) << c.count;
}

TEST(StringAt, FindsTheFirstMentionOfEachReceiverInReceiverOrder)
{
    const auto li = TestReceiver::named(QStringLiteral("Li"));
    const auto lin = TestReceiver::named(QStringLiteral("Lin"));
    const auto absent = TestReceiver::named(QStringLiteral("Wang"));
    const auto nameless = TestReceiver::create();

    // The match is on plain text, so "@Li" is found at 0 inside "@Lin" and not at its own mention
    // at 11; the two results overlap. Results follow the order of the receivers, and the absent,
    // null and nameless ones leave no entry.
    const auto mentions = StringAt::findAtByReceivers(QStringLiteral("@Lin hello @Li"),
                                                      {absent, li, nullptr, nameless, lin});
    ASSERT_EQ(mentions.size(), 2);
    EXPECT_EQ(mentions[0].receiver, li);
    EXPECT_EQ(mentions[0].location, 0);
    EXPECT_EQ(mentions[0].length, 3);
    EXPECT_EQ(mentions[1].receiver, lin);
    EXPECT_EQ(mentions[1].location, 0);
    EXPECT_EQ(mentions[1].length, 4);

    // Ranges count UTF-16 units, so a surrogate pair before the mention counts two.
    const auto zhang = TestReceiver::named(QStringLiteral("张三"));
    const auto after = StringAt::findAtByReceivers(QString::fromUtf8("😀 @张三"), {zhang});
    ASSERT_EQ(after.size(), 1);
    // The emoji fills units 0 and 1 and the space unit 2, so the mention starts at 3; its length
    // is the "@" plus two characters.
    EXPECT_EQ(after[0].location, 3);
    EXPECT_EQ(after[0].length, 3);
}

TEST(StringAt, FormatColoursEveryMentionAndNothingElse)
{
    const QColor mention(107, 132, 194);
    const auto text = QStringLiteral("hi @Li and @Wu.");
    // The receivers come in the reverse of their order in the text, so the runs must be sorted by
    // position and not by receiver.
    const AttributedString formatted = StringAt::formatAtByReceivers(
        text, {TestReceiver::named(QStringLiteral("Wu")), TestReceiver::named(QStringLiteral("Li"))});
    EXPECT_EQ(formatted.string(), text);
    const QList<AttributedString::Run> runs = formatted.runs();
    // Must stop the test on failure, because the loop below indexes five runs.
    ASSERT_EQ(runs.size(), 5);
    const struct
    {
        qsizetype location;
        qsizetype length;
        bool coloured;
    } expected[] = {{0, 3, false}, {3, 3, true}, {6, 5, false}, {11, 3, true}, {14, 1, false}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(runs[i].location, expected[i].location) << i;
        EXPECT_EQ(runs[i].length, expected[i].length) << i;
        EXPECT_EQ(runs[i].attributes.foregroundColor.has_value(), expected[i].coloured) << i;
        if (expected[i].coloured) {
            // QColor equality also compares the colour model, so the colour is brought to RGB
            // first.
            EXPECT_EQ(runs[i].attributes.foregroundColor->toRgb(), mention) << i;
        }
    }
}

TEST(AttributedString, LaterAttributesWinPerAttributeAndRangesAreClipped)
{
    AttributedString text(QStringLiteral("0123456789"));
    AttributedString::Attributes red;
    red.foregroundColor = QColor(Qt::red);
    AttributedString::Attributes blueUnderlined;
    blueUnderlined.foregroundColor = QColor(Qt::blue);
    blueUnderlined.underline = true;
    AttributedString::Attributes link;
    link.link = QStringLiteral("https://example.com/");

    text.addAttributes(0, 6, red);
    // Units 4 and 5 are covered by both ranges, so blue replaces red there, and 6 and 7 get blue
    // alone.
    text.addAttributes(4, 4, blueUnderlined);
    // Clipping keeps the end of the range, -3 + 5 = 2, so the length shrinks; the range does not
    // slide to the right.
    text.addAttributes(-3, 5, link);                     // clipped to 0..2
    text.addAttributes(8, 1000, red);                    // clipped to the end
    text.addAttributes(20, 2, link);                     // outside: ignored
    text.addAttributes(3, 0, link);                      // empty: ignored

    EXPECT_EQ(text.attributesAt(1).link, QStringLiteral("https://example.com/"));
    EXPECT_EQ(text.attributesAt(1).foregroundColor, QColor(Qt::red));
    EXPECT_EQ(text.attributesAt(5).foregroundColor, QColor(Qt::blue));
    EXPECT_EQ(text.attributesAt(5).underline, true);
    // An attribute that was never set has no value, which is not the same as false.
    EXPECT_FALSE(text.attributesAt(3).underline.has_value());

    const auto runs = text.runs();
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const auto &run : runs)
        spans.append({run.location, run.length});
    // Runs break where the set of attributes changes: red with link, red alone, blue underlined,
    // red again. Units 4 to 7 form one run although red was first set on only half of them,
    // because the final attributes are equal.
    const QList<std::pair<qsizetype, qsizetype>> expected{{0, 2}, {2, 2}, {4, 4}, {8, 2}};
    EXPECT_EQ(spans, expected);
    // An empty text has no runs, while a text without attributes is still one run.
    EXPECT_TRUE(AttributedString().runs().isEmpty());
    EXPECT_EQ(AttributedString(QStringLiteral("ab")).runs().size(), 1);
}
