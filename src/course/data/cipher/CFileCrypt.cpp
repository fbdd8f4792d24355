/*
 * Enciphers and deciphers the head of a media file in place by XOR with one byte, through stdio
 * calls that are synced step by step. Encode and Decode hold one mutex throughout, because the
 * checks they run leave their results in members that later steps branch on. Each first restores a
 * leftover journal, then judges the file by its trailer and its head, and only then opens it for
 * writing. Both change the head through rewriteHead. Failures end up in m_failed, which starts
 * cleared on every run.
 */
#include "course/data/cipher/CFileCrypt.h"

#include "core/log/LogUtil.h"
#include "course/data/cipher/CipherFormat.h"
#include "course/data/cipher/HeadJournal.h"
#include "platform/Dispatch.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace CipherFormat;

namespace {

FILE *asFile(void *file)
{
    return static_cast<FILE *>(file);
}

// Reads up to `size` bytes at `offset`; -1 on a read error.
qint64 readAt(FILE *file, qint64 offset, void *buffer, qint64 size)
{
    // The seek is needed even when the position is already right: on a stream opened for update, C
    // requires a positioning call or a flush between a write and a following read.
    if (fseeko(file, off_t(offset), SEEK_SET) != 0)
        return -1;
    const size_t read = fread(buffer, 1, size_t(size), file);
    // At the end of the file this returns fewer bytes than asked, without an error, so callers
    // compare the result with the size they need.
    return ferror(file) ? -1 : qint64(read);
}

bool writeAt(FILE *file, qint64 offset, const void *buffer, qint64 size)
{
    return fseeko(file, off_t(offset), SEEK_SET) == 0 && fwrite(buffer, 1, size_t(size), file) == size_t(size);
}

bool sync(FILE *file)
{
    // The order matters: fflush hands the stdio buffer to the kernel, and only then can fdatasync
    // bring those bytes to the disk.
    return fflush(file) == 0 && fdatasync(fileno(file)) == 0;
}

qint64 sizeOf(FILE *file)
{
    // Leaves the position at the end of the file, which does no harm since readAt and writeAt both
    // seek for themselves.
    if (fseeko(file, 0, SEEK_END) != 0)
        return -1;
    return qint64(ftello(file));
}

// The cipher runs off the main thread while packages unpack; the log is the main thread's.
void logAt(void (*level)(const QString &), const QString &message)
{
    if (Dispatch::isMainThread())
        level(message);
    else
        Dispatch::postToMain([level, message] { level(message); });
}

// What the developer follows while tracing one file; the log's debug level keeps it.
void trace(const char *what, const char *path)
{
    logAt(&LogUtil::debug, QStringLiteral("Media cipher: %1 %2").arg(QString::fromUtf8(what), QString::fromUtf8(path)));
}

// A failure leaves the file as it was and its caller unaware: the log is the one trace of it.
void logFailure(const char *what, const char *path)
{
    logAt(&LogUtil::error, QStringLiteral("Media cipher: %1 %2").arg(QString::fromUtf8(what), QString::fromUtf8(path)));
}

} // namespace

CFileCrypt::CFileCrypt()
{
    // The two draws must stay in this order: random() yields a sequence, so swapping them would
    // swap the key byte with the random byte.
    m_random = static_cast<unsigned char>(random() & 0xff);
    m_key = static_cast<unsigned char>(random() & 0xff);
}

CFileCrypt *CFileCrypt::getInstance()
{
    // Holds no resource beyond the call that uses it.
    static CFileCrypt instance;
    return &instance;
}

bool CFileCrypt::checkIsQZVType(const char *path)
{
    FILE *file = fopen(path, "rb");
    // The operation that asked reports a file it cannot open.
    if (!file) {
        trace("cannot open", path);
        return false;
    }
    // Bytes the file does not have must read as zero and not as those of the file checked before.
    // A file holding just 41 42 gives 41 42 00 and so is not of QZV type.
    memset(m_headCopy, 0, sizeof m_headCopy);
    const size_t read = fread(m_headCopy, 1, sizeof m_headCopy, file);
    if (ferror(file))
        memset(m_headCopy + read, 0, sizeof m_headCopy - read);
    fclose(file);
    if (isQzvHead(m_headCopy)) {
        trace("enciphered head in", path);
        return true;
    }
    return false;
}

bool CFileCrypt::checkVersion(const char *path, int mode)
{
    FILE *file = fopen(path, "rb");
    // A file that cannot be opened and one without a trailer both end with state 0; this member
    // lets Decode tell them apart and report only the first as a failure.
    m_unreadable = !file;
    if (!file) {
        trace("cannot open", path);
        m_nCryType = 0;
        return false;
    }
    // Eleven bytes suffice here: the ident at offsets 0 to 9 and the flag at offset 10. For a file
    // of 5,000 bytes they are read from offset 3,976; a file under 1,024 bytes cannot hold a
    // trailer.
    unsigned char trailer[kIdentSize + 1] = {};
    const qint64 size = sizeOf(file);
    if (size < kTrailerSize || readAt(file, size - kTrailerSize, trailer, sizeof trailer) != qint64(sizeof trailer)
        || !identMatches(trailer)) {
        // A plain file has no trailer yet: the usual case before the first Encode.
        trace("no trailer in", path);
        m_nCryType = 0;
        fclose(file);
        return false;
    }
    const unsigned char flag = trailer[kFlagOffset];
    trace(flag == 1 ? "trailer marks enciphered:" : "trailer marks plain:", path);
    fclose(file);
    if (flag == 1) {
        m_nCryType = 1;
        return false;
    }
    // Any flag value other than 1 counts as deciphered.
    m_nCryType = 2;
    return mode == 1;
}

