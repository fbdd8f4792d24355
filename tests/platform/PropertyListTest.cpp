#include "common/TestSupport.h"

#include "platform/PropertyList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

TEST(PropertyList, RoundTripsEveryKindOfValue)
{
    TempHome home;
    const QVariantMap root{
        {"text", QStringLiteral("中文 <&>")},
        {"negative", qint64(-5)},
        {"big", qint64(9007199254740993LL)},
        {"real", 2.5},
        {"flag", true},
        {"date", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc())},
        {"data", QByteArray("\x00\x01", 2)},
        {"list", QVariantList{1, QStringLiteral("a"), QVariantMap{{"x", 1}}}},
        {"absent", QVariant()},
    };
    const QString path = home.file("nested/dir/a.plist");
    ASSERT_TRUE(PropertyList::writeFile(path, root, PropertyList::ownerOnly));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const auto read = PropertyList::readFile(path);
    ASSERT_TRUE(read);
    const QVariantMap map = read->toMap();
    EXPECT_EQ(map.value("text").toString(), QStringLiteral("中文 <&>"));
    EXPECT_EQ(map.value("negative").toLongLong(), -5);
    EXPECT_EQ(map.value("big").toLongLong(), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(map.value("real").toDouble(), 2.5);
    EXPECT_TRUE(map.value("flag").toBool());
    EXPECT_EQ(map.value("date").toDateTime(), root.value("date").toDateTime());
    EXPECT_EQ(map.value("data").toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_EQ(map.value("list").toList().at(2).toMap().value("x").toInt(), 1);
    EXPECT_FALSE(map.contains("absent"));
}

TEST(PropertyList, UnreadableInputGivesNothingAndAFailedWriteKeepsTheOldFile)
{
    EXPECT_FALSE(PropertyList::fromBytes(""));
    EXPECT_FALSE(PropertyList::fromBytes("not a plist"));
    EXPECT_FALSE(PropertyList::fromBytes("<plist><dict><key>a</key>"));
    EXPECT_FALSE(PropertyList::readFile("/nonexistent/file.plist"));

    TempHome home;
    const QString path = home.file("keep.plist");
    ASSERT_TRUE(PropertyList::writeFile(path, QVariantMap{{"v", 1}}));
    QDir(home.path()).mkdir("blocked.plist");
    EXPECT_FALSE(PropertyList::writeFile(home.file("blocked.plist"), QVariantMap{{"v", 2}}));
    EXPECT_EQ(PropertyList::readFile(path)->toMap().value("v").toInt(), 1);
}

// A file that cannot be written is read back from memory for the rest of the process, the
// newest save first, until a write of it succeeds: a save the app could not put on disk is
// not lost before it ends. (The folder lies below a file, where nobody may write: a read-only
// folder stops no writes of root, who runs these tests here.)
TEST(PropertyList, AFileThatCannotBeWrittenIsKeptInMemoryUntilAWriteSucceeds)
{
    TempHome home;
    QFile blocker(home.file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = home.file("blocker/settings.plist");
    for (const int value : {1, 2}) {
        EXPECT_FALSE(PropertyList::writeFile(path, QVariantMap{{"v", value}})) << "the failure is told";
        const auto kept = PropertyList::readFile(path);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->toMap().value("v").toInt(), value);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(PropertyList::readFile(home.file("blocker/other.plist"))) << "only what was saved";

    // The folder can be written again: the file on disk holds the truth once more.
    ASSERT_TRUE(QFile::remove(home.file("blocker")));
    ASSERT_TRUE(PropertyList::writeFile(path, QVariantMap{{"v", 3}}));
    EXPECT_EQ(PropertyList::readFile(path)->toMap().value("v").toInt(), 3);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(PropertyList::readFile(path)) << "nothing kept once written";
}

// A damaged archive is a fresh state, never the end of the process: every mutation of a
// written file reads as nothing or as some value. A binary list whose key holds a NUL
// character made the reader abort.
TEST(PropertyList, DamagedFilesNeverEndTheProcess)
{
    static const char binaryWithNulKey[] =
        "\x62\x70\x6c\x69\x73\x74\x30\x30\xd1\x01\x02\x63\x00\xe9\x00\x00\x00\x62\x10\x01\x08\x0b\x12\x00\x00"
        "\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x14";
    EXPECT_FALSE(PropertyList::fromBytes(QByteArray(binaryWithNulKey, sizeof(binaryWithNulKey) - 1)));

    TempHome home;
    const QString path = home.file("UsersManager.plist");
    ASSERT_TRUE(PropertyList::writeFile(
        path, QVariantMap{{"users", QVariantList{QVariantMap{{"$class", "UserModel"}, {"userName", "li"}, {"id", 5}}}},
                          {"current", QVariantMap{{"userName", QStringLiteral("中文")}}}}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    // Truncations, and single bytes replaced through the whole file.
    for (qsizetype cut = 0; cut < written.size(); cut += 7)
        PropertyList::fromBytes(written.left(cut));
    for (qsizetype at = 0; at < written.size(); ++at) {
        for (const char replacement : {'\0', '<', '>', '&', '\xff'}) {
            QByteArray damaged = written;
            damaged[at] = replacement;
            PropertyList::fromBytes(damaged);
        }
    }
    SUCCEED();
}

// Reals keep the text they have always had: Qt's 17 significant digits, including the values
// that lie exactly halfway between two 17-digit texts (rounded up) and negative zero ("0").
TEST(PropertyList, WritesRealsWithSeventeenDigitsAsBefore)
{
    const double reals[] = {0.0, -0.0, 0.1, 1.0 / 3, 120.5, -30.25, 1e-5, 1e16, 1e17, 1e22, 123456789012345678.0,
                            6372381070845.65625, 1238149735313913.25, -96055494236683.0625, 2.2250738585072014e-308,
                            4.9e-324, 1.7976931348623157e308, 1e100, -2.5e-310};
    for (const double value : reals) {
        const QByteArray expected = "<real>" + QByteArray::number(value, 'g', 17) + "</real>";
        EXPECT_TRUE(PropertyList::toXml(QVariantList{value}).contains(expected)) << expected.constData();
    }
    const QByteArray special = PropertyList::toXml(QVariantList{qQNaN(), qInf(), -qInf()});
    EXPECT_TRUE(special.contains("<real>nan</real>\n<real>+infinity</real>\n<real>-infinity</real>"));
}

TEST(PropertyList, WritesDatesAsTheirUtcSecondsAsBefore)
{
    // Local, UTC and offset times, before 1970, at the turn of a day, a leap day, and years
    // beyond four digits; milliseconds are dropped, as they always were.
    const QDateTime dates[] = {
        QDateTime(QDate(2026, 12, 14), QTime(9, 0)),
        QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 999), QTimeZone::utc()),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), QTimeZone::utc()),
        QDateTime(QDate(1900, 3, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime(QDate(2000, 2, 29), QTime(23, 30), QTimeZone(-5 * 3600)),
        QDateTime(QDate(2016, 3, 3), QTime(0, 30), QTimeZone(8 * 3600)),
        QDateTime(QDate(1000, 1, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), QTimeZone::utc()),
        QDateTime(QDate(999, 12, 31), QTime(12, 0), QTimeZone::utc()),
        QDateTime(QDate(12000, 6, 1), QTime(12, 0), QTimeZone::utc()),
        QDateTime(QDate(-44, 3, 15), QTime(12, 0), QTimeZone::utc()),
    };
    for (const QDateTime &date : dates) {
        const QByteArray expected = "<date>" + date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1()
                                    + "</date>";
        EXPECT_TRUE(PropertyList::toXml(QVariantList{date}).contains(expected)) << expected.constData();
    }
}

TEST(PropertyList, WritesTextsAsTheirEscapedUtf8)
{
    const QString texts[] = {
        QStringLiteral("plain & <simple>"),
        QStringLiteral("本课程 <讲解> 沟通 & 协作"),
        QStringLiteral("café ß ©"),
        QString::fromUtf16(u"\U0001F600 smile \U00020BB7"),
        QString(QChar(0xd800)) + QStringLiteral("lone 学"),
        QStringLiteral("end ") + QChar(0xdfff),
    };
    for (const QString &text : texts) {
        QByteArray escaped = text.toUtf8();
        escaped.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
        EXPECT_TRUE(PropertyList::toXml(QVariantList{text}).contains("<string>" + escaped + "</string>"))
            << escaped.constData();
    }
}
