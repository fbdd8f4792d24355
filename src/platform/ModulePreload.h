#pragma once

// The engines the first web page, video or PDF needs, made ready in the background once the
// main screen shows: the shared OpenGL context and the web, media and PDF modules' libraries,
// on a pool thread, so that a first open costs what it cost when the program loaded them at
// start, while the login screen pays for none of them.
namespace ModulePreload {

// Lets startWhenIdle() work. The program calls it; tests never do, so that no test loads the
// engines it does not drive.
void enable();

// Once per process, on the main thread: starts the preload a moment later, when the screen
// that asked has had its first layouts and requests. Nothing unless enabled.
void startWhenIdle();

} // namespace ModulePreload
