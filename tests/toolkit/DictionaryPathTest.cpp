/*
 * Looks up values in nested string-keyed maps by path and checks how the typed readers convert or
 * refuse what they find. The input comes from fixture(), which parses JSON, or from holding(),
 * which puts one value under the key "v". A reader first walks the path, then judges the kind of
 * value reached; its default stands in when the path finds nothing or a kind it cannot use. JSON
 * null is a value of its own, the null marker, and differs from a missing key.
 */
#include "toolkit/foundation/DictionaryPath.h"

#include <gtest/gtest.h>

namespace {

// Under "a" there is both a dictionary "b" with a key "c" and a key spelled "b.c", so the
// separators in use decide which one a path finds. The id is 2^53 + 1, which a double cannot hold
// exactly, so it exposes a conversion through floating point.
QVariantMap fixture()
{
    return DictionaryPath::dictWithJsonString(QStringLiteral(R"({
        "a": {"b": {"c": 5}, "b.c": "dotted", "list": [1, 2], "text": "x", "nil": null},
        "id": 9007199254740993
    })")).toMap();
}

QVariantMap holding(const QVariant &value)
{
    return {{QStringLiteral("v"), value}};
}

// Gives values a text form, so numbers compare equal whatever integer type the parser chose, and
// failures print readably. Nothing found gets its own text, which keeps it apart from an empty or
// null value.
QString show(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("<nothing>");
    return DictionaryPath::jsonString(holding(value));
}

} // namespace

