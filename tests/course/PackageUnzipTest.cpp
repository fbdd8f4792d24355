/*
 * Packs small zip archives with the test writer, unpacks them and compares the files on disk with
 * what should be there. One test covers ordinary unpacking over an existing folder, one covers
 * archives with bad entries, one covers files that are not complete archives, and the last checks
 * name decoding and target paths without a disk. The fixture keeps archive and target in one
 * temporary folder, so listing that folder after a run reveals both missing and stray files.
 */
#include "TestZip.h"

#include "course/data/files/CourseFileManager.h"
#include "course/data/files/PackageUnzipper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file and link under `root`, relative to it, hidden ones included.
QStringList filesUnder(const QString &root)
{
    QStringList found;
    // The System filter lists links whose target does not exist, which the other filters would
    // pass over. Folders themselves are not listed, so an empty one stays unnoticed.
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(root).relativeFilePath(it.next()));
    found.sort();
    return found;
}

// A sandbox holding the archive and the target folder side by side, so that anything
// written outside the target shows up as an extra file.
class PackageUnzip : public ::testing::Test
{
protected:
    QString archive() const { return m_sandbox.filePath(QStringLiteral("package.zip")); }
    // Three levels below the sandbox, so that three parent segments lead from here to the sandbox
    // itself, where a stray file is found.
    QString target() const { return m_sandbox.filePath(QStringLiteral("pkg/unzip_res/12_3")); }

    QTemporaryDir m_sandbox;
};

} // namespace

TEST_F(PackageUnzip, UnpacksFoldersAndNamesOverOlderFilesKeepingTheRest)
{
    writeFile(target() + QStringLiteral("/keep.txt"), "kept");
    writeFile(target() + QStringLiteral("/a/old.txt"), "old content");
    QStringEncoder gb("GB18030");
    // Written without the UTF-8 flag, so the reader has to recognise the encoding from the bytes.
    const QByteArray gbName = gb.encode(QStringLiteral("课程/第一章.txt"));
    const QByteArray bigVideo(300 * 1024, 'v');
    ASSERT_TRUE(writeTestZip(archive(), {
                                            {"a/old.txt", "new content"},
                                            {"b/", {}},
                                            {"b/c/new.txt", "fresh"},
                                            {"video.mp4", bigVideo, false},
                                            {gbName, "gb"},
                                            {QStringLiteral("讲义.pdf").toUtf8(), "utf8", true, 0100644, true},
                                        }));

    EXPECT_TRUE(CourseFileManager::unzipFilepath(archive(), target()));

    EXPECT_EQ(readAll(target() + QStringLiteral("/keep.txt")), "kept");
    EXPECT_EQ(readAll(target() + QStringLiteral("/a/old.txt")), "new content");
    EXPECT_EQ(readAll(target() + QStringLiteral("/b/c/new.txt")), "fresh");
    EXPECT_EQ(readAll(target() + QStringLiteral("/video.mp4")), bigVideo);
    EXPECT_EQ(readAll(target() + QStringLiteral("/课程/第一章.txt")), "gb");
    EXPECT_EQ(readAll(target() + QStringLiteral("/讲义.pdf")), "utf8");
    // Six files: the untouched one, the overwritten one and four new ones. The entry for the
    // folder b adds no file.
    EXPECT_EQ(filesUnder(target()).size(), 6) << filesUnder(target()).join(' ').toStdString();
}

