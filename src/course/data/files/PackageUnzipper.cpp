/*
 * Reads a zip through minizip over a block-cached file reader and writes its entries below a
 * target folder. unzip() walks the archive twice: declaredSize() first adds up the sizes so the
 * free space can be judged before anything is created, then the second walk names, checks and
 * writes entry after entry. One minizip handle holds the current position for both walks, so the
 * helpers that take `archive` act on the entry it stands at. A bad entry clears the result and the
 * walk goes on, while an unreadable archive or one that does not fit ends the call before the
 * target folder is made.
 */
#include "course/data/files/PackageUnzipper.h"

#include "platform/StorageVolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <unzip.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace {

constexpr qint64 kReadSize = 256 * 1024;
constexpr qint64 kMinReadSize = 4 * 1024;
constexpr unsigned long kUtf8NameFlag = 1UL << 11;
constexpr unsigned long kEncryptedFlag = 1UL << 0;
constexpr unsigned long kUnixFileTypeMask = 0170000;
constexpr unsigned long kUnixSymlink = 0120000;

struct ArchiveCloser
{
    void operator()(void *archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

// The archive as minizip reads it, through one block kept in memory. minizip reads the
// directory a few bytes at a time and seeks before each read; through the C library every such
// seek drops the buffer and costs two system calls, and a damaged directory (an extra field
// declared 64 KB long at the end of the file) makes tens of thousands of them for one entry.
// Here a read inside the block is a copy, and a read past the end answers nothing at once.
class ArchiveReader final
{
public:
    bool open(const QString &path)
    {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        m_size = qMax<qint64>(0, m_file.size());
        return true;
    }

    uLong read(void *buffer, uLong size)
    {
        auto *out = static_cast<char *>(buffer);
        uLong done = 0;
        // A request that crosses a block border is served in pieces. At the end of the file or
        // after a failed fill() the count returned is smaller than `size`, which is how minizip
        // learns of a short read.
        while (done < size && m_position < m_size) {
            if (m_position < m_blockStart || m_position >= m_blockStart + m_block.size()) {
                if (!fill())
                    break;
            }
            const qint64 offset = m_position - m_blockStart;
            const qint64 length = qMin<qint64>(qint64(size - done), m_block.size() - offset);
            std::memcpy(out + done, m_block.constData() + offset, size_t(length));
            done += uLong(length);
            m_position += length;
        }
        return done;
    }

    long seek(ZPOS64_T offset, int origin)
    {
        qint64 base = 0;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            base = m_position;
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            base = m_size;
        else if (origin != ZLIB_FILEFUNC_SEEK_SET)
            return -1;
        // `base` is not negative, so the subtraction cannot overflow, and the test comes before an
        // addition that could. A position past the end is accepted here; read() then returns 0 for
        // it.
        if (offset > ZPOS64_T(std::numeric_limits<qint64>::max() - base))
            return -1;
        m_position = base + qint64(offset);
        return 0;
    }

    ZPOS64_T tell() const { return ZPOS64_T(m_position); }
    // Stays set once a block read has failed. zerror_file passes it on, so minizip can tell a read
    // error from the end of the file.
    bool failed() const { return m_failed; }

private:
    static constexpr qint64 kBlockSize = 64 * 1024;

    bool fill()
    {
        // Blocks start at multiples of 64 KB. Position 70000 in a file of 100000 bytes loads the
        // block from 65536, which is cut to the 34464 bytes that remain.
        m_blockStart = m_position - m_position % kBlockSize;
        m_block.resize(qMin(kBlockSize, m_size - m_blockStart));
        const qint64 read = m_file.seek(m_blockStart) ? m_file.read(m_block.data(), m_block.size()) : -1;
        if (read <= 0) {
            m_failed = true;
            m_block.clear();
            return false;
        }
        m_block.resize(read);
        return true;
    }

    QFile m_file;
    qint64 m_size = 0;
    qint64 m_position = 0;
    QByteArray m_block;
    qint64 m_blockStart = 0;
    bool m_failed = false;
};

Archive openArchive(const QString &path)
{
    zlib_filefunc64_def functions{};
    // minizip hands the path pointer through untouched, so a QString can stand where a C string is
    // usual, and the cast here must match what unzOpen2_64 is given below. A reader that opened is
    // released to minizip as its stream and is deleted in zclose_file; one that failed to open is
    // freed by the unique_ptr.
    functions.zopen64_file = [](voidpf, const void *name, int mode) -> voidpf {
        if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
            return nullptr;
        auto reader = std::make_unique<ArchiveReader>();
        return reader->open(*static_cast<const QString *>(name)) ? reader.release() : nullptr;
    };
    functions.zread_file = [](voidpf, voidpf stream, void *buffer, uLong size) -> uLong {
        return static_cast<ArchiveReader *>(stream)->read(buffer, size);
    };
    functions.zwrite_file = [](voidpf, voidpf, const void *, uLong) -> uLong { return 0; };
    functions.ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T {
        return static_cast<ArchiveReader *>(stream)->tell();
    };
    functions.zseek64_file = [](voidpf, voidpf stream, ZPOS64_T offset, int origin) -> long {
        return static_cast<ArchiveReader *>(stream)->seek(offset, origin);
    };
    functions.zclose_file = [](voidpf, voidpf stream) -> int {
        delete static_cast<ArchiveReader *>(stream);
        return 0;
    };
    functions.zerror_file = [](voidpf, voidpf stream) -> int {
        return static_cast<ArchiveReader *>(stream)->failed() ? 1 : 0;
    };
    return Archive(unzOpen2_64(&path, &functions));
}

struct Entry
{
    QString name;
    unz_file_info64 info{};
};

bool readEntry(unzFile archive, Entry &entry)
{
    // The first call yields the header with the length of the name, the second fills a buffer of
    // just that length. The name is decoded last, as its encoding depends on the flag in the
    // header.
    if (unzGetCurrentFileInfo64(archive, &entry.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    QByteArray raw(qsizetype(entry.info.size_filename), Qt::Uninitialized);
    if (unzGetCurrentFileInfo64(archive, &entry.info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0)
        != UNZ_OK)
        return false;
    entry.name = PackageUnzipper::entryName(raw, entry.info.flag);
    return true;
}

bool isDirectoryEntry(const Entry &entry)
{
    return entry.name.endsWith(QLatin1Char('/'));
}

bool isSymlink(const Entry &entry)
{
    // The upper 16 bits of the external attributes hold the Unix mode. 0xA1FF0000 gives 0120777,
    // which the mask reduces to 0120000, a link; an archive that stores no mode leaves 0 there and
    // the entry counts as an ordinary one.
    return ((entry.info.external_fa >> 16) & kUnixFileTypeMask) == kUnixSymlink;
}

// The sum of the entries' declared sizes; nothing when a header cannot be read or the sum
// overflows.
std::optional<quint64> declaredSize(unzFile archive)
{
    quint64 declared = 0;
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive)) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return std::nullopt;
        // Unsigned addition wraps around, so a sum smaller than the value before it means
        // overflow. Without this test, huge declared sizes could add up to a small number and pass
        // the free-space check.
        if (declared + info.uncompressed_size < declared)
            return std::nullopt;
        declared += info.uncompressed_size;
    }
    return declared;
}

bool fits(quint64 bytes, const QString &targetDir)
{
    const qint64 available = StorageVolume::current().bytesAvailable(targetDir);
    // The sign is tested before the cast, because -1 turned into quint64 would be a huge amount
    // and everything would seem to fit. A size equal to the free space is accepted.
    return available >= 0 && bytes <= quint64(available);
}

// Whether `folder` really lies under the target, after following links that were there
// before the unpack started.
class FolderGuard
{
public:
    explicit FolderGuard(const QString &targetDir) : m_root(QFileInfo(targetDir).canonicalFilePath()) {}

