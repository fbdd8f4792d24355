/*
 * Serves files to a client under two URL prefixes, with resumable downloads and faults on request.
 * The add methods write bytes into a temporary directory and record a path and a validator. For
 * each request handle looks the name up, logs it, writes the response head by hand and, for a file
 * it can serve, starts a Stream on the socket. The Stream feeds the file in as the socket drains
 * and reports once through its callback, which updates the log by serial number, lowers the active
 * count and emits requestEnded. Switches must be set before a request arrives, because each Stream
 * keeps its own copy.
 */
#include "endpoints/PackageStore.h"
#include "endpoints/Endpoints.h"

#include <QImage>
#include <QPainter>

#include "DevServer.h"
#include "endpoints/PdfSamples.h"

#include <algorithm>

#include <QDateTime>
#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <zlib.h>

namespace {

// handle matches request paths against these two prefixes, while urlOf and accountUrlOf spell out
// the same paths for clients, so a change here has to be made there too.
const QString kPrefix = QStringLiteral("/training/packages/");
const QString kAttachmentPrefix = QStringLiteral("/account/notice/files/");
constexpr qint64 kChunk = 64 * 1024;
// Refilling stops at this many unsent bytes. The test comes before a write, so the queue can pass
// the limit by just under one chunk.
constexpr qint64 kMaxQueued = 512 * 1024;
constexpr int kTickMs = 10;

// Zip fields are little-endian, so the low byte goes first: 0x0800 is written as 00 08.
void put16(QByteArray &out, quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); }
void put32(QByteArray &out, quint32 v) { put16(out, quint16(v & 0xffff)); put16(out, quint16(v >> 16)); }

// Stored entries with UTF-8 names: all an unpacker test of the client needs.
QByteArray storedZip(const QList<PackageStore::Entry> &entries)
{
    // Local headers and contents go straight to out while directory records gather in central,
    // which has to follow all of them. Sizes and offsets are 32-bit and the entry count is 16-bit,
    // with no Zip64 records, so an archive must stay below 4 GiB and 65,535 entries.
    QByteArray out;
    QByteArray central;
    for (const PackageStore::Entry &entry : entries) {
        const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef *>(entry.content.constData()), uInt(entry.content.size())));
        // Taken before this entry's header is appended, since the directory record must point at
        // the header's first byte.
        const quint32 offset = quint32(out.size());
        QByteArray header;
        // Flag 0x0800 marks the name as UTF-8, and method 0 means stored, so both size fields hold
        // the same number. Date 0x21 is 1 January 1980 (month 1 shifted left by five bits, plus
        // day 1); the fixed stamp lets equal entries give equal archives.
        put32(header, 0x04034b50); put16(header, 20); put16(header, 0x0800); put16(header, 0);
        put16(header, 0); put16(header, 0x21);
        put32(header, crc); put32(header, quint32(entry.content.size())); put32(header, quint32(entry.content.size()));
        put16(header, quint16(entry.name.size())); put16(header, 0);
        out += header + entry.name + entry.content;
        QByteArray record;
        put32(record, 0x02014b50); put16(record, 0x031e); put16(record, 20); put16(record, 0x0800); put16(record, 0);
        put16(record, 0); put16(record, 0x21);
        put32(record, crc); put32(record, quint32(entry.content.size())); put32(record, quint32(entry.content.size()));
        put16(record, quint16(entry.name.size())); put16(record, 0); put16(record, 0); put16(record, 0); put16(record, 0);
        // The high half carries Unix mode bits, which count because 0x031e above names Unix as the
        // maker. A name ending in a slash becomes a directory with mode 755, any other a regular
        // file with mode 644.
        put32(record, entry.name.endsWith('/') ? (040755u << 16) : (0100644u << 16)); put32(record, offset);
        central += record + entry.name;
    }
    const quint32 centralOffset = quint32(out.size());
    out += central;
    // The entry count is written twice, once for this disk and once for the whole archive; the two
    // agree in a single-file zip.
    put32(out, 0x06054b50); put16(out, 0); put16(out, 0); put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size())); put32(out, quint32(central.size())); put32(out, centralOffset); put16(out, 0);
    return out;
}