void CFileCrypt::Encode(const char *path)
{
    const std::lock_guard lock(m_mutex);
    m_failed = false;
    // This comes before the head is judged, since a half-written head could pass for either kind.
    // If the old head cannot be put back, nothing else is touched.
    if (!HeadJournal::restore(QString::fromUtf8(path))) {
        m_failed = true;
        return;
    }
    trace("encode", path);
    const bool qzv = checkIsQZVType(path);
    checkVersion(path, 0);
    // XOR undoes itself, so a second pass over an enciphered head with the same key would make it
    // plain again. That is why a QZV head is never rewritten here, even when the file has no
    // trailer.
    if (qzv) {
        // Enciphered already; a stop between the head and the flag is completed here.
        if (m_nCryType == 2)
            m_failed = !completeFlag(path);
        return;
    }
    FILE *file = fopen(path, "r+b");
    if (!file) {
        logFailure("cannot open", path);
        m_failed = true;
        return;
    }
    const bool done = encodeOpened(file, path);
    if (fclose(file) != 0) {
        logFailure("the file could not be closed", path);
        m_failed = true;
    }
    if (done && !m_failed)
        trace("enciphered", path);
}

bool CFileCrypt::encodeOpened(void *handle, const char *path)
{
    FILE *file = asFile(handle);
    const qint64 size = sizeOf(file);
    if (size < 0) {
        logFailure("the size could not be read", path);
        m_failed = true;
        return false;
    }
    // dataLength leaves the trailer out, fileSize counts it. A plain file of 100,000 bytes ends
    // this branch with 100,000 and 101,024; encoding it again after a Decode starts from 101,024
    // and finds the same two values.
    qint64 dataLength = size;
    qint64 fileSize = size;
    if (m_nCryType == 0) {
        // The trailer goes first: until the head changes, the file is plain and marked.
        unsigned char trailer[kTrailerSize] = {};
        memcpy(trailer, kIdent, kIdentSize);
        // A new trailer says enciphered from the start, so this path has no flag to write at the
        // end. Should the work stop before the head changes, the next Encode sees a plain head and
        // goes on.
        trailer[kFlagOffset] = m_flag;
        qToLittleEndian<quint16>(m_state, trailer + kStateOffset);
        qToLittleEndian<quint32>(quint32(size), trailer + kLengthOffset);
        trailer[kTypeOffset] = static_cast<unsigned char>(m_typeWord & 0xff);
        qToLittleEndian<quint32>(m_trailerWord, trailer + kWordOffset);
        trailer[kKeyOffset] = m_key;
        trailer[kRandomOffset] = m_random;
        if (!writeAt(file, size, trailer, kTrailerSize) || !sync(file)) {
            logFailure("the trailer could not be written", path);
            m_failed = true;
            return false;
        }
        fileSize = size + kTrailerSize;
        if (!reached(Step::TrailerAppended))
            return false;
    } else {
        // The trailer may hold the key of an earlier run, while Decode may since have adopted
        // another into m_key. Deciphering falls back on the recorded byte when the first three
        // head bytes differ, so it has to match.
        dataLength = size - kTrailerSize;
        // The key this Encode uses is recorded before the head changes under it.
        if (!writeAt(file, dataLength + kKeyOffset, &m_key, 1) || !sync(file)) {
            logFailure("the key could not be written", path);
            m_failed = true;
            return false;
        }
        if (!reached(Step::KeyWritten))
            return false;
    }
    // A file with less data than the head size is XORed only up to its data: 500 bytes of data
    // give a head of 500, and the trailer stays readable.
    const qint64 headLength = qMin<qint64>(dataLength, m_headSize);
    QByteArray head(headLength, Qt::Uninitialized);
    if (readAt(file, 0, head.data(), headLength) != headLength) {
        logFailure("the head could not be read", path);
        m_failed = true;
        return false;
    }
    if (!rewriteHead(file, path, fileSize, head, m_key))
        return false;
    // An existing trailer gets its flag last, once the new head is on disk. A stop just before
    // this leaves a QZV head under a plain flag, which Encode settles through completeFlag.
    if (m_nCryType != 0) {
        m_state = 1;
        const unsigned char flag = 1;
        if (!writeAt(file, dataLength + kFlagOffset, &flag, 1) || !sync(file)) {
            logFailure("the flag could not be written", path);
            m_failed = true;
            return false;
        }
        if (!reached(Step::FlagWritten))
            return false;
    }
    return true;
}

