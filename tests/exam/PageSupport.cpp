#include "PageSupport.h"

#include "common/TestSupport.h"
#include "platform/controllers/AlertView.h"
#include "platform/web/WebView.h"

#include <QDeadlineTimer>

#include <memory>
#include <optional>

namespace ExamPage {

QVariant runScript(WebView *webView, const QString &script, int timeoutMs)
{
    if (!webView || !webView->pageHost())
        return {};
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
        waitUntil([] { return false; }, 20);
    }
    return false;
}

bool waitForModulePage(WebView *webView)
{
    return waitForScript(webView, QStringLiteral("typeof modulePage !== 'undefined' && typeof lumoraBridge !== 'undefined'"));
}

void closeAlerts()
{
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
}

} // namespace ExamPage