// What a served file is, by its name; "html.pdf" is a web page behind a document's name, as a
// proxy's login page would be.
QByteArray contentTypeOf(const QString &name)
{
    // Has to come before the .pdf test, which this name would pass as well.
    if (name == QLatin1String("html.pdf"))
        return "text/html; charset=utf-8";
    if (name.endsWith(QLatin1String(".pdf")))
        return "application/pdf";
    if (name.endsWith(QLatin1String(".mp4")))
        return "video/mp4";
    return "application/zip";
}

QByteArray bytesOf(quint32 seed, qint64 size)
{
    // The buffer is filled in whole 32-bit words, so the size has to be a multiple of four. The
    // same seed repeats the same bytes.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// One answer streamed from disk: written as the socket drains, optionally at a set rate.
class Stream final : public QObject
{
public:
    // Becomes a child of the socket and dies with it, so the caller neither keeps nor deletes it.
    // The response head must already be written, since only the body is sent from here.
    Stream(QTcpSocket *socket, const QString &path, qint64 start, qint64 length, const PackageStore::Switches &switches,
           std::function<void(qint64)> done)
        : QObject(socket), m_socket(socket), m_file(path), m_remaining(length), m_switches(switches),
          m_done(std::move(done))
    {
        // A small kernel buffer keeps what a client that stops never reads small.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 256 * 1024);
        m_file.open(QIODevice::ReadOnly);
        m_file.seek(start);
        connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
            // This count takes in the response head as well, which is why finish caps it with
            // m_sent.
            m_delivered += written;
            pump();
        });
        connect(socket, &QTcpSocket::disconnected, this, &Stream::finish);
        if (m_switches.bytesPerSecond > 0) {
            m_timer.setInterval(kTickMs);
            // Each tick adds a hundredth of the rate: 1,000,000 bytes a second gives 10,000 bytes
            // every 10 ms. An unspent allowance carries over to later ticks.
            connect(&m_timer, &QTimer::timeout, this, [this] { m_allowance += m_switches.bytesPerSecond * kTickMs / 1000; pump(); });
            m_timer.start();
        }
        // Waiting for the event loop lets handle finish its own work before the first body byte is
        // queued or the done callback can run.
        QTimer::singleShot(0, this, &Stream::pump);
    }
    // Reports a transfer whose socket is deleted in the middle of it. The socket is already being
    // destroyed at this point, so finish must not touch m_socket.
    ~Stream() override { finish(); }

    // Runs once at the start, after each drain of the socket and on each throttle tick, and queues
    // as much as the queue limit, the allowance and the drop limit permit.
    void pump()
    {
        if (m_finished)
            return;
        while (m_remaining > 0 && m_socket->bytesToWrite() < kMaxQueued) {
            qint64 want = std::min(kChunk, m_remaining);
            if (m_switches.bytesPerSecond > 0) {
                want = std::min(want, m_allowance);
                // With the allowance spent, the next tick calls again. This return has to precede
                // the drop limit, because further down a want of zero means that the connection is
                // to be cut.
                if (want <= 0)
                    return;
            }
            // With a limit of 100,000 and no throttle, the writes are 65,536 and 34,464 bytes, and
            // the third round finds nothing left to send. A limit at or beyond the body's length
            // never cuts, as the loop ends first.
            if (m_switches.dropAfterBytes >= 0)
                want = std::min(want, m_switches.dropAfterBytes - m_sent);
            if (want <= 0) {
                // What was written still goes out; then the connection ends early.
                finish();
                m_socket->disconnectFromHost();
                return;
            }
            const QByteArray chunk = m_file.read(want);
            // The head has already promised a length that can no longer be met, so breaking the
            // connection is the one way left to tell the client.
            if (chunk.isEmpty()) {
                finish();
                m_socket->abort();
                return;
            }
            m_socket->write(chunk);
            m_sent += chunk.size();
            m_remaining -= chunk.size();
            m_allowance -= chunk.size();
        }
        // Done once the last byte has left the socket's buffer.
        if (m_remaining == 0 && m_socket->bytesToWrite() == 0)
            finish();
    }

    void finish()
    {
        // The last byte, a cut, a disconnect and the destructor can each lead here for the same
        // transfer, but the callback lowers the active count and so must run just once.
        if (m_finished)
            return;
        m_finished = true;
        m_timer.stop();
        // For a 1,000-byte body behind a 200-byte head, 1,200 bytes were delivered and 1,000 sent,
        // which gives 1,000. If the client leaves with data still queued, the delivered count is
        // the smaller one and is used.
        if (m_done)
            m_done(std::min(m_sent, m_delivered));
    }