TEST(DictionaryPath, WalksPathsWithEitherSeparatorAndSkipsEmptyComponents)
{
    const QVariantMap dict = fixture();
    const QVariant five = 5;
    const QVariant bDict = QVariantMap{{QStringLiteral("c"), 5}};
    const struct
    {
        const char *path;
        // An empty {} leaves this QVariant invalid, meaning the path must find nothing. That
        // includes the empty path and a lone separator, which do not return the root dictionary.
        QVariant expected;
    } cases[] = {
        {"a.b.c", five},
        {"a/b/c", five},
        {"a.b/c", five},
        {"a//b///c", five},
        {"/a/b/c", five},
        {"a/b/", bDict},       // a trailing separator names the dictionary reached
        {"a/b/c/", {}},        // ... and needs one there
        {"a/text/", {}},
        {"a/list/0", {}},      // lists and texts are not walked through
        {"a/text/x", {}},
        {"a/missing", {}},
        {"", {}},
        {"/", {}},
        {"..", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(show(DictionaryPath::objectAtPath(dict, QString::fromLatin1(c.path))), show(c.expected)) << c.path;
}

TEST(DictionaryPath, AnExplicitSeparatorKeepsDotsInKeys)
{
    const QVariantMap dict = fixture();
    // With only "/" splitting, the components are "a" and "b.c", which finds the dotted key. The
    // default walk below also splits at dots and reaches 5 instead.
    EXPECT_EQ(DictionaryPath::objectAtPath(dict, QStringLiteral("a/b.c"), QStringLiteral("/")).toString(),
              QStringLiteral("dotted"));
    EXPECT_EQ(DictionaryPath::objectAtPath(dict, QStringLiteral("a.b.c")).toInt(), 5);
    // Here "a.b" is one whole key, and the root has no such key.
    EXPECT_FALSE(DictionaryPath::objectAtPath(dict, QStringLiteral("a.b"), QStringLiteral("/")).isValid());
    // A separator may be longer than one character.
    EXPECT_EQ(DictionaryPath::objectAtPath(dict, QStringLiteral("a::b::c"), QStringLiteral("::")).toInt(), 5);
    // No separator given behaves like the plain walk.
    EXPECT_EQ(DictionaryPath::objectAtPath(dict, QStringLiteral("a.b/c"), QString()).toInt(), 5);
}

TEST(DictionaryPath, NullMarkerAtTheEndOfAPath)
{
    const QVariantMap dict = fixture();
    // The plain lookup hands the marker back as a found value. The string and number readers treat
    // it as absent and use their default, but the bool reader answers false even when the default
    // is true.
    EXPECT_TRUE(DictionaryPath::isNullMarker(DictionaryPath::objectAtPath(dict, QStringLiteral("a.nil"))));
    EXPECT_TRUE(DictionaryPath::stringAtPath(dict, QStringLiteral("a.nil")).isNull());
    EXPECT_EQ(DictionaryPath::stringAtPath(dict, QStringLiteral("a.nil"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_FALSE(DictionaryPath::numberAtPath(dict, QStringLiteral("a.nil")).isValid());
    EXPECT_EQ(DictionaryPath::numberAtPath(dict, QStringLiteral("a.nil"), 7).toInt(), 7);
    EXPECT_FALSE(DictionaryPath::boolAtPath(dict, QStringLiteral("a.nil"), true));
    // The trailing separator asks for a dictionary, and the marker is not one.
    EXPECT_FALSE(DictionaryPath::objectAtPath(dict, QStringLiteral("a/nil/")).isValid());
}

// Numbers lose their fraction before the test, so 0.5 becomes 0 and is false while 1.5 becomes 1
// and is true; negative numbers count as true. For texts the case does not matter and leading
// spaces are not skipped. A "1" counts only when it stands alone: "10" is false.
TEST(DictionaryPath, BoolReadsNumbersByIntegerPartAndTextsByFirstLetter)
{
    const struct
    {
        QVariant value;
        bool expected;
    } cases[] = {
        {QStringLiteral("Yes"), true}, {QStringLiteral("yes"), true}, {QStringLiteral("true"), true},
        {QStringLiteral("T"), true},   {QStringLiteral("1"), true},   {QStringLiteral("10"), false},
        {QStringLiteral("0"), false},  {QStringLiteral("No"), false}, {QStringLiteral(""), false},
        {QStringLiteral(" yes"), false},
        {2, true}, {-1, true}, {0, false}, {0.5, false}, {1.5, true}, {true, true}, {false, false},
    };
    for (const auto &c : cases) {
        // The default must not leak into a decided answer.
        EXPECT_EQ(DictionaryPath::boolAtPath(holding(c.value), QStringLiteral("v"), !c.expected), c.expected)
            << c.value.toString().toStdString();
    }
    // Missing or of another type: the default.
    EXPECT_TRUE(DictionaryPath::boolAtPath({}, QStringLiteral("v"), true));
    EXPECT_FALSE(DictionaryPath::boolAtPath({}, QStringLiteral("v")));
    // The list holds a 1, yet it is not searched for a value; its kind alone leads to the default.
    EXPECT_TRUE(DictionaryPath::boolAtPath(holding(QVariantList{1}), QStringLiteral("v"), true));
}

// Any text counts as a number here, with 0 when it has no numeric start or overflows a double, as
// 1e999 does. The default is therefore not used for unreadable text, only for a missing value or
// another kind.
TEST(DictionaryPath, NumberKeepsNumbersAndReadsTheNumericStartOfTexts)
{
    const struct
    {
        QVariant value;
        double expected;
    } cases[] = {
        {QStringLiteral("abc"), 0}, {QStringLiteral(""), 0},     {QStringLiteral("12abc"), 12},
        {QStringLiteral(" 3.5"), 3.5}, {QStringLiteral("-2e3"), -2000}, {QStringLiteral(".5"), 0.5},
        {QStringLiteral("1e999"), 0}, {12.5, 12.5},
    };
    for (const auto &c : cases) {
        const QVariant number = DictionaryPath::numberAtPath(holding(c.value), QStringLiteral("v"));
        // An invalid QVariant also converts to 0, so without this check the rows expecting 0 would
        // pass when no number came back.
        ASSERT_TRUE(number.isValid()) << c.value.toString().toStdString();
        EXPECT_DOUBLE_EQ(number.toDouble(), c.expected) << c.value.toString().toStdString();
    }
    // 64-bit ids come back exact.
    EXPECT_EQ(DictionaryPath::numberAtPath(fixture(), QStringLiteral("id")).toLongLong(), 9007199254740993LL);
    EXPECT_FALSE(DictionaryPath::numberAtPath(fixture(), QStringLiteral("a.list")).isValid());
    EXPECT_EQ(DictionaryPath::numberAtPath(fixture(), QStringLiteral("a.list"), 3).toInt(), 3);
    EXPECT_EQ(DictionaryPath::numberAtPath(fixture(), QStringLiteral("a.b.c"), 3).toInt(), 5);
}

// Fractions are cut toward zero, so 12.9 gives 12 and -3.7 gives -3, and true is written as 1. An
// empty text is a found value and is returned as it is, not replaced by the default.
TEST(DictionaryPath, StringWritesNumbersAsTheir32BitIntegerPart)
{
    const struct
    {
        QVariant value;
        QString expected;
    } cases[] = {
        {12.9, QStringLiteral("12")},
        {-3.7, QStringLiteral("-3")},
        {42, QStringLiteral("42")},
        {true, QStringLiteral("1")},
        {QStringLiteral("text"), QStringLiteral("text")},
        {QStringLiteral(""), QStringLiteral("")},
    };
    for (const auto &c : cases) {
        const QString text = DictionaryPath::stringAtPath(holding(c.value), QStringLiteral("v"), QStringLiteral("dflt"));
        EXPECT_EQ(text, c.expected) << c.value.toString().toStdString();
    }
    EXPECT_TRUE(DictionaryPath::stringAtPath(holding(QVariantMap{}), QStringLiteral("v")).isNull());
    EXPECT_EQ(DictionaryPath::stringAtPath(holding(QVariantList{}), QStringLiteral("v"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST(DictionaryPath, ListAndDictionaryReadersCheckTheKind)
{
    const QVariantMap dict = fixture();
    // Without a default the reader returns an optional. It must be asserted before the next line
    // dereferences it, since reading an empty optional is undefined behaviour.
    ASSERT_TRUE(DictionaryPath::arrayAtPath(dict, QStringLiteral("a.list")).has_value());
    EXPECT_EQ(DictionaryPath::arrayAtPath(dict, QStringLiteral("a.list"))->size(), 2);
    EXPECT_FALSE(DictionaryPath::arrayAtPath(dict, QStringLiteral("a.b")).has_value());
    EXPECT_FALSE(DictionaryPath::arrayAtPath(dict, QStringLiteral("a.nil")).has_value());
    // With a default the result is a plain list. Three items prove it is the default, as the
    // fixture's own list has two.
    EXPECT_EQ(DictionaryPath::arrayAtPath(dict, QStringLiteral("a.text"), QVariantList{1, 2, 3}).size(), 3);

    ASSERT_TRUE(DictionaryPath::dictAtPath(dict, QStringLiteral("a/b")).has_value());
    EXPECT_EQ(DictionaryPath::dictAtPath(dict, QStringLiteral("a/b"))->value(QStringLiteral("c")).toInt(), 5);
    EXPECT_FALSE(DictionaryPath::dictAtPath(dict, QStringLiteral("a.list")).has_value());
    const QVariantMap fallback{{QStringLiteral("k"), 1}};
    EXPECT_EQ(DictionaryPath::dictAtPath(dict, QStringLiteral("a.nil"), fallback), fallback);
}

TEST(DictionaryPath, JsonTextParsingAndWriting)
{
    EXPECT_FALSE(DictionaryPath::dictWithJsonString(QStringLiteral("not json")).isValid());
    // The whole text must be one JSON document; a valid start followed by more is refused.
    EXPECT_FALSE(DictionaryPath::dictWithJsonString(QStringLiteral("{\"a\":1} trailing")).isValid());
    // A list at the top level is accepted too, so callers must check the kind they received.
    EXPECT_EQ(DictionaryPath::dictWithJsonString(QStringLiteral("[1, {\"a\": 2}]")).toList().size(), 2);

    EXPECT_EQ(DictionaryPath::jsonString({}), QStringLiteral("{}"));
    // Numbers are written as quoted text, so reading the output back gives strings, not the
    // original types.
    EXPECT_EQ(DictionaryPath::jsonString({{QStringLiteral("a"), 1}}), QStringLiteral(R"({"a":"1"})"));
    // QVariantMap keeps its keys sorted, which makes the order of the expected text fixed.
    const QVariantMap mixed{{QStringLiteral("b"), true},
                            {QStringLiteral("n"), DictionaryPath::nullMarker()},
                            {QStringLiteral("s"), QStringLiteral("say \"hi\"")}};
    // Nothing is escaped.
    EXPECT_EQ(DictionaryPath::jsonString(mixed), QStringLiteral(R"({"b":"1","n":"<null>","s":"say "hi""})"));
}

TEST(DictionaryPath, SetAnyObjectStoresTheNullMarkerForNothing)
{
    QVariantMap dict;
    DictionaryPath::setAnyObject(dict, QStringLiteral("gone"), QVariant());
    DictionaryPath::setAnyObject(dict, QStringLiteral("here"), 3);
    // value() on a missing key would just return an invalid QVariant, so this confirms that the
    // key itself was stored.
    EXPECT_TRUE(dict.contains(QStringLiteral("gone")));
    EXPECT_TRUE(DictionaryPath::isNullMarker(dict.value(QStringLiteral("gone"))));
    EXPECT_EQ(dict.value(QStringLiteral("here")).toInt(), 3);
}