    bool makeInside(const QString &folder)
    {
        // Folders that passed are remembered, so a folder with hundreds of files is created and
        // resolved once.
        if (m_checked.contains(folder))
            return true;
        if (!QDir().mkpath(folder))
            return false;
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // The slash is part of the compared prefix: with the root "/d/7_1", the folder "/d/7_10"
        // would otherwise count as inside. An empty root means the target could not be resolved,
        // and then no folder is accepted.
        if (m_root.isEmpty() || (canonical != m_root && !canonical.startsWith(m_root + QLatin1Char('/'))))
            return false;
        m_checked.insert(folder);
        return true;
    }

private:
    QString m_root;
    QSet<QString> m_checked;
};

// Opens a fresh temporary file beside `path`.
bool openTemporary(const QString &path, QFile &file)
{
    const QFileInfo info(path);
    // NewOnly makes open() fail on a name that is taken, so a leftover is not overwritten. For
    // "a.html" the first try is ".a.html.0.unzipping", the next ".a.html.1.unzipping". Staying in
    // the same folder keeps the later rename within one file system.
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                         + QStringLiteral(".%1.unzipping").arg(attempt));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        // If no file of that name is there, the open failed for another reason, such as a folder
        // that cannot be written, and a higher number would not help.
        if (!file.exists())
            return false;
    }
    return false;
}

