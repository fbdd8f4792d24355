/*
 * Tests a cipher that XORs the first 32,768 bytes of a video with one key byte and appends a
 * 1,024-byte trailer, and the device that plays such files. Expected files are built by hand with
 * xorHead() and compared byte for byte with what encoding and decoding leave on disk. The cipher
 * is one shared instance whose key and step hook outlast a call, so the order of calls within a
 * test can decide the key. The last test stops the work after chosen steps and checks that playing
 * and encoding again recover the file.
 */
#include "MediaCipherSupport.h"
#include "common/TestSupport.h"

#include "core/log/FileLogger.h"
#include "core/log/LogUtil.h"
#include "course/data/cipher/CFileCrypt.h"
#include "course/data/cipher/CipheredMediaDevice.h"
#include "course/data/cipher/HeadJournal.h"
#include "course/data/cipher/QZFileCryptHelper.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

using namespace MediaCipherSupport;

namespace {

constexpr qint64 kHead = 32768;

// Unsigned, because a plain char may be negative and 0x96 would then not compare equal to its
// number.
quint8 byteAt(const QByteArray &bytes, qsizetype offset)
{
    return quint8(bytes.at(offset));
}

// XOR undoes itself, so the same call enciphers and deciphers. A file shorter than the length is
// changed as a whole.
QByteArray xorHead(QByteArray bytes, quint8 key, qint64 length)
{
    for (qint64 i = 0; i < qMin<qint64>(length, bytes.size()); ++i)
        bytes[i] = char(bytes.at(i) ^ key);
    return bytes;
}

// The plain bytes a player would see.
QByteArray playedBytes(const QString &path)
{
    CipheredMediaDevice device(path);
    // The marker text keeps a failed open from looking like an empty video, which is a valid
    // result for a file of size 0.
    return device.open(QIODevice::ReadOnly) ? device.readAll() : QByteArray("<not opened>");
}

class MediaCipher : public ::testing::Test
{
protected:
    // The hook belongs to the shared cipher. One left behind would run in the next test with
    // references to locals that are gone.
    void TearDown() override { CFileCrypt::getInstance()->setStepHook(nullptr); }

    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(MediaCipher, RoundTripWritesTheTrailerByteForByte)
{
    const QByteArray plain = fixtureVideo();
    ASSERT_GT(plain.size(), kHead);
    // Zero bytes XORed with the key give the key itself, which is how decoding can find it in the
    // head.
    ASSERT_EQ(plain.left(3), QByteArray(3, '\0'));
    const QString path = file(QStringLiteral("lesson.mp4"), plain);

    EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
    const QByteArray enciphered = readFile(path);
    ASSERT_EQ(enciphered.size(), plain.size() + 1024);
    // Offsets the checks below rely on: ident at 0 to 9, flag at 10, a 16-bit number at 11, zeros
    // from 13 to 31, the plain size at 32, a 5 at 36, a 32-bit number at 37, the key at 41, zeros
    // from 43 to the end. Numbers are little endian. Byte 42 is not checked.
    const QByteArray trailer = enciphered.right(1024);
    const quint8 key = byteAt(trailer, 41);
    EXPECT_EQ(key, CFileCrypt::getInstance()->keyByte());
    EXPECT_EQ(trailer.left(10), QByteArray("QZV33gh\x96\x99\xAA", 10));
    EXPECT_EQ(byteAt(trailer, 10), 1);
    EXPECT_LE(qFromLittleEndian<quint16>(trailer.constData() + 11), 1);
    EXPECT_EQ(trailer.mid(13, 19), QByteArray(19, '\0'));
    EXPECT_EQ(qFromLittleEndian<quint32>(trailer.constData() + 32), quint32(plain.size()));
    EXPECT_EQ(byteAt(trailer, 36), 5);
    EXPECT_EQ(qFromLittleEndian<quint32>(trailer.constData() + 37), 256u);
    EXPECT_EQ(trailer.mid(43), QByteArray(981, '\0'));
    EXPECT_EQ(enciphered.left(plain.size()), xorHead(plain, key, kHead));
    // The journal exists while the head is being rewritten; a completed run leaves none beside the
    // file.
    EXPECT_FALSE(QFile::exists(HeadJournal::pathFor(path)));

    // Deciphered: the plain bytes, then the same trailer with flag 0.
    EXPECT_TRUE(QZFileCryptHelper::fileCrypt_Decode(path));
    QByteArray expected = plain + trailer;
    expected[plain.size() + 10] = 0;
    EXPECT_EQ(readFile(path), expected);
    // Deciphering again answers -1 and changes nothing.
    EXPECT_EQ(CFileCrypt::getInstance()->Decode(path.toUtf8().constData()), -1);
    EXPECT_EQ(readFile(path), expected);

    // Enciphered again: the head under the key, flag 1, no second trailer.
    EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
    const QByteArray again = readFile(path);
    EXPECT_EQ(again.size(), plain.size() + 1024);
    EXPECT_EQ(again.left(plain.size()), xorHead(plain, key, kHead));
    EXPECT_EQ(byteAt(again, plain.size() + 10), 1);
    // An enciphered file is never enciphered twice.
    EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
    EXPECT_EQ(readFile(path), again);
}

TEST_F(MediaCipher, FilesItDidNotEncipherComeOutOfDecodeUnchanged)
{
    const QByteArray plain = fixtureVideo();
    QByteArray wrongIdent = plain + QByteArray(1024, '\0');
    // The ident differs in its last byte alone, AB for AA, while the flag says enciphered. So the
    // whole ident has to be compared before the head is touched.
    wrongIdent.replace(plain.size(), 10, QByteArray("QZV33gh\x96\x99\xAB", 10));
    wrongIdent[plain.size() + 10] = 1;
    QByteArray nonZeroHead = plain;
    nonZeroHead.replace(0, 3, "abc");
    const QList<QPair<const char *, QByteArray>> cases = {
        {"no trailer", plain},
        {"no trailer, head of QZV type", nonZeroHead},
        {"wrong ident", xorHead(wrongIdent, 0x5a, kHead)},
        {"empty", {}},
        {"two bytes", "ab"},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        const QString path = file(QStringLiteral("other.mp4"), bytes);
        const QByteArray before = sha256Of(path);
        // 0 is also the answer for a successful decode, so the hash is what proves that nothing
        // was written.
        EXPECT_EQ(CFileCrypt::getInstance()->Decode(path.toUtf8().constData()), 0);
        EXPECT_EQ(sha256Of(path), before);
        EXPECT_FALSE(QFile::exists(HeadJournal::pathFor(path)));
    }
}

TEST_F(MediaCipher, ShortFilesKeepTheirSizeAndBytes)
{
    const QByteArray video = fixtureVideo();
    // All three are shorter than the head, and the first two have fewer than three bytes to read a
    // key from. The file must grow by the trailer alone: 10,000 bytes become 11,024, not a padded
    // head plus trailer.
    for (const qsizetype size : {0, 2, 10000}) {
        SCOPED_TRACE(size);
        const QByteArray plain = video.left(size);
        const QString path = file(QStringLiteral("short.mp4"), plain);
        EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
        EXPECT_EQ(QFile(path).size(), size + 1024);
        EXPECT_EQ(qFromLittleEndian<quint32>(trailerOf(path).constData() + 32), quint32(size));
        EXPECT_EQ(playedBytes(path), plain);
        EXPECT_TRUE(QZFileCryptHelper::fileCrypt_Decode(path));
        // Decoding keeps the trailer, so the plain bytes are compared without it and the size
        // stays at size + 1024.
        EXPECT_EQ(readFile(path).left(size), plain);
        EXPECT_EQ(QFile(path).size(), size + 1024);
    }
}

TEST_F(MediaCipher, DecodeTakesTheKeyFromTheHeadOrElseTheTrailer)
{
    CFileCrypt *cipher = CFileCrypt::getInstance();
    // A file another run enciphered under 0x5a, its trailer naming another key.
    QByteArray plain = fixtureVideo();
    QByteArray trailer(1024, '\0');
    trailer.replace(0, 10, QByteArray("QZV33gh\x96\x99\xAA", 10));
    trailer[10] = 1;
    // Deliberately not the key used. The head starts with 5A 5A 5A, three zeros under 0x5a, and
    // that has to win over the 0x11 here. The size field stays 0, so decoding has to manage
    // without it.
    trailer[41] = char(0x11);
    const QString fromHead = file(QStringLiteral("head.mp4"), xorHead(plain, 0x5a, kHead) + trailer);
    EXPECT_EQ(cipher->Decode(fromHead.toUtf8().constData()), 0);
    EXPECT_EQ(readFile(fromHead).left(plain.size()), plain);
    EXPECT_EQ(cipher->keyByte(), 0x5a) << "Decode adopts the key it found";

    // A head whose plain bytes differ: only the trailer knows the key.
    QByteArray odd = plain;
    // Under 0x33 these become 32 31 30. They differ, so they name no key and the trailer's must be
    // used.
    odd.replace(0, 3, QByteArray("\x01\x02\x03", 3));
    trailer[41] = char(0x33);
    const QString fromTrailer = file(QStringLiteral("trailer.mp4"), xorHead(odd, 0x33, kHead) + trailer);
    EXPECT_EQ(cipher->Decode(fromTrailer.toUtf8().constData()), 0);
    EXPECT_EQ(readFile(fromTrailer).left(odd.size()), odd);

    // A file grown to a whole head by an older run still deciphers, the added bytes zero.
    const QByteArray small = plain.left(10000);
    QByteArray grownTrailer = trailer;
    grownTrailer[41] = char(0x5a);
    // Here the recorded size is the padded one: 10,000 real bytes and 22,768 zeros make a head of
    // 32,768, and decoding keeps them all.
    qToLittleEndian<quint32>(quint32(kHead), grownTrailer.data() + 32);
    const QString grown = file(QStringLiteral("grown.mp4"),
                               xorHead(small + QByteArray(kHead - small.size(), '\0'), 0x5a, kHead) + grownTrailer);
    EXPECT_EQ(cipher->Decode(grown.toUtf8().constData()), 0);
    EXPECT_EQ(readFile(grown).left(kHead), small + QByteArray(kHead - small.size(), '\0'));

    // Enciphering the deciphered file again records the key it used, not the trailer's old one.
    EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(fromHead));
    EXPECT_EQ(byteAt(trailerOf(fromHead), 41), 0x5a);
    EXPECT_EQ(byteAt(trailerOf(fromHead), 10), 1);
    EXPECT_EQ(playedBytes(fromHead), plain);
}

TEST_F(MediaCipher, FailedOpensAndWritesAnswerNoAndDamageNothing)
{
    EXPECT_FALSE(QZFileCryptHelper::fileCrypt_encode(m_dir.filePath(QStringLiteral("missing.mp4"))));
    EXPECT_FALSE(QZFileCryptHelper::fileCrypt_Decode(m_dir.filePath(QStringLiteral("missing.mp4"))));
    EXPECT_FALSE(QZFileCryptHelper::fileCrypt_encode(m_dir.path())) << "a folder is no file";
    // Every write to this device fails as on a full disk.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        EXPECT_FALSE(QZFileCryptHelper::fileCrypt_encode(QStringLiteral("/dev/full")));
    }
}