private:
    QTcpSocket *m_socket;
    QFile m_file;
    qint64 m_remaining;
    qint64 m_sent = 0;
    // What left for the network, as opposed to what waits in the socket's buffer.
    qint64 m_delivered = 0;
    qint64 m_allowance = 0;
    // A copy, so changing the store's switches affects later requests and not a transfer under
    // way.
    PackageStore::Switches m_switches;
    std::function<void(qint64)> m_done;
    QTimer m_timer;
    bool m_finished = false;
};

void writeHead(QTcpSocket *socket, int status, const QByteArray &reason, const QList<std::pair<QByteArray, QByteArray>> &headers)
{
    // The head goes to the raw socket as given, so each caller has to pass a Content-Length that
    // matches the body it sends.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const auto &[name, value] : headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    socket->write(head);
}

// Video files begin as an MP4 does: a box size whose first bytes are zero, then "ftyp".
QByteArray videoOf(quint32 seed, qint64 size)
{
    QByteArray bytes = bytesOf(seed, size);
    // The literal is split because "f" is a hex digit and would otherwise be read as part of the
    // \x18 escape. The explicit length is needed since the leading zeros would end a plain C
    // string.
    const QByteArray head("\0\0\0\x18" "ftypmp42", 12);
    bytes.replace(0, head.size(), head);
    return bytes;
}

} // namespace

QByteArray PackageStore::mediaSample(const QString &name)
{
    QFile file(QStringLiteral(LUMORA_DEV_MEDIA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray PackageStore::samplePicture()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(0x28, 0x9b, 0x62));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawEllipse(QRect(100, 60, 120, 120));
    // Painting has to end before the image is encoded.
    painter.end();
    return Endpoints::pngBytes(picture);
}

PackageStore::PackageStore(DevServer &server) : QObject(&server), m_server(server)
{
    // The lookup in of goes by this name; without it each call would create another store.
    setObjectName(QStringLiteral("PackageStore"));
}

PackageStore &PackageStore::of(DevServer &server)
{
    // Creates the store on first use. The server owns it as a direct child, so the reference holds
    // as long as the server does.
    if (auto *store = server.findChild<PackageStore *>(QStringLiteral("PackageStore"), Qt::FindDirectChildrenOnly))
        return *store;
    return *new PackageStore(server);
}

QString PackageStore::accountUrlOf(const QString &name) const
{
    // The rest is joined on without a slash, so the base address has to end in one.
    return m_server.baseUrl(QStringLiteral("account")).toString() + QStringLiteral("notice/files/") + name;
}

QString PackageStore::urlOf(const QString &name) const
{
    return m_server.baseUrl(QStringLiteral("training")).toString() + QStringLiteral("packages/") + name;
}

void PackageStore::addFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    // The generation makes the validator differ even when a replacement has the same size: the
    // third file added, at 2,048 bytes, gets "3-2048" with the quotes included. A client resuming
    // with the old value is then sent the whole new file.
    m_files.insert(name, File{path, "\"" + QByteArray::number(++m_generation) + '-' + QByteArray::number(bytes.size()) + "\""});
}

void PackageStore::addZip(const QString &name, const QList<Entry> &entries)
{
    addFile(name, storedZip(entries));
}

void PackageStore::addGenerated(const QString &name, qint64 size)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        constexpr qint64 piece = 4 * 1024 * 1024;
        const QByteArray block = bytesOf(7, piece);
        // One random block is written over and over, with the last write cut short: 10 MiB goes
        // out as 4, 4 and 2 MiB.
        for (qint64 left = size; left > 0; left -= piece)
            file.write(block.constData(), std::min(piece, left));
    }
    m_files.insert(name, File{path, "\"" + QByteArray::number(++m_generation) + '-' + QByteArray::number(size) + "\""});
}

