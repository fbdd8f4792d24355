#pragma once

#include <QObject>
#include <QUrl>

class QIODevice;
class QThread;
class LoopbackMediaServerWorker;

// Lets the system's media framework read a device with random access, as it reads a file by
// path: the device is served over HTTP on the loopback interface only, under an address that
// holds an unguessable token, with byte ranges, so that the framework's own HTTP source seeks
// with range requests and reads in large pieces. The answers are written from a thread of the
// server's own, so that a busy window never starves playback.
class LoopbackMediaServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoopbackMediaServer)

public:
    explicit LoopbackMediaServer(QObject *parent = nullptr);
    // Stops serving every device and deletes them.
    ~LoopbackMediaServer() override;

    // The application's server, made on first use; it goes with the application.
    static LoopbackMediaServer *shared();

    // Serves `device` (open for reading, random access, without a parent, living on the
    // calling thread) at a new address whose path ends in `fileName`, and takes the device
    // over. An empty address when it cannot be served; the device then stays the caller's.
    QUrl serve(QIODevice *device, const QString &fileName);
    // Stops serving `address`: requests for it are refused from now on, answers under way are
    // cut off, and its device is closed and deleted before this returns.
    void withdraw(const QUrl &address);

    // The port it listens on; 0 when it could not listen.
    quint16 port() const { return m_port; }

private:
    template<class Work>
    void onWorker(Work work);

    QThread *m_thread = nullptr;
    LoopbackMediaServerWorker *m_worker = nullptr;
    quint16 m_port = 0;
};
