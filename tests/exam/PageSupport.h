#pragma once

#include <QString>
#include <QVariant>

class WebView;

// Reading a page from a test.
namespace ExamPage {

// The value of a script in the page (an invalid QVariant after `timeoutMs`).
QVariant runScript(WebView *webView, const QString &script, int timeoutMs = 10000);
// Runs the script in the page until it answers true.
bool waitForScript(WebView *webView, const QString &script, int timeoutMs = 20000);
// Until the module page has its bridge and start data handler.
bool waitForModulePage(WebView *webView);
// Closes every alert on screen.
void closeAlerts();

} // namespace ExamPage
