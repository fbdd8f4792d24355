/*
 * Checks a read-only device that shows a video file's plain bytes, whatever state the cipher left
 * the file in. Each test writes the same fixture video to a temporary folder, brings it into a
 * state (enciphered, deciphered again, or stopped midway) and compares the device's size and reads
 * with the original. Opening the device also settles a journal left beside the file.
 */
#include "MediaCipherSupport.h"

#include "course/data/cipher/CFileCrypt.h"
#include "course/data/cipher/CipheredMediaDevice.h"
#include "course/data/cipher/HeadJournal.h"
#include "course/data/cipher/QZFileCryptHelper.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MediaCipherSupport;

TEST(CipheredMediaDevice, GivesThePlainBytesWholeAndAtRandomOffsetsWithoutWriting)
{
    QTemporaryDir dir;
    const QByteArray plain = fixtureVideo();
    const QString path = dir.filePath(QStringLiteral("lesson.mp4"));
    writeFile(path, plain);
    ASSERT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
    // Taken after enciphering and compared once the device is closed, so a device that deciphered
    // the file in place would be noticed.
    const QByteArray onDisk = sha256Of(path);

    CipheredMediaDevice device(path);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_TRUE(device.isEnciphered());
    EXPECT_FALSE(device.isSequential());
    EXPECT_EQ(device.size(), plain.size());
    EXPECT_EQ(device.readAll(), plain);
    EXPECT_TRUE(device.atEnd());

    // The fixed seed gives the same 200 offsets and lengths on each run, so a failure can be
    // repeated.
    QRandomGenerator random(7);
    // Reads that start in the head, cross its end, and lie past it.
    for (int i = 0; i < 200; ++i) {
        const qint64 offset = random.bounded(qint64(plain.size()));
        // A read may reach past the end, where read() and mid() both cut short: 100 bytes before
        // the end, a length of 5000 gives 100 bytes from each.
        const qint64 length = random.bounded(qint64(40000));
        ASSERT_TRUE(device.seek(offset));
        EXPECT_EQ(device.read(length), plain.mid(offset, length)) << offset << " " << length;
    }
    EXPECT_FALSE(device.seek(plain.size() + 1));
    EXPECT_EQ(device.write("x"), -1);
    device.close();
    EXPECT_EQ(sha256Of(path), onDisk);
}

TEST(CipheredMediaDevice, PassesPlainFilesThroughAndOnlyReads)
{
    QTemporaryDir dir;
    const QByteArray plain = fixtureVideo();
    const QString bare = dir.filePath(QStringLiteral("bare.mp4"));
    writeFile(bare, plain);
    const QString deciphered = dir.filePath(QStringLiteral("deciphered.mp4"));
    writeFile(deciphered, plain);
    ASSERT_TRUE(QZFileCryptHelper::fileCrypt_encode(deciphered));
    // The round trip leaves the plain content with a trailer behind it, so size() cannot simply
    // report the length on disk as it can for the bare file.
    ASSERT_TRUE(QZFileCryptHelper::fileCrypt_Decode(deciphered));

    for (const QString &path : {bare, deciphered}) {
        CipheredMediaDevice device(path);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        EXPECT_FALSE(device.isEnciphered());
        EXPECT_EQ(device.size(), plain.size()) << "the trailer is never shown";
        EXPECT_EQ(device.readAll(), plain);
    }
    CipheredMediaDevice writer(bare);
    EXPECT_FALSE(writer.open(QIODevice::ReadWrite));
    EXPECT_FALSE(writer.open(QIODevice::WriteOnly));
    CipheredMediaDevice missing(dir.filePath(QStringLiteral("missing.mp4")));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
}

TEST(CipheredMediaDevice, PutsBackWhatAStoppedCipherRunLeft)
{
    QTemporaryDir dir;
    const QByteArray plain = fixtureVideo();
    const QString path = dir.filePath(QStringLiteral("stopped.mp4"));
    writeFile(path, plain);
    CFileCrypt *cipher = CFileCrypt::getInstance();
    // Returning false at HeadWritten stops the run there, with the journal still on disk, much as
    // a process ending at that point would leave it.
    cipher->setStepHook([](CFileCrypt::Step step) { return step != CFileCrypt::Step::HeadWritten; });
    cipher->Encode(path.toUtf8().constData());
    // The cipher is a shared instance: a hook left in place would stop later runs as well.
    cipher->setStepHook(nullptr);
    ASSERT_TRUE(QFile::exists(HeadJournal::pathFor(path)));

    CipheredMediaDevice device(path);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_EQ(device.readAll(), plain);
    // The journal has to be gone once the head is restored, so that a later open does not find it
    // again.
    EXPECT_FALSE(QFile::exists(HeadJournal::pathFor(path)));

    // A journal that no longer fits its file (the file was replaced) is dropped, not applied.
    ASSERT_TRUE(HeadJournal::write(path, 12345, QByteArray(100, 'j')));
    CipheredMediaDevice again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), plain);
    EXPECT_FALSE(QFile::exists(HeadJournal::pathFor(path)));
}