bool writeCurrentEntry(unzFile archive, const Entry &entry, const QString &path, QByteArray &buffer)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    // The buffer grows with the entries: most files of a package are small.
    const qint64 wanted = qint64(qBound<quint64>(kMinReadSize, entry.info.uncompressed_size, kReadSize));
    // An entry of 900 bytes asks for 4096, one of 100000 for 100000 and one of 5 MB for 262144.
    // The buffer is shared by all entries and does not shrink, so a small entry after a large one
    // is read with the larger size.
    if (buffer.size() < wanted)
        buffer.resize(wanted);
    QFile file;
    if (!openTemporary(path, file)) {
        unzCloseCurrentFile(archive);
        return false;
    }
    bool ok = true;
    quint64 written = 0;
    for (;;) {
        const int read = unzReadCurrentFile(archive, buffer.data(), unsigned(buffer.size()));
        if (read < 0) {
            ok = false;
            break;
        }
        if (read == 0)
            break;
        written += quint64(read);
        // The free-space check relied on the declared size, so an entry that yields more than it
        // declared is stopped before the surplus is written.
        if (written > entry.info.uncompressed_size || file.write(buffer.constData(), read) != read) {
            ok = false;
            break;
        }
    }
    // Reading stops at the declared size; the checksum then tells a stream that was cut.
    if (unzCloseCurrentFile(archive) != UNZ_OK)
        ok = false;
    // Catches the opposite case, a stream that ended before its declared size.
    if (written != entry.info.uncompressed_size)
        ok = false;
    file.close();
    // Closing can fail too, so the error is looked at after close() and before the rename, while
    // the old file is still in place.
    if (file.error() != QFileDevice::NoError)
        ok = false;
    // QFile::rename() refuses a target that exists, whereas the C function replaces it on POSIX
    // systems. The rename runs only for a complete entry.
    if (ok)
        ok = std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    // Covers a failed rename as well, so the temporary file does not stay behind.
    if (!ok)
        file.remove();
    return ok;
}

} // namespace

QString PackageUnzipper::entryName(const QByteArray &raw, unsigned long flag)
{
    if (flag & kUtf8NameFlag)
        return QString::fromUtf8(raw);
    // Stateless makes a sequence cut off at the end count as an error. The bytes D6 D0 are not
    // valid UTF-8, so they go on to GB18030 and become "中".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(raw);
    if (!utf8.hasError())
        return asUtf8;
    QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
    if (gb18030.isValid()) {
        const QString asGb = gb18030.decode(raw);
        if (!gb18030.hasError())
            return asGb;
    }
    // Latin-1 gives one character per byte and cannot fail, so it comes last. It is also reached
    // when Qt was built without a GB18030 decoder.
    return QString::fromLatin1(raw);
}

QString PackageUnzipper::safeTargetPath(const QString &targetDir, const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    // Refuses "C:/x" as well as "c:x", since a letter and a colon at the start name a drive.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return {};
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    }
    const QStringList segments = name.split(QLatin1Char('/'));
    // Whole segments are compared: "a..b/c" passes, while "a/../b" is refused although its cleaned
    // path would stay inside.
    if (segments.contains(QStringLiteral("..")))
        return {};
    const QString root = QDir::cleanPath(QDir(targetDir).absolutePath());
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    // For the target "/d/7_1" the name "img//a.png" becomes "/d/7_1/img/a.png". The name "./"
    // cleans to the root itself, lacks the slash after it and is refused.
    if (!path.startsWith(root + QLatin1Char('/')))
        return {};
    return path;
}

bool PackageUnzipper::fitsFreeSpace(const QString &archivePath, const QString &targetDir)
{
    const Archive archive = openArchive(archivePath);
    const std::optional<quint64> declared = archive ? declaredSize(archive.get()) : std::nullopt;
    return !declared || fits(*declared, targetDir);
}

bool PackageUnzipper::unzip(const QString &archivePath, const QString &targetDir)
{
    // Qt takes an empty folder name as the current directory, so an empty target must not go
    // further.
    if (archivePath.isEmpty() || targetDir.isEmpty())
        return false;
    const Archive archive = openArchive(archivePath);
    if (!archive)
        return false;
    const std::optional<quint64> declared = declaredSize(archive.get());
    // mkpath() stands last, so an archive refused for its headers or its size leaves no new folder
    // behind.
    if (!declared || !fits(*declared, targetDir) || !QDir().mkpath(targetDir))
        return false;

    // The guard resolves the target in its constructor, and a missing folder resolves to empty
    // text, so it must be built after mkpath().
    FolderGuard folders(targetDir);
    QByteArray buffer;
    bool ok = true;
    int status = unzGoToFirstFile(archive.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(archive.get())) {
        Entry entry;
        if (!readEntry(archive.get(), entry)) {
            ok = false;
            continue;
        }
        const QString path = safeTargetPath(targetDir, entry.name);
        if (path.isEmpty() || isSymlink(entry) || (entry.info.flag & kEncryptedFlag)) {
            ok = false;
            continue;
        }
        // The entry's own name is asked, as cleaning has already removed the trailing slash from
        // `path`.
        if (isDirectoryEntry(entry)) {
            // makeInside() stands to the left of && so that the folder is still made after an
            // earlier entry has failed; the write below follows the same order.
            ok = folders.makeInside(path) && ok;
            continue;
        }
        // A file cannot be renamed over a folder, so this is found out before the entry is
        // unpacked in vain.
        if (!folders.makeInside(QFileInfo(path).absolutePath()) || QFileInfo(path).isDir()) {
            ok = false;
            continue;
        }
        ok = writeCurrentEntry(archive.get(), entry, path, buffer) && ok;
    }
    // The loop also stops when the next directory record cannot be read. The end-of-list status
    // alone shows that the walk reached the last entry.
    return ok && status == UNZ_END_OF_LIST_OF_FILE;
}