// The cipher works on every video of every package: what it does goes to the app's log at
// its level (the steps at debug, which the log keeps nowhere; a file it cannot open as an
// error, once), from any thread, and nothing to the standard output.
TEST_F(MediaCipher, LogsFailuresOnceAsErrorsAndPrintsNothing)
{
    // Declared first so it outlives the logger, which is set up again to start with no pending
    // entries and is torn down before the temporary home goes.
    TempHome home;
    LogUtil::teardown();
    LogUtil::setup();
    const auto pending = [] { return LogUtil::shared()->fileLogger()->pendingCount(); };
    const QString path = file(QStringLiteral("log.mp4"), fixtureVideo());
    const QString missing = m_dir.filePath(QStringLiteral("missing.mp4"));

    // Text still buffered from earlier would otherwise be written into the capture and counted
    // against the cipher.
    fflush(stdout);
    testing::internal::CaptureStdout();
    QZFileCryptHelper::fileCrypt_encode(path);
    QZFileCryptHelper::fileCrypt_Decode(path);
    // The third call takes the path for a file that already has a trailer, so both ways of
    // encoding are covered.
    QZFileCryptHelper::fileCrypt_encode(path);
    EXPECT_EQ(pending(), 0) << "a sound file logs no error";
    QZFileCryptHelper::fileCrypt_encode(missing);
    EXPECT_EQ(pending(), 1);
    QZFileCryptHelper::fileCrypt_Decode(missing);
    EXPECT_EQ(pending(), 2);
    std::thread worker([&] { QZFileCryptHelper::fileCrypt_encode(missing); });
    worker.join();
    // An entry from another thread may reach the logger after the thread has ended, so the count
    // is polled.
    EXPECT_TRUE(waitUntil([&] { return pending() == 3; }));
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    LogUtil::teardown();
}

