#pragma once

#include <functional>

class QObject;

// Moving work between the main thread and background threads.
namespace Dispatch {

bool isMainThread();

// Runs `task` on the main thread: at once when called there, otherwise the caller waits
// until the main thread has run it. Never call it from work the main thread waits for.
void runOnMain(const std::function<void()> &task);

// Queues `task` for the main thread's next turn and returns at once.
void postToMain(std::function<void()> task);

// Runs `task` on the shared thread pool.
void runInBackground(std::function<void()> task);

// Runs `task` on the main thread after `seconds`, unless `context` is destroyed first.
void after(double seconds, const QObject *context, std::function<void()> task);

} // namespace Dispatch