TEST_F(PackageUnzip, RefusesHostileAndBrokenArchivesWithoutWritingOutside)
{
    const QByteArray good = "good";
    const QByteArray payload(1000, 'x');
    struct Case
    {
        const char *what;
        QList<TestZipEntry> entries;
        // The good entry is written too: only the bad entry is skipped.
        bool goodWritten = true;
    };
    const QString outside = m_sandbox.filePath(QStringLiteral("evil.txt"));
    // Each bad entry comes before the good one, which shows that unpacking goes on after a
    // refusal. From the target, a/../../../../evil.txt goes one down and four up, ending beside
    // the archive. The size cases carry the true checksum of the 1000 bytes, so only the declared
    // 100 or 2000 is wrong.
    QList<Case> cases = {
        {"parent segment", {{"../../../evil.txt", "evil"}, {"good.txt", good}}},
        {"parent inside a path", {{"a/../../../../evil.txt", "evil"}, {"good.txt", good}}},
        {"absolute path", {{QFile::encodeName(outside), "evil"}, {"good.txt", good}}},
        {"drive letter", {{"C:evil.txt", "evil"}, {"good.txt", good}}},
        {"backslash", {{"..\\..\\..\\evil.txt", "evil"}, {"good.txt", good}}},
        {"symbolic link", {{"link", QFile::encodeName(outside), false, 0120777}, {"good.txt", good}}},
        {"wrong checksum", {{"bad.bin", payload, false, 0100644, false, {}, crcOf(payload) ^ 1}, {"good.txt", good}}},
        {"inflates past its declared size",
         {{"bad.bin", payload, false, 0100644, false, 100, crcOf(payload)}, {"good.txt", good}}},
        {"shorter than declared", {{"bad.bin", payload, false, 0100644, false, 2000, crcOf(payload)}, {"good.txt", good}}},
    };
    QList<TestZipEntry> huge;
    // Each declares almost 4 GiB: together more than any disk here holds.
    for (int i = 0; i < 4000; ++i)
        huge.append({"huge" + QByteArray::number(i), "h", false, 0100644, false, 0xfffffff0u, crcOf("h")});
    // 4000 entries of 4294967280 declared bytes claim about 15.6 TiB while each holds one byte.
    // The good file must stay unwritten here, so the sum has to be refused before the first entry
    // is unpacked.
    huge.append({"good.txt", good});
    cases.append({"declared sizes beyond the free space", huge, false});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty sandbox, or the good file of the previous case would
        // satisfy this one.
        QDir(m_sandbox.path()).removeRecursively();
        QDir().mkpath(m_sandbox.path());
        ASSERT_TRUE(writeTestZip(archive(), c.entries));

        EXPECT_FALSE(PackageUnzipper::unzip(archive(), target()));

        const QStringList all = filesUnder(m_sandbox.path());
        QStringList expected{QStringLiteral("package.zip")};
        if (c.goodWritten)
            expected.append(QStringLiteral("pkg/unzip_res/12_3/good.txt"));
        EXPECT_EQ(all, expected) << all.join(' ').toStdString();
    }
}

TEST_F(PackageUnzip, ArchivesThatAreNotWholeAnswerNoAndWriteNothing)
{
    ASSERT_TRUE(writeTestZip(archive(), {{"one.txt", QByteArray(5000, 'a')}, {"two.txt", "b"}}));
    const QByteArray whole = readAll(archive());
    // The end record of a zip without a comment takes 22 bytes, so dropping 30 removes it and the
    // tail of the directory before it.
    const QList<QPair<const char *, QByteArray>> cases = {
        {"not a zip", "just some text, not an archive"},
        {"empty file", {}},
        {"cut in half", whole.left(whole.size() / 2)},
        {"central directory lost", whole.left(whole.size() - 30)},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        QDir(target()).removeRecursively();
        writeFile(archive(), bytes);
        EXPECT_FALSE(PackageUnzipper::unzip(archive(), target()));
        EXPECT_TRUE(filesUnder(target()).isEmpty());
    }
    EXPECT_FALSE(PackageUnzipper::unzip(m_sandbox.filePath(QStringLiteral("missing.zip")), target()));
}

TEST(PackageUnzipNames, DecodesNamesAndRefusesThoseThatLeaveTheFolder)
{
    QStringEncoder gb("GB18030");
    EXPECT_EQ(PackageUnzipper::entryName(gb.encode(QStringLiteral("课程.mp4")), 0), QStringLiteral("课程.mp4"));
    // Valid UTF-8 is recognised without the flag; 1 << 11 is the flag bit that declares it.
    EXPECT_EQ(PackageUnzipper::entryName(QStringLiteral("课程.mp4").toUtf8(), 0), QStringLiteral("课程.mp4"));
    EXPECT_EQ(PackageUnzipper::entryName(QStringLiteral("课程.mp4").toUtf8(), 1 << 11), QStringLiteral("课程.mp4"));
    // Neither UTF-8 nor GB18030: the bytes one by one.
    EXPECT_EQ(PackageUnzipper::entryName(QByteArray("a\x80\xff", 3), 0), QString::fromLatin1("a\x80\xff"));

    const QString root = QStringLiteral("/data/unzip_res/12_3");
    EXPECT_EQ(PackageUnzipper::safeTargetPath(root, QStringLiteral("a/./b.txt")), root + QStringLiteral("/a/b.txt"));
    // The last two resolve to the root itself, which is no place for a file. The name a/../../x
    // steps into a, back to the root and then above it.
    for (const char *name : {"", "/etc/passwd", "../x", "a/../../x", "a\\b", "C:x", "d:/x", "a\nb", ".", "a/.."})
        EXPECT_TRUE(PackageUnzipper::safeTargetPath(root, QString::fromUtf8(name)).isEmpty()) << name;
}
