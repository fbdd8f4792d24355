/*
 * Serves devices over HTTP on the loopback interface from a thread of its own, one request per
 * connection. The front object draws a random token for a device, moves the device to the thread
 * and registers it with the worker there; its calls to the worker block until done. The worker
 * accepts sockets and gives each an answer object, which collects the request head, finds the
 * device by token, works out the byte range and feeds the body as the socket drains. Withdrawing
 * an address deletes its device and cuts the connections tracked under its token.
 */
#include "platform/media/LoopbackMediaServer.h"

#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QIODevice>
#include <QMimeDatabase>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <optional>

namespace {

// A request head larger than this is no player's.
constexpr qsizetype kMaxHeadSize = 16 * 1024;
// The body goes out in pieces of this size, and no more is read from the device while the
// client has this much still to take, so that a paused player holds little of the file.
constexpr qint64 kChunkSize = 256 * 1024;
constexpr qint64 kHighWater = 1024 * 1024;

// Both ends are inclusive, as in the header, so 0 to 99 is 100 bytes; the default, with its last
// before its first, is empty.
struct ByteRange
{
    qint64 first = 0;
    qint64 last = -1;
};

std::optional<qint64> decimal(const QByteArray &text)
{
    // Eighteen digits always fit a qint64, so the conversion below cannot overflow. A sign or a
    // space inside the text is turned down by the digit check.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return text.toLongLong();
}

// What a Range header asks of `size` bytes. No value: answer the whole (no header, or one
// this server does not take, such as several ranges); a range with last < first: the request
// cannot be satisfied.
std::optional<ByteRange> requestedRange(const QByteArray &header, qint64 size)
{
    const QByteArray spec = header.trimmed();
    if (!spec.startsWith("bytes=") || spec.contains(','))
        return std::nullopt;
    const QByteArray value = spec.mid(6).trimmed();
    const qsizetype dash = value.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const QByteArray from = value.left(dash).trimmed();
    const QByteArray to = value.mid(dash + 1).trimmed();
    const ByteRange none{0, -1};
    if (from.isEmpty()) {
        // The last n bytes.
        const std::optional<qint64> count = decimal(to);
        if (!count)
            return std::nullopt;
        if (*count == 0 || size == 0)
            return none;
        // With 1000 bytes, "bytes=-200" gives 800 to 999, and "bytes=-5000" is held at 0 and gives
        // the whole.
        return ByteRange{qMax<qint64>(0, size - *count), size - 1};
    }
    const std::optional<qint64> first = decimal(from);
    const std::optional<qint64> last = to.isEmpty() ? std::optional<qint64>(size - 1) : decimal(to);
    // The order is checked only for an end the client wrote. With an open end, "bytes=1000-" of
    // 1000 bytes has last 999 before first 1000, and must reach the next check to count as
    // unsatisfiable instead of being ignored.
    if (!first || !last || (!to.isEmpty() && *last < *first))
        return std::nullopt;
    if (*first >= size)
        return none;
    // An end past the data is cut back: "bytes=900-5000" of 1000 bytes gives 900 to 999.
    return ByteRange{*first, qMin(*last, size - 1)};
}

// The first segment of a request's path.
QByteArray tokenOf(const QByteArray &target)
{
    // "/ab12/film.mp4" gives "ab12". An empty result means there is no token, which callers check
    // for.
    if (!target.startsWith('/'))
        return {};
    const QByteArray path = target.mid(1);
    qsizetype end = 0;
    while (end < path.size() && path.at(end) != '/' && path.at(end) != '?')
        ++end;
    return path.first(end);
}

} // namespace

// Lives on the server's thread: the listening socket, the devices by token and the answers.
class LoopbackMediaServerWorker final : public QObject
{
public:
    struct Source
    {
        QIODevice *device = nullptr;
        QByteArray type;
    };

    LoopbackMediaServerWorker()
    {
        connect(m_server, &QTcpServer::newConnection, this, [this] { accept(); });
    }
    ~LoopbackMediaServerWorker() override
    {
        for (const Source &source : std::as_const(m_sources))
            delete source.device;
    }

    // Port 0 lets the system pick a free port, which is then read back; a result of 0 means
    // listening failed.
    quint16 listen() { return m_server->listen(QHostAddress::LocalHost, 0) ? m_server->serverPort() : 0; }
    void add(const QByteArray &token, const Source &source) { m_sources.insert(token, source); }
    void remove(const QByteArray &token);
    Source sourceFor(const QByteArray &token) const { return m_sources.value(token); }
    // The connection answers from the device of `token`, and is cut off when it goes.
    void track(const QByteArray &token, QTcpSocket *socket);

private:
    void accept();

