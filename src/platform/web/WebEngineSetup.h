#pragma once

class QWebEngineProfile;

// What the web engine needs from the process, and the one profile all web views share.
namespace WebEngineSetup {

// Call before the QApplication is made. Chromium refuses to run as root with its sandbox and
// has no GPU on the offscreen platform, so then it gets "--no-sandbox --disable-gpu" (added
// to any flags already set); its pages are opened to screen readers. Flags only: the engine itself, and the OpenGL context sharing its
// widgets want, come with the first web view (WebEngineModule).
void prepareProcess();

// The profile of every web view: cache and storage in the documents folder. Made on first
// use, which is what starts the web engine. Freed, after the pages of all web views, when the
// application quits. Defined in the web engine module: link it (platform_web) to call this.
QWebEngineProfile *profile();

} // namespace WebEngineSetup
