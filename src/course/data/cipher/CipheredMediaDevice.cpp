/*
 * Serves a media file, plain or enciphered, as a read-only stream of its plain bytes, without
 * changing the file to decipher it. Opening puts back a leftover journal, then works out from
 * trailer and head where the data ends, how much of it is XORed and with which key; seeking and
 * reading rely on these three values.
 */
#include "course/data/cipher/CipheredMediaDevice.h"

#include "course/data/cipher/CipherFormat.h"
#include "course/data/cipher/HeadJournal.h"

#include <cerrno>
#include <unistd.h>

using namespace CipherFormat;

CipheredMediaDevice::CipheredMediaDevice(const QString &path, QObject *parent) : QIODevice(parent), m_file(path) {}

CipheredMediaDevice::~CipheredMediaDevice() = default;

bool CipheredMediaDevice::open(OpenMode mode)
{
    if ((mode & (WriteOnly | Append | Truncate)) || !(mode & ReadOnly) || isOpen()) {
        setErrorString(QStringLiteral("The device only reads"));
        return false;
    }
    if (!HeadJournal::restore(m_file.fileName())) {
        setErrorString(QStringLiteral("An interrupted cipher run could not be put back"));
        return false;
    }
    if (!m_file.open(ReadOnly | Unbuffered)) {
        setErrorString(m_file.errorString());
        return false;
    }
    const qint64 size = m_file.size();
    unsigned char trailer[kKeyOffset + 1] = {};
    bool marked = false;
    if (size >= kTrailerSize && m_file.seek(size - kTrailerSize)
        && m_file.read(reinterpret_cast<char *>(trailer), sizeof trailer) == qint64(sizeof trailer))
        marked = identMatches(trailer);
    // The trailer is hidden from the player: a marked file of 101,024 bytes shows 100,000.
    m_dataSize = marked ? size - kTrailerSize : size;
    unsigned char head[3] = {0, 0, 0};
    if (m_file.seek(0))
        m_file.read(reinterpret_cast<char *>(head), qMin<qint64>(3, m_dataSize));
    // The trailer's flag is not consulted, as it can lag behind the head after a stop. A length of
    // 0 means that nothing is XORed.
    m_headLength = marked && isQzvHead(head) ? qMin(m_dataSize, kHeadSize) : 0;
    m_key = keyFor(head, trailer[kKeyOffset]);
    m_file.seek(0);
    // Unbuffered, so that pos() inside readData is where the next byte comes from; the file
    // underneath keeps its own buffer for small reads.
    return QIODevice::open(mode | Unbuffered);
}

void CipheredMediaDevice::close()
{
    QIODevice::close();
    m_file.close();
}

bool CipheredMediaDevice::seek(qint64 pos)
{
    // The position just past the last data byte is allowed; reading there gives 0 bytes.
    return pos >= 0 && pos <= m_dataSize && QIODevice::seek(pos);
}

qint64 CipheredMediaDevice::readData(char *data, qint64 maxSize)
{
    const qint64 from = pos();
    // Keeps reads out of the trailer: at 99,990 of 100,000, a request for 64 bytes gets 10.
    const qint64 wanted = qMin(maxSize, m_dataSize - from);
    if (wanted <= 0)
        return 0;
    // One positioned read: no second buffer and no seek between the device and the disk.
    qint64 read = 0;
    while (read < wanted) {
        const ssize_t got = ::pread(m_file.handle(), data + read, size_t(wanted - read), off_t(from + read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return read > 0 ? read : -1;
        if (got == 0)
            break;
        read += got;
    }
    // Only the part inside the head is XORed: 20 bytes read from 32,760 have their first 8
    // deciphered and the other 12 passed on as they are.
    for (qint64 i = from; i < qMin(from + read, m_headLength); ++i)
        data[i - from] = char(data[i - from] ^ m_key);
    return read;
}

qint64 CipheredMediaDevice::writeData(const char *, qint64)
{
    return -1;
}