// A stop after each durable step, as a killed process would leave the file: it still plays
// as its plain bytes, and the next run completes the work.
TEST_F(MediaCipher, AStopAfterAnyStepLeavesAFileThatPlaysAndCompletes)
{
    using Step = CFileCrypt::Step;
    const QByteArray plain = fixtureVideo();
    CFileCrypt *cipher = CFileCrypt::getInstance();
    const QString reference = file(QStringLiteral("reference.mp4"), plain);
    // Made with the same shared cipher, so the runs below use the same key and their heads can be
    // compared with this one.
    ASSERT_TRUE(QZFileCryptHelper::fileCrypt_encode(reference));
    const QByteArray enciphered = readFile(reference);
    // What a decode leaves: the plain bytes and the old trailer with its flag at 0. Encoding it
    // takes the other path, which writes the key instead of appending a trailer.
    QByteArray deciphered = plain + enciphered.right(1024);
    deciphered[plain.size() + 10] = 0;

    struct Case
    {
        const char *what;
        bool encode;
        QByteArray start;
        Step stop;
        // The head half rewritten, as a kill during that write leaves it.
        bool tornHead = false;
    };
    const QList<Case> cases = {
        {"encode, trailer appended", true, plain, Step::TrailerAppended},
        {"encode, journal written", true, plain, Step::JournalWritten},
        {"encode, head torn", true, plain, Step::JournalWritten, true},
        {"encode, head written", true, plain, Step::HeadWritten},
        {"encode, journal removed", true, plain, Step::JournalRemoved},
        {"re-encode, key written", true, deciphered, Step::KeyWritten},
        {"re-encode, head torn", true, deciphered, Step::JournalWritten, true},
        {"re-encode, head written", true, deciphered, Step::HeadWritten},
        {"re-encode, journal removed", true, deciphered, Step::JournalRemoved},
        {"decode, journal written", false, enciphered, Step::JournalWritten},
        {"decode, head torn", false, enciphered, Step::JournalWritten, true},
        {"decode, head written", false, enciphered, Step::HeadWritten},
        {"decode, journal removed", false, enciphered, Step::JournalRemoved},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = file(QStringLiteral("stopped.mp4"), c.start);
        // Rewriting the video does not remove a journal left by a failed round, and a stale one
        // could be applied to the new file.
        QFile::remove(HeadJournal::pathFor(path));
        bool stopped = false;
        // Returning false stops the cipher at that step. The flag stays set, so a further call
        // would be refused as well.
        cipher->setStepHook([&](Step step) {
            stopped = stopped || step == c.stop;
            return !stopped;
        });
        const QByteArray name = path.toUtf8();
        if (c.encode)
            cipher->Encode(name.constData());
        else
            cipher->Decode(name.constData());
        cipher->setStepHook(nullptr);
        // Proves that the run really came to the step; otherwise a case could pass without being
        // interrupted.
        ASSERT_TRUE(stopped);
        if (c.tornHead) {
            QByteArray torn = readFile(path);
            // The trailer is in place before the journal is written, so the key can be read from
            // it even in the first encode.
            const quint8 key = byteAt(torn, torn.size() - 1024 + 41);
            // Flips the first 16,384 bytes and leaves the other 16,384. When encoding, the first
            // half is enciphered and the rest plain; when decoding, it is the other way round.
            for (qint64 i = 0; i < kHead / 2; ++i)
                torn[i] = char(torn.at(i) ^ key);
            writeFile(path, torn);
        }

        EXPECT_EQ(playedBytes(path), plain);
        // Playing has already settled the interrupted work, so the encode below starts from a file
        // without a journal.
        EXPECT_FALSE(QFile::exists(HeadJournal::pathFor(path)));
        EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
        const QByteArray completed = readFile(path);
        EXPECT_EQ(completed.left(plain.size()), enciphered.left(plain.size()));
        // The first 11 bytes are the ident and the flag, which must say enciphered again even
        // where a decode was interrupted.
        EXPECT_EQ(completed.right(1024).left(11), enciphered.right(1024).left(11));
        // An equal size shows that finishing the work added no second trailer.
        EXPECT_EQ(completed.size(), enciphered.size());
        EXPECT_TRUE(QZFileCryptHelper::fileCrypt_Decode(path));
        EXPECT_EQ(readFile(path).left(plain.size()), plain);
    }
}