void PackageStore::restoreSamples(const QMap<qint64, QStringList> &courseWareFilesById)
{
    for (auto it = courseWareFilesById.cbegin(); it != courseWareFilesById.cend(); ++it) {
        const QString name = QStringLiteral("pack%1.zip").arg(it.key());
        // The tag recorded when the sample was made still matches unless a test has since replaced
        // the file under that name. An unchanged package is kept, even if the courseware names
        // passed now are different.
        if (m_files.contains(name) && m_sampleTags.value(name) == m_files.value(name).etag)
            continue;
        QList<Entry> entries = sampleEntries(it.key(), 1);
        // On a name clash the sample's own entry wins, so the archive does not get the same name
        // twice.
        for (const Entry &entry : courseWareEntries(it.value())) {
            const bool present = std::any_of(entries.cbegin(), entries.cend(),
                                             [&entry](const Entry &kept) { return kept.name == entry.name; });
            if (!present)
                entries.append(entry);
        }
        addZip(name, entries);
        // Read after addZip, which is what assigns the new validator.
        m_sampleTags.insert(name, m_files.value(name).etag);
    }
}

QList<PackageStore::Entry> PackageStore::courseWareEntries(const QStringList &names)
{
    QList<Entry> entries;
    for (const QString &name : names) {
        const QString suffix = name.section(QLatin1Char('.'), -1).toLower();
        QByteArray content;
        if (suffix == QLatin1String("mp4"))
            content = mediaSample(QStringLiteral("tiny.mp4"));
        else if (suffix == QLatin1String("mp3"))
            content = mediaSample(QStringLiteral("tiny.mp3"));
        else if (suffix == QLatin1String("pdf"))
            content = PdfSamples::lecture();
        else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("png"))
            content = samplePicture();
        // A name without a dot comes back whole from section, so "mp4" alone would pass as a
        // video; the dot test rules that out. Empty content means an unknown kind or a missing
        // media file.
        if (!name.contains(QLatin1Char('.')) || content.isEmpty())
            continue;
        entries.append({name.toUtf8(), content});
    }
    return entries;
}

QString PackageStore::pathOf(const QString &name) const
{
    return m_files.value(name).path;
}

QList<PackageStore::Entry> PackageStore::sampleEntries(qint64 courseId, int version)
{
    // Course 109 at version 1 gives seed 1091, so a package is the same on each build and its
    // contents change with the version.
    const quint32 seed = quint32(courseId * 10 + version);
    QList<Entry> entries{
        {"lesson.MP4", videoOf(seed, 300 * 1024)},
        {"intro.mp4", videoOf(seed + 1, 200 * 1024)},
        {"media/", {}},
        {"media/clip.mp4", videoOf(seed + 2, 100 * 1024)},
        {"notes.pdf", "%PDF-1.4\n% sample\n%%EOF\n"},
        {"cover.png", bytesOf(seed + 3, 2048)},
        {QStringLiteral("第一课 讲义.pdf").toUtf8(), "%PDF-1.4\n%%EOF\n"},
        {QStringLiteral("版本.txt").toUtf8(), QByteArray::number(version)},
    };
    // One packed course carries its audio and video coursewares as real media, so that a
    // downloaded copy plays from the device.
    if (courseId == kMediaSampleCourse) {
        entries.append({"10901.mp3", mediaSample(QStringLiteral("tiny.mp3"))});
        entries.append({"10902.pdf", PdfSamples::lecture()});
        entries.append({"10903.mp4", mediaSample(QStringLiteral("tiny.mp4"))});
    }
    // One course large enough that, with the rate switch on, its progress moves for seconds.
    if (courseId == kLargeSampleCourse)
        entries.append({"lecture_full.mp4", videoOf(seed + 4, 8 * 1024 * 1024)});
    return entries;
}

void PackageStore::dropAll()
{
    // Stream carries no meta-object of its own, so it is told apart by its C++ type.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
        // Aborting a connected socket emits disconnected, which takes its Stream through finish. A
        // finished Stream stays a child until its socket goes, so a connection kept open after a
        // transfer is aborted as well.
        const QObjectList children = socket->children();
        if (std::any_of(children.cbegin(), children.cend(),
                        [](QObject *child) { return dynamic_cast<Stream *>(child) != nullptr; }))
            socket->abort();
    }
}