    // Being a child, the server moves to the thread together with the worker.
    QTcpServer *m_server = new QTcpServer(this);
    QHash<QByteArray, Source> m_sources;
    QHash<QByteArray, QList<QPointer<QTcpSocket>>> m_connections;
};

namespace {

// One connection: one request head, then its answer, after which the connection closes. The
// body is read from the device as the client takes it.
class MediaAnswer final : public QObject
{
public:
    // The answer is a child of its socket, and the socket deletes itself on disconnecting, so both
    // go together and nobody else has to free them.
    MediaAnswer(QTcpSocket *socket, LoopbackMediaServerWorker *worker)
        : QObject(socket), m_socket(socket), m_worker(worker)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { readHead(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void readHead();
    void answer(const QByteArray &head);
    void writeHead(int status, const QByteArray &reason, const QList<std::pair<QByteArray, QByteArray>> &fields);
    void refuse(int status, const QByteArray &reason, const QList<std::pair<QByteArray, QByteArray>> &fields = {});
    void pump();
    void finish();

    QTcpSocket *m_socket;
    LoopbackMediaServerWorker *m_worker;
    QByteArray m_head;
    QPointer<QIODevice> m_device;
    QByteArray m_chunk;
    bool m_answered = false;
    qint64 m_at = 0;
    qint64 m_left = 0;
};

void MediaAnswer::readHead()
{
    // Input is drained even after the request was answered, and then dropped. Before that, the
    // head may arrive in several pieces, so they are gathered until the blank line shows up.
    const QByteArray input = m_socket->readAll();
    if (m_answered)
        return;
    m_head += input;
    const qsizetype end = m_head.indexOf("\r\n\r\n");
    if (end >= 0)
        answer(m_head.left(end));
    else if (m_head.size() > kMaxHeadSize)
        refuse(400, "Bad Request");
}

void MediaAnswer::answer(const QByteArray &head)
{
    m_answered = true;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> request = lines.first().trimmed().split(' ');
    if (request.size() != 3 || !request.at(2).startsWith("HTTP/1."))
        return refuse(400, "Bad Request");
    const QByteArray method = request.at(0);
    if (method != "GET" && method != "HEAD")
        return refuse(405, "Method Not Allowed", {{"Allow", "GET, HEAD"}});
    const QByteArray token = tokenOf(request.at(1));
    const LoopbackMediaServerWorker::Source source = m_worker->sourceFor(token);
    if (token.isEmpty() || !source.device)
        return refuse(404, "Not Found");
    m_device = source.device;
    // Tracked before any body is written, so that withdrawing the token also cuts this connection.
    m_worker->track(token, m_socket);
    QByteArray rangeHeader;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare("Range", Qt::CaseInsensitive) == 0)
            rangeHeader = line.mid(colon + 1).trimmed();
    }
    const qint64 size = m_device->size();
    const QByteArray total = QByteArray::number(size);
    const std::optional<ByteRange> range = requestedRange(rangeHeader, size);
    if (range && range->last < range->first)
        return refuse(416, "Range Not Satisfiable", {{"Content-Range", "bytes */" + total}});
    m_at = range ? range->first : 0;
    // For "bytes=900-" of 1000 bytes, sending starts at 900 with 100 bytes left, and the header
    // reads "bytes 900-999/1000".
    m_left = range ? range->last - range->first + 1 : size;
    QList<std::pair<QByteArray, QByteArray>> fields{{"Content-Type", source.type},
                                                     {"Content-Length", QByteArray::number(m_left)},
                                                     {"Accept-Ranges", "bytes"},
                                                     {"Cache-Control", "no-store"}};
    if (range)
        fields.append(std::pair<QByteArray, QByteArray>(
            "Content-Range", "bytes " + QByteArray::number(range->first) + '-' + QByteArray::number(range->last) + '/' + total));
    writeHead(range ? 206 : 200, range ? "Partial Content" : "OK", fields);
    // The length sent in the head stays that of the body a GET would get; with nothing left to
    // send, the pump goes straight to closing.
    if (method == "HEAD")
        m_left = 0;
    pump();
}

void MediaAnswer::writeHead(int status, const QByteArray &reason,
                            const QList<std::pair<QByteArray, QByteArray>> &fields)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const auto &[name, value] : fields)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    m_socket->write(head);
}

void MediaAnswer::refuse(int status, const QByteArray &reason, const QList<std::pair<QByteArray, QByteArray>> &fields)
{
    m_answered = true;
    QList<std::pair<QByteArray, QByteArray>> all = fields;
    all.append(std::pair<QByteArray, QByteArray>("Content-Length", "0"));
    writeHead(status, reason, all);
    finish();
}

