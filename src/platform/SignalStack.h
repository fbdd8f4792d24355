#pragma once

// A stack of its own for signal handlers on the calling thread, so that a crash by stack
// overflow can still be recorded there. Each thread that runs the app's work needs one; the
// shared thread pool's threads get theirs before their first task.
namespace SignalStack {

void ensureForCurrentThread();

} // namespace SignalStack
