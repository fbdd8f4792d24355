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

// A frame's time at 60 frames a second.
inline constexpr double kFrameSeconds = 1.0 / 60;

// Runs `task` once, on the main thread, when its event loop has done all it had to do (the
// drawing of what changed included) and is about to wait; or after `latestSeconds` when it
// never waits that long. Nothing runs when `context` is destroyed first. For work a screen
// does not need for its first frame. Called on the main thread.
void whenIdle(const QObject *context, std::function<void()> task, double latestSeconds = kFrameSeconds);

} // namespace Dispatch
