// The download benchmarks' file server, in a process of its own as a server would be on
// another machine: the development back end's package route (Range requests, bytes counted per
// request), nothing else running in it. A server inside the measured process shares its
// cores, its allocator and its scheduling with both sides and pulls their times together, so
// the benchmark would not show what the engine does.
//
// It is driven by lines on its standard input, each answered by one line on its standard
// output (see BenchPackageServer.h):
//
//   generate <name> <bytes>   a file of pseudo-random bytes; answers its address
//   arrival <name>            a 200 MB package of four 50 MB videos; answers its address
//   streams                   the answers whose body is still being sent
//   sent <name>               the bytes sent for the file since the last "clear"
//   clear                     forgets the requests served; answers "ok"
//
// It ends when its standard input closes.
#include "DevServer.h"
#include "endpoints/PackageStore.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

QByteArray answer(PackageStore &store, const QList<QByteArray> &words)
{
    const QByteArray command = words.value(0);
    const QString name = QString::fromUtf8(words.value(1));
    if (command == "generate" && words.size() == 3) {
        store.addGenerated(name, words.at(2).toLongLong());
        return store.urlOf(name).toUtf8();
    }
    if (command == "arrival" && words.size() == 2) {
        QList<PackageStore::Entry> entries;
        for (int i = 0; i < 4; ++i) {
            QByteArray video(50 * 1024 * 1024, char(i + 1));
            video.replace(0, 12, QByteArray("\0\0\0\x18" "ftypmp42", 12));
            entries.append({"video" + QByteArray::number(i) + ".mp4", video});
        }
        store.addZip(name, entries);
        return store.urlOf(name).toUtf8();
    }
    if (command == "streams")
        return QByteArray::number(store.activeStreams());
    if (command == "sent" && words.size() == 2)
        return QByteArray::number(store.bytesSentFor(name));
    if (command == "clear") {
        store.clearServed();
        return "ok";
    }
    return "error unknown command";
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    DevServer server;
    if (!server.listenOnFreePorts()) {
        std::fputs("error cannot listen\n", stdout);
        return 1;
    }
    PackageStore &store = PackageStore::of(server);
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, qsizetype(got));
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            const QByteArray reply = answer(store, line.split(' ')) + '\n';
            std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
            std::fflush(stdout);
        }
    });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
