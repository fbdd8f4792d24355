/*
 * Runs the media server over real loopback sockets and checks what comes back on the wire.
 * content() makes recognisable bytes, deviceWith() wraps them in an open device, request() writes
 * the HTTP text for an address that serve() returned, and exchange() sends it and splits the
 * answer into a Reply. The tests cover byte ranges, refusals and the lifetime of devices: a device
 * belongs to the server once serve() accepts it, and stays with the caller when serve() returns an
 * empty address.
 */
#include "common/TestSupport.h"

#include "platform/media/LoopbackMediaServer.h"

#include <QBuffer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The pattern repeats after 251 bytes, not after a round number, so a slice cut at a wrong offset
// shows: offset 100 holds 100, offset 900 holds 900 - 3 * 251 = 147.
QByteArray content(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

// The device has no parent: whoever calls this must hand it to a server that accepts it, or delete
// it.
QBuffer *deviceWith(const QByteArray &bytes)
{
    auto *device = new QBuffer;
    // QBuffer takes no new data while it is open, so this comes before open().
    device->setData(bytes);
    device->open(QIODevice::ReadOnly);
    return device;
}

// A gigabyte of zeros that takes no memory.
class LargeDevice final : public QIODevice
{
public:
    LargeDevice() { open(QIODevice::ReadOnly); }
    qint64 size() const override { return qint64(1) << 30; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The read is capped by what size() leaves after pos(), so it gives fewer bytes near the
        // end and 0 at the end.
        const qint64 count = qMin(maxSize, size() - pos());
        std::fill_n(data, count, '\0');
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// A status of 0 means that no complete header block arrived. Field names are stored in lower case,
// since HTTP ignores their case.
struct Reply
{
    int status = 0;
    QHash<QByteArray, QByteArray> fields;
    QByteArray body;
};

// `extra` holds whole header lines with their own "\r\n"; the last "\r\n" is the blank line that
// ends the headers.
QByteArray request(const QByteArray &method, const QUrl &address, const QByteArray &extra = {})
{
    return method + ' ' + address.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

// Sends `text` and reads until the server closes.
Reply exchange(quint16 port, const QByteArray &text)
{
    QTcpSocket socket;
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The socket is still connecting here: it keeps the text and sends it once the connection
    // stands.
    socket.write(text);
    // connectToHost() leaves the unconnected state at once, so the wait ends only when the
    // connection is closed or fails. A server that kept the connection open would fail the test
    // here.
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    // Takes what was still buffered when the connection closed.
    received += socket.readAll();
    Reply reply;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    // Splitting at "\n" leaves a "\r" at the end of the lines; trimmed() below takes it off the
    // values. In a status line such as "HTTP/1.1 206 Partial Content" the second word is the
    // status.
    const QList<QByteArray> lines = received.left(end).split('\n');
    reply.status = lines.first().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        reply.fields.insert(lines.at(i).left(colon).toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    reply.body = received.mid(end + 4);
    return reply;
}

} // namespace

TEST(LoopbackMediaServer, AnswersByteRangesOfTheDevice)
{
    LoopbackMediaServer server;
    ASSERT_NE(server.port(), 0);
    const QByteArray bytes = content(1000);
    const QUrl address = server.serve(deviceWith(bytes), QStringLiteral("lecture.mp4"));
    ASSERT_FALSE(address.isEmpty());
    EXPECT_EQ(address.host(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(address.path().endsWith(QStringLiteral("/lecture.mp4")));

    struct Case
    {
        QByteArray range;
        int status;
        QByteArray contentRange;
        qsizetype first;
        qsizetype length;
    };
    // The last byte of the 1000 is 999. "bytes=-10" means the last 10, so it starts at 1000 - 10 =
    // 990; "bytes=990-5000" is cut to end at 999, which also gives 10 bytes. "bytes=1000-" starts
    // past the end and "bytes=-0" asks for no bytes, hence 416.
    const Case cases[] = {
        {"", 200, "", 0, 1000},
        {"bytes=100-199", 206, "bytes 100-199/1000", 100, 100},
        {"bytes=900-", 206, "bytes 900-999/1000", 900, 100},
        {"bytes=-10", 206, "bytes 990-999/1000", 990, 10},
        {"bytes=990-5000", 206, "bytes 990-999/1000", 990, 10},
        {"bytes=1000-", 416, "bytes */1000", 0, 0},
        {"bytes=-0", 416, "bytes */1000", 0, 0},
        // Several ranges, or a range that does not parse, are answered with the whole.
        {"bytes=0-1,5-6", 200, "", 0, 1000},
        {"bytes=20-10", 200, "", 0, 1000},
        {"items=1-2", 200, "", 0, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.range.toStdString());
        const Reply reply = exchange(server.port(), request("GET", address, c.range.isEmpty() ? QByteArray() : "Range: " + c.range + "\r\n"));
        EXPECT_EQ(reply.status, c.status);
        // value() gives an empty array for a field that is not there, so the rows with 200 pass
        // without a Content-Range.
        EXPECT_EQ(reply.fields.value("content-range"), c.contentRange);
        EXPECT_EQ(reply.fields.value("content-length").toLongLong(), c.length);
        EXPECT_EQ(reply.body, bytes.mid(c.first, c.length));
        if (c.status != 416) {
            EXPECT_EQ(reply.fields.value("accept-ranges"), "bytes");
            EXPECT_EQ(reply.fields.value("content-type"), "video/mp4");
        }
    }
    // A HEAD answer carries the length a GET would have, 1000 - 10 = 990, but no body.
    const Reply head = exchange(server.port(), request("HEAD", address, "Range: bytes=10-\r\n"));
    EXPECT_EQ(head.status, 206);
    EXPECT_EQ(head.fields.value("content-length"), "990");
    EXPECT_TRUE(head.body.isEmpty());
}

TEST(LoopbackMediaServer, RefusesWhatItDoesNotServe)
{
    LoopbackMediaServer server;
    const QUrl address = server.serve(deviceWith(content(100)), QStringLiteral("a.mp3"));
    QUrl guessed = address;
    // The file name stays right and only the part before it differs: knowing the name must not be
    // enough.
    guessed.setPath(QStringLiteral("/00000000000000000000000000000000/a.mp3"));
    QUrl bare = address;
    bare.setPath(QStringLiteral("/"));
    struct Case
    {
        QByteArray text;
        int status;
    };
    // The last text has no blank line, so its headers never end. exchange() returns only if the
    // server gives up on it and closes.
    const Case cases[] = {
        {request("GET", guessed), 404},
        {request("GET", bare), 404},
        {request("POST", address), 405},
        {"nonsense\r\n\r\n", 400},
        {"GET " + QByteArray(20000, 'a'), 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(exchange(server.port(), c.text).status, c.status);
    }

    auto *writeOnly = new QBuffer;
    writeOnly->open(QIODevice::WriteOnly);
    EXPECT_TRUE(server.serve(writeOnly, QStringLiteral("w.mp4")).isEmpty()) << "not readable";
    // serve() refused the device, so it still belongs to the test.
    delete writeOnly;
}

TEST(LoopbackMediaServer, AWithdrawnAddressIsCutOffAndItsDeviceDeleted)
{
    auto server = std::make_unique<LoopbackMediaServer>();
    QPointer<QIODevice> device = new LargeDevice;
    // Read now, because the device is gone by the time the size is compared.
    const qint64 size = device->size();
    const QUrl address = server->serve(device, QStringLiteral("big.mp4"));

    // A client that takes only a little: the answer is under way when the address goes.
    QTcpSocket slow;
    // With 64 KiB of room and nobody reading, a gigabyte cannot get through, so the answer is
    // surely unfinished when the address is withdrawn.
    slow.setReadBufferSize(64 * 1024);
    slow.connectToHost(QHostAddress::LocalHost, server->port());
    slow.write(request("GET", address));
    ASSERT_TRUE(waitUntil([&] { return slow.bytesAvailable() > 0; }));
    server->withdraw(address);
    EXPECT_TRUE(device.isNull()) << "closed and deleted before withdraw returns";
    // 0 lifts the limit, so that the rest of what was sent can drain and the close be seen.
    slow.setReadBufferSize(0);
    qint64 received = 0;
    ASSERT_TRUE(waitUntil([&] {
        received += slow.readAll().size();
        return slow.state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_LT(received, size) << "the answer was cut off";
    EXPECT_EQ(exchange(server->port(), request("GET", address)).status, 404);

    // The server takes the devices it still serves with it.
    QPointer<QBuffer> kept = deviceWith(content(10));
    ASSERT_FALSE(server->serve(kept, QStringLiteral("kept.mp4")).isEmpty());
    server.reset();
    EXPECT_TRUE(kept.isNull());
}
