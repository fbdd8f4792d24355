#pragma once

class QWebEngineProfile;

// What the web engine needs from the process, and the one profile all web views share.
namespace WebEngineSetup {

// Call before the QApplication is made. Chromium refuses to run as root with its sandbox and
// has no GPU on the offscreen platform, so then it gets "--no-sandbox --disable-gpu" (added
// to any flags already set). Also shares OpenGL contexts, which web views need.
void prepareProcess();

// The profile of every web view: cache and storage in the documents folder. Made on first
// use, which is what starts the web engine; programs that show no web page never start it.
// Freed, after the pages of all web views, when the application quits.
QWebEngineProfile *profile();

} // namespace WebEngineSetup
