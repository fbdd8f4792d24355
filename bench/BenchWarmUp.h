#pragma once

// What the list benchmarks with pictures do before their clocks run: wait for something the
// event loop brings, and put pictures into the image loader's memory cache.

#include "toolkit/image/ImageLoader.h"

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace BenchWarmUp {

// Runs the event loop until `done` holds, at most 30 s; whether it holds.
inline bool waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// Loads every picture once, so that the loader's memory holds it; whether all arrived.
inline bool warmPictures(const QList<QUrl> &pictures)
{
    int loaded = 0;
    QObject context;
    for (const QUrl &url : pictures)
        ImageLoader::shared()->load(url, &context, nullptr, [&loaded](const QImage &image) { loaded += image.isNull() ? 0 : 1; });
    return waitFor([&] { return loaded == pictures.size(); });
}

} // namespace BenchWarmUp
