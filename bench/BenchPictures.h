#pragma once

// Pictures for benchmarks of rows that show them: served by the development back end in this
// process, and loaded once into the picture loader's memory, so that the rows measured take
// them from there as a user scrolling back would.

#include "DevServer.h"

#include "toolkit/image/ImageLoader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace BenchPictures {

// The development back end in this process; made at first use, it lives with the application.
inline DevServer &server()
{
    static DevServer *made = [] {
        auto *server = new DevServer(QCoreApplication::instance());
        server->listenOnFreePorts();
        return server;
    }();
    return *made;
}

// Loads every address once; whether all of them gave a picture.
inline bool loadIntoMemory(const QList<QUrl> &addresses)
{
    qsizetype pending = addresses.size();
    qsizetype loaded = 0;
    QObject context;
    QEventLoop loop;
    for (const QUrl &address : addresses) {
        ImageLoader::shared()->load(address, &context, nullptr, [&](const QImage &image) {
            loaded += image.isNull() ? 0 : 1;
            if (--pending == 0)
                loop.quit();
        });
    }
    if (pending > 0) {
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return loaded == addresses.size();
}

} // namespace BenchPictures
