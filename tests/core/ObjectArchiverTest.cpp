/*
 * Checks that a model survives being archived as property list text, and that queued file writes
 * leave each file in its last state. The first test fills a course with awkward values, writes it
 * both directly and by way of a dictionary, and compares the bytes before reading it back. The
 * second sends many saves through one ArchiveWriteQueue, which writes them later, so
 * waitForWrites() has to come before any look at the files.
 */
#include "common/TestSupport.h"
#include "core/TestModels.h"

#include "core/model/ArchiveWriteQueue.h"
#include "core/model/ObjectArchiver.h"
#include "platform/PropertyList.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// The values are picked to expose differences between the two ways of writing: markup characters,
// an emoji outside the basic Unicode plane, a fraction with no exact binary form, nested
// containers and raw bytes.
SampleCourse::Ptr richCourse()
{
    auto course = SampleCourse::create();
    course->course_id = -42;
    course->course_name = QStringLiteral("沟通 <&> \"课程\" 🙂");
    course->userId = QString(); // absent: left out
    course->score = 0.1;
    course->is_required = true;
    // An invalid variant, a null string and an empty string stand close together because the
    // writers must treat each of them in the same way.
    course->tags = {QStringLiteral("a&b"), qint64(7), 2.5, QVariant(), QVariantMap{{"k", true}},
                    QVariantList{QString(), QStringLiteral("")}};
    // A QVariantHash has no fixed order, so both ways of writing must settle on the same order of
    // keys for their output to match.
    course->extra = {{"z", QVariantHash{{"b", 1}, {"a", QStringLiteral("x")}}},
                     {"a", QVariant()},
                     {"url", QUrl(QStringLiteral("http://h/p?q=1&r=<2>"))},
                     {"bytes", QByteArray("\x00\xff", 2)},
                     {"names", QStringList{QStringLiteral("one"), QString(), QStringLiteral("")}}};
    course->studyCount = qint64(9007199254740993LL);
    course->create_time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
    course->image_url = QUrl(QStringLiteral("http://127.0.0.1/cover.png"));
    auto chapter = SampleChapter::create();
    chapter->chapter_id = 3;
    chapter->title = QStringLiteral("第一章");
    course->first_chapter = chapter;
    // The same chapter object is used here and as first_chapter, so it is written twice. The null
    // entry must vanish, which leaves two of the three elements after reading.
    course->chapters = {chapter, nullptr, SampleChapter::create()};
    return course;
}

} // namespace

// The text made straight from a model is the one the dictionary path has always written, so
// archives written before and after read the same.
TEST(ObjectArchiver, WritesTheDictionaryPathsTextStraightFromTheModel)
{
    const auto course = richCourse();
    const auto empty = SampleCourse::create();
    // The score belongs to the course and the title to its chapters, so these names test the
    // exclusion at two depths.
    const ObjectArchiver::Options hidingTitles{{QStringLiteral("title"), QStringLiteral("score")}};
    for (const auto &[model, options] : {std::pair{course, ObjectArchiver::Options{}},
                                         std::pair{course, hidingTitles},
                                         std::pair{empty, ObjectArchiver::Options{}}}) {
        const QByteArray direct = ObjectArchiver::archiveXml(*model, options, 16);
        // The comparison is byte for byte, so even a difference in spacing or key order fails.
        EXPECT_EQ(direct, PropertyList::toXml(ObjectArchiver::archive(*model, options)));
        EXPECT_TRUE(PropertyList::fromBytes(direct)) << direct.constData();
    }

    const QByteArray hidden = ObjectArchiver::archiveXml(*course, hidingTitles);
    EXPECT_FALSE(hidden.contains("<key>title</key>")) << "excluded at every depth";
    EXPECT_FALSE(hidden.contains("<key>userId</key>")) << "absent values are left out";

    SampleCourse reread;
    // Unarchiving fills an object that already exists instead of returning a new one.
    ObjectArchiver::unarchive(PropertyList::fromBytes(ObjectArchiver::archiveXml(*course))->toMap(), reread);
    EXPECT_EQ(reread.course_name, course->course_name);
    EXPECT_EQ(reread.course_id, -42);
    EXPECT_DOUBLE_EQ(reread.score, 0.1);
    EXPECT_EQ(reread.studyCount.toLongLong(), 9007199254740993LL);
    EXPECT_EQ(reread.create_time, course->create_time);
    ASSERT_TRUE(reread.first_chapter);
    EXPECT_EQ(reread.first_chapter->title, QStringLiteral("第一章"));
    EXPECT_EQ(reread.chapters.size(), 2) << "a null model in a list is left out";
}

TEST(ArchiveWriteQueue, KeepsTheOrderOfSavesPerFileAndFlushesOnRequest)
{
    TempHome home;
    const QString first = home.file("user/a.plist");
    const QString second = home.file("user/b.plist");
    ArchiveWriteQueue queue;
    // Saves queued faster than they are written: the file ends as the last save left it,
    // however the earlier ones were skipped or written.
    for (int i = 1; i <= 40; ++i) {
        queue.write(first, PropertyList::toXml(QVariantMap{{"n", i}}));
        // The second file gets every third save, so its last value is 39, the largest multiple of
        // 3 up to 40.
        if (i % 3 == 0)
            queue.write(second, PropertyList::toXml(QVariantMap{{"n", i}}));
    }
    // Reading before this returns could find an older save, or no file at all.
    queue.waitForWrites();
    EXPECT_EQ(PropertyList::readFile(first)->toMap().value("n").toInt(), 40);
    EXPECT_EQ(PropertyList::readFile(second)->toMap().value("n").toInt(), 39);

    // A failed write leaves the file as it was and does not stop the queue.
    QDir(home.path()).mkpath("user/blocked.plist");
    // A directory already occupies this path, which makes the write fail.
    queue.write(home.file("user/blocked.plist"), PropertyList::toXml(QVariantMap{{"n", 1}}));
    // This save is queued behind the failing one, so finding 41 in the file shows that the queue
    // carried on. It also asks for owner-only access on a file that already exists.
    queue.write(first, PropertyList::toXml(QVariantMap{{"n", 41}}), PropertyList::ownerOnly);
    queue.waitForWrites();
    EXPECT_EQ(PropertyList::readFile(first)->toMap().value("n").toInt(), 41);
    // The mask keeps just the read bits of group and others, and none may remain.
    EXPECT_EQ(QFile::permissions(first) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}
