#pragma once

// What the list benchmarks do before their clocks run: wait for something the event loop
// brings (an answer, the rows it fills).

#include <QEventLoop>
#include <QObject>
#include <QTimer>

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

} // namespace BenchWarmUp