qint64 PackageStore::bytesSentFor(const QString &name) const
{
    // A transfer still running adds 0, as its count is stored when it finishes.
    qint64 total = 0;
    for (const Served &served : m_served)
        total += served.name == name ? served.bytesSent : 0;
    return total;
}

int PackageStore::handle(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    const QString prefix = path.startsWith(kPrefix) ? kPrefix : path.startsWith(kAttachmentPrefix) ? kAttachmentPrefix : QString();
    if (prefix.isEmpty())
        return 0;
    const QString name = path.mid(prefix.size());
    const qsizetype index = m_served.size();
    // The index serves while this call runs; the Stream's callback comes later, when the list may
    // have been cleared and refilled, so it searches by serial.
    const qint64 serial = m_nextSerial++;
    m_served.append(Served{serial, name, request.value("Range"), request.value("If-Range"), 0, 0});
    auto answer = [&](int status, const QByteArray &reason, const QByteArray &type, const QByteArray &body) {
        m_served[index].status = status;
        writeHead(socket, status, reason, {{"Content-Type", type}, {"Content-Length", QByteArray::number(body.size())}});
        socket->write(body);
        emit requestEnded(name);
    };
    const auto it = m_files.constFind(name);
    if (switches.failStatus == 500)
        return answer(500, "Internal Server Error", "text/plain", "server error"), 500;
    // Files live flat in the directory, so a name with a slash is refused even if it was
    // registered.
    if (switches.failStatus == 404 || it == m_files.constEnd() || name.contains(QLatin1Char('/')))
        return answer(404, "Not Found", "text/html; charset=utf-8", "<html><body><h1>404 Not Found</h1></body></html>"), 404;
    const qint64 size = QFileInfo(it->path).size();
    qint64 start = 0;
    bool partial = false;
    const QByteArray range = request.value("Range");
    const QByteArray ifRange = request.value("If-Range");
    // An If-Range that differs from the current validator means the client holds part of an older
    // file. It gets the whole file with 200, so that bytes of two versions are not joined.
    if (!range.isEmpty() && !switches.ignoreRange && (ifRange.isEmpty() || ifRange == it->etag)) {
        if (range.startsWith("bytes=") && range.endsWith('-')) {
            bool ok = false;
            // Only the open-ended form is honoured: "bytes=1000-" yields 1000, and for a
            // 2,048-byte file the answer is 1,048 bytes marked 1000-2047/2048. Forms such as
            // "bytes=0-99" fall through to a full 200 answer, while a start at or past the end
            // gets 416.
            start = range.mid(6, range.size() - 7).toLongLong(&ok);
            if (!ok || start < 0 || start >= size) {
                m_served[index].status = 416;
                writeHead(socket, 416, "Range Not Satisfiable",
                          {{"Content-Range", "bytes */" + QByteArray::number(size)}, {"Content-Length", "0"}});
                emit requestEnded(name);
                return 416;
            }
            partial = true;
        }
    }
    const qint64 length = size - start;
    QList<std::pair<QByteArray, QByteArray>> headers{{"Content-Type", contentTypeOf(name)},
                                                     {"Content-Length", QByteArray::number(length)},
                                                     {"Accept-Ranges", "bytes"},
                                                     {"ETag", it->etag}};
    if (partial)
        headers.append({"Content-Range", "bytes " + QByteArray::number(start) + '-' + QByteArray::number(size - 1) + '/'
                                             + QByteArray::number(size)});
    m_served[index].status = partial ? 206 : 200;
    writeHead(socket, partial ? 206 : 200, partial ? "Partial Content" : "OK", headers);
    QPointer<PackageStore> self(this);
    ++m_active;
    new Stream(socket, it->path, start, length, switches, [self, serial, name](qint64 sent) {
        // The Stream belongs to the socket, which may outlive this store.
        if (!self)
            return;
        --self->m_active;
        // The log may have been cleared meanwhile.
        for (Served &served : self->m_served) {
            if (served.serial == serial)
                served.bytesSent = sent;
        }
        emit self->requestEnded(name);
    });
    return partial ? 206 : 200;
}
