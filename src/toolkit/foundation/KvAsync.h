#pragma once

#include <functional>

// Work on a background thread, and work that must run on the main thread.
class KvAsync final
{
public:
    KvAsync() = delete;

    // Runs the task on the shared background pool and returns at once.
    static void background(std::function<void()> task);

    // Runs the task on the main thread: at once when called there, otherwise the caller waits
    // until the main thread has run it. Never call it from work the main thread waits for.
    static void main(const std::function<void()> &task);

    // Runs the task on the background pool, then the completion on the main thread; the
    // worker waits until the completion has run. A missing block is skipped.
    static void background(std::function<void()> task, std::function<void()> completion);
};