void MediaAnswer::pump()
{
    if (!m_answered)
        return;
    // Each bytesWritten signal brings control back here, so the loop fills the socket's buffer and
    // returns instead of waiting. The limit is tested before a piece is added, so just under 1 MiB
    // may be waiting when another 256 KiB joins it.
    while (m_left > 0 && m_socket->bytesToWrite() < kHighWater) {
        // The device goes when its address is withdrawn; whatever was asked of it then is cut off.
        if (!m_device || !m_device->seek(m_at)) {
            m_socket->abort();
            return;
        }
        m_chunk.resize(qMin(m_left, kChunkSize));
        const qint64 read = m_device->read(m_chunk.data(), m_chunk.size());
        // The promised Content-Length can no longer be met, so the connection is broken off; a
        // normal close would look like an ordinary end.
        if (read <= 0) {
            m_socket->abort();
            return;
        }
        m_socket->write(m_chunk.constData(), read);
        m_at += read;
        m_left -= read;
    }
    if (m_left == 0)
        finish();
}

void MediaAnswer::finish()
{
    // Closes once what is written has gone out.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->disconnectFromHost();
}

} // namespace

void LoopbackMediaServerWorker::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The end of a piece must not wait for the client's acknowledgement.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        new MediaAnswer(socket, this);
    }
}

void LoopbackMediaServerWorker::remove(const QByteArray &token)
{
    const Source source = m_sources.take(token);
    if (!source.device)
        return;
    // Deleting the device also clears the answers' guarded pointers to it. Lookup, deletion and
    // cutting off share a thread with the pump, so no read can be under way meanwhile.
    delete source.device;
    for (const QPointer<QTcpSocket> &socket : m_connections.take(token)) {
        if (socket)
            socket->abort();
    }
}

void LoopbackMediaServerWorker::track(const QByteArray &token, QTcpSocket *socket)
{
    QList<QPointer<QTcpSocket>> &connections = m_connections[token];
    // Sockets already deleted have turned null in the list; dropping them here keeps it from
    // growing with every request a player makes.
    connections.removeAll(nullptr);
    connections.append(socket);
}

LoopbackMediaServer::LoopbackMediaServer(QObject *parent)
    : QObject(parent)
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("LoopbackMediaServer"));
    m_worker = new LoopbackMediaServerWorker;
    m_worker->moveToThread(m_thread);
    m_thread->start();
    // The port is written on the server's thread while this one waits, so it is settled before the
    // constructor returns.
    onWorker([this] { m_port = m_worker->listen(); });
}

LoopbackMediaServer::~LoopbackMediaServer()
{
    // The worker must be deleted on the thread its sockets and devices live on, and while that
    // thread's event loop still runs; after quit() the blocking call would wait forever.
    onWorker([this] {
        delete m_worker;
        m_worker = nullptr;
    });
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

template<class Work>
void LoopbackMediaServer::onWorker(Work work)
{
    // Waits until the work has run, so it must not be called from the server's own thread, which
    // would then wait for itself.
    QMetaObject::invokeMethod(m_worker, std::move(work), Qt::BlockingQueuedConnection);
}

LoopbackMediaServer *LoopbackMediaServer::shared()
{
    // Goes with the application.
    static QPointer<LoopbackMediaServer> shared;
    if (!shared)
        shared = new LoopbackMediaServer(QCoreApplication::instance());
    return shared;
}

QUrl LoopbackMediaServer::serve(QIODevice *device, const QString &fileName)
{
    // Ranges need a size and seeking, which a sequential device lacks. An object with a parent
    // cannot change threads, and one can only be moved away from the thread it lives on.
    if (m_port == 0 || !device || !device->isOpen() || !device->isReadable() || device->isSequential()
        || device->parent() || device->thread() != QThread::currentThread())
        return {};
    QByteArray token;
    // Four 32-bit numbers, each padded to eight hex digits (1f becomes 0000001f), make a token of
    // 32 characters that holds no slash.
    for (int i = 0; i < 4; ++i)
        token += QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
    const QString last = fileName.section(QLatin1Char('/'), -1);
    const QString name = last.isEmpty() ? QStringLiteral("media") : last;
    // The type comes from the name's extension alone, so the device is not read here.
    const LoopbackMediaServerWorker::Source source{
        device, QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1()};
    // Moved before it is registered, so the worker finds it already on its own thread. From here
    // on the caller must leave the device alone.
    device->moveToThread(m_thread);
    onWorker([this, token, source] { m_worker->add(token, source); });
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(m_port);
    address.setPath(QLatin1Char('/') + QString::fromLatin1(token) + QLatin1Char('/') + name);
    return address;
}

void LoopbackMediaServer::withdraw(const QUrl &address)
{
    // The token is the first path segment, as in a request. An address whose token is unknown, or
    // was already withdrawn, changes nothing.
    const QByteArray token = tokenOf(address.path(QUrl::FullyEncoded).toLatin1());
    if (!token.isEmpty())
        onWorker([this, token] { m_worker->remove(token); });
}