// The old head stays in the journal until its XORed replacement is synced, so a stop at any
// step leaves a file that plays and a journal the next call writes back.
bool CFileCrypt::rewriteHead(void *handle, const char *path, qint64 fileSize, QByteArray head, unsigned char key)
{
    FILE *file = asFile(handle);
    // Nothing in the file has changed yet, so a failure here leaves its head as it was.
    if (!HeadJournal::write(QString::fromUtf8(path), fileSize, head)) {
        m_failed = true;
        return false;
    }
    if (!reached(Step::JournalWritten))
        return false;
    // The same loop serves both directions: with key 5A, the bytes 00 00 00 18 become 5A 5A 5A 42,
    // and a second pass restores them. It works on this method's own copy of the head.
    for (char &byte : head)
        byte = char(byte ^ key);
    if (!writeAt(file, 0, head.constData(), head.size()) || !sync(file)) {
        logFailure("the head could not be written", path);
        m_failed = true;
        return false;
    }
    if (!reached(Step::HeadWritten))
        return false;
    // The journal may go only after the sync above. While it exists the next run puts the old head
    // back, so a failed removal returns false and the callers leave the flag alone.
    if (!HeadJournal::remove(QString::fromUtf8(path))) {
        m_failed = true;
        return false;
    }
    return reached(Step::JournalRemoved);
}

// Writes only the flag byte and leaves the head alone. It sets no member itself: Encode turns the
// result into m_failed.
bool CFileCrypt::completeFlag(const char *path)
{
    FILE *file = fopen(path, "r+b");
    if (!file) {
        logFailure("cannot open", path);
        return false;
    }
    const qint64 size = sizeOf(file);
    const unsigned char flag = 1;
    bool ok = size >= kTrailerSize && writeAt(file, size - kTrailerSize + kFlagOffset, &flag, 1) && sync(file);
    // fclose stands first in the expression so that the file is closed even when an earlier step
    // failed.
    ok = fclose(file) == 0 && ok;
    if (!ok)
        logFailure("the flag could not be written", path);
    return ok;
}

int CFileCrypt::Decode(const char *path)
{
    const std::lock_guard lock(m_mutex);
    m_failed = false;
    if (!HeadJournal::restore(QString::fromUtf8(path))) {
        m_failed = true;
        return -1;
    }
    trace("decode", path);
    // Mode 1 makes the check answer true for a trailer that says deciphered, so a file that is
    // already plain returns -1 without counting as a failure.
    if (checkVersion(path, 1))
        return -1;
    // Without a valid trailer the file was never enciphered here: leave it as it is.
    if (m_nCryType != 1) {
        m_failed = m_unreadable;
        if (m_unreadable)
            logFailure("cannot open", path);
        return 0;
    }
    // The flag alone is not enough: it also says enciphered when an Encode stopped after appending
    // the trailer, or a Decode before clearing the flag. XORing such a plain head would encipher
    // it.
    if (!checkIsQZVType(path)) {
        trace("marked enciphered, head is plain:", path);
        return 0;
    }
    FILE *file = fopen(path, "r+b");
    if (!file) {
        logFailure("cannot open", path);
        m_failed = true;
        return -1;
    }
    const bool done = decodeOpened(file, path);
    if (fclose(file) != 0) {
        logFailure("the file could not be closed", path);
        m_failed = true;
    }
    if (done && !m_failed)
        trace("deciphered", path);
    // A failure while rewriting also returns 0; callers learn of it from lastOperationFailed().
    return 0;
}

bool CFileCrypt::decodeOpened(void *handle, const char *path)
{
    FILE *file = asFile(handle);
    const qint64 size = sizeOf(file);
    if (size < kTrailerSize) {
        logFailure("the size could not be read", path);
        m_failed = true;
        return false;
    }
    const qint64 dataLength = size - kTrailerSize;
    const qint64 headLength = qMin<qint64>(dataLength, m_headSize);
    QByteArray head(headLength, Qt::Uninitialized);
    unsigned char trailerKey = 0;
    if (readAt(file, 0, head.data(), headLength) != headLength
        || readAt(file, dataLength + kKeyOffset, &trailerKey, 1) != 1) {
        logFailure("the head could not be read", path);
        m_failed = true;
        return false;
    }
    const auto *first = reinterpret_cast<const unsigned char *>(head.constData());
    // A head starting 5A 5A 5A gives key 5A, whatever the trailer holds; one starting 5A 5A 5B
    // takes the trailer's byte.
    const unsigned char key = keyFor(first, trailerKey);
    // Only a key read from the head itself is adopted, and later Encodes then use it. One taken
    // from the trailer serves this file alone.
    if (first[0] == first[1] && first[1] == first[2])
        m_key = key;
    if (!rewriteHead(file, path, size, head, key))
        return false;
    // The flag is cleared only after the plain head is synced. A stop in between leaves a plain
    // head marked enciphered, which the head check in Decode recognises.
    m_state = 0;
    const unsigned char flag = 0;
    if (!writeAt(file, dataLength + kFlagOffset, &flag, 1) || !sync(file)) {
        logFailure("the flag could not be written", path);
        m_failed = true;
        return false;
    }
    return reached(Step::FlagWritten);
}
