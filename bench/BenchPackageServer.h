#pragma once

// The download benchmarks' side of package_server (PackageServer.cpp): the file server in a
// process of its own, started beside the benchmark program and asked by lines on its standard
// input. Header only, like the other bench helpers.

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QString>

namespace BenchPackageServer {

class Process
{
public:
    // Starts the server and waits until it listens; false from isUp() when it did not.
    Process()
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/package_server"));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_up = m_process.waitForStarted(10000) && readLine(60000) == "ready";
        if (!m_up)
            qWarning() << "package_server did not start:" << m_process.errorString();
    }
    ~Process()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    bool isUp() const { return m_up; }

    // A file of `size` pseudo-random bytes served under `name`: its address.
    QString generate(const QString &name, qint64 size)
    {
        return QString::fromUtf8(ask("generate " + name.toUtf8() + ' ' + QByteArray::number(size), 120000));
    }
    // A 200 MB package of four videos under `name`: its address.
    QString arrival(const QString &name) { return QString::fromUtf8(ask("arrival " + name.toUtf8(), 120000)); }
    int activeStreams() { return ask("streams").toInt(); }
    qint64 bytesSentFor(const QString &name) { return ask("sent " + name.toUtf8()).toLongLong(); }
    void clearServed() { ask("clear"); }

private:
    QByteArray ask(const QByteArray &command, int timeoutMs = 10000)
    {
        if (!m_up)
            return {};
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(timeoutMs);
        return readLine(timeoutMs);
    }

    QByteArray readLine(int timeoutMs)
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(timeoutMs))
                return {};
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
    bool m_up = false;
};

} // namespace BenchPackageServer
