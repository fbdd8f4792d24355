#pragma once

#include "platform/web/WebPageHost.h"

class QWebEngineProfile;

// What the web engine needs from the process, and the profiles of the web views: one for the
// bundle's pages, one for remote pages.
namespace WebEngineSetup {

// Call before the QApplication is made. Chromium refuses to run as root with its sandbox and
// has no GPU on the offscreen platform, so then it gets "--no-sandbox --disable-gpu" (added
// to any flags already set); its pages are opened to screen readers. Flags only: the engine itself, and the OpenGL context sharing its
// widgets want, come with the first web view (WebEngineModule).
void prepareProcess();

// The profile of the web views of that kind: cache and storage in the documents folder, apart
// for each kind. Made on first use, which is what starts the web engine. Freed, after the pages
// of all web views, when the application quits. Defined in the web engine module: link it
// (platform_web) to call this.
QWebEngineProfile *profile(WebPageHost::Kind kind);

} // namespace WebEngineSetup
