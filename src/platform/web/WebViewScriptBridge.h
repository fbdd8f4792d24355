#pragma once

#include "platform/web/ScriptBridge.h"

#include <QList>
#include <QPointer>

class BridgeChannelObject;
class WebPageHost;
class WebView;

// The script bridge to the bundle page of a web view, over a web channel. The bundle's bridge
// script is put into each document of the bundle's pages; it gives the page
// `lumoraBridge.registerHandler(name, fn)` and `lumoraBridge.callHandler(name, data, callback)`
// and reports when the page is ready. Native calls wait until then; a new document must
// report again. Only the page its host opened is heard: a message, an answer or a ready report
// from any other document the view shows is dropped before a handler sees it. A view of
// remote pages gets no bridge. The bridge belongs to its web view and goes with it, and with
// it any call still waiting.
class WebViewScriptBridge final : public ScriptBridge
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebViewScriptBridge)

public:
    // Null for a view without the bundle's pages.
    static WebViewScriptBridge *bridgeForWebView(WebView *webView, Handler defaultHandler);
    ~WebViewScriptBridge() override;

    void callHandler(const QString &name, const QVariant &data = {}, ResponseCallback callback = {}) override;

    bool isPageReady() const { return m_ready; }
    int pendingCalls() const { return int(m_pending.size()); }

    // The bundle file of the page side, relative to the bundle.
    static QString scriptPath();
    // A value as the bridge writes it, and read back; text that is not such JSON reads as
    // nothing (an invalid QVariant).
    static QString encode(const QVariant &data);
    static QVariant decode(const QString &json, bool *malformed = nullptr);

Q_SIGNALS:
    void pageReady();

private:
    WebViewScriptBridge(WebView *webView, Handler defaultHandler);
    void onSent(const QString &name, const QString &json, int callbackId);
    void onResponded(int callbackId, const QString &json);
    void onPageReady();
    bool fromOpenedPage(const char *what) const;

    struct PendingCall
    {
        QString name;
        QString json;
        int callbackId = 0;
    };

    QPointer<WebPageHost> m_host;
    BridgeChannelObject *m_object = nullptr;
    bool m_ready = false;
    QList<PendingCall> m_pending;
    QHash<int, ResponseCallback> m_callbacks;
    int m_nextCallbackId = 1;
};
