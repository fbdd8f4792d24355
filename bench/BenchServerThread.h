#pragma once

// A development back end on a thread of its own, as it would be on another machine: its
// answers cost the measured main thread nothing, and a stall measured there is the client's
// alone. Header only, like the other bench helpers.

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <functional>
#include <type_traits>

namespace BenchServerThread {

// Makes the back end on a new thread, listening, and runs `prepare` there on it first. The
// back end and its thread live as long as the process.
template<class Server>
Server *start(const std::function<void(Server &)> &prepare = {})
{
    auto *thread = new QThread;
    thread->start();
    auto *context = new QObject;
    context->moveToThread(thread);
    Server *made = nullptr;
    QMetaObject::invokeMethod(
        context,
        [&made, &prepare] {
            made = new Server;
            made->listenOnFreePorts();
            if (prepare)
                prepare(*made);
        },
        Qt::BlockingQueuedConnection);
    return made;
}

// Runs `work` on the back end's thread and returns what it returns: the back end's state is
// read and changed only there.
template<class Server, class Work>
auto on(Server *server, Work work) -> std::invoke_result_t<Work, Server &>
{
    using Result = std::invoke_result_t<Work, Server &>;
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(server, [&] { work(*server); }, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(server, [&] { result = work(*server); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

} // namespace BenchServerThread
