/*
 * Lets tests run scripts in a live page and wait for the results, record message boxes and clear
 * alerts. waitForScript builds on runScript, which passes the asynchronous answer through a holder
 * shared with the callback.
 */
#include "toolkit/html5/H5TestSupport.h"

#include "common/TestSupport.h"
#include "platform/controllers/AlertView.h"
#include "platform/web/WebView.h"
#include "toolkit/hud/VXProgressHUDHook.h"

#include <QDeadlineTimer>

namespace H5Test {

BoxRecorder::BoxRecorder()
{
    VXProgressHUD::setBackend(backend);
    VXProgressHUDHook::enableHook();
    VXProgressHUDHook::setHudInterval(60);
    VXProgressHUDHook::resetTiming();
    VXProgressHUDHook::hudEnable();
}

BoxRecorder::~BoxRecorder()
{
    VXProgressHUDHook::resetTiming();
    VXProgressHUD::setBackend(nullptr);
}

QVariant runScript(WebView *webView, const QString &script, int timeoutMs)
{
    // Shared, so that an answer after the time-out has somewhere to go.
    auto result = std::make_shared<std::optional<QVariant>>();
    webView->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    waitUntil([&] { return result->has_value(); }, timeoutMs);
    return result->value_or(QVariant());
}

bool waitForScript(WebView *webView, const QString &script, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (runScript(webView, script, int(deadline.remainingTime())).toBool())
            return true;
        // The predicate never holds, so this is a plain 20 ms pause; without it a script that
        // answers false at once would be sent again with no break.
        waitUntil([] { return false; }, 20);
    }
    return false;
}

void closeAlerts()
{
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
}

} // namespace H5Test
