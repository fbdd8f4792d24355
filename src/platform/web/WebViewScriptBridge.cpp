/*
 * Carries bridge messages to and from a bundle page through a channel object. A native call is
 * encoded at once, then sent or, until the page reports ready, queued; its callback waits in a
 * table under a number that the page's answer repeats. What the page sends arrives as signals of
 * the channel object, is checked against the document shown, decoded and given to receive(). Each
 * new load clears the ready flag, so calls queue again until the next report.
 */
#include "platform/web/WebViewScriptBridge.h"

#include "platform/AppPaths.h"
#include "platform/web/BridgeChannelObject.h"
#include "platform/web/WebPageHost.h"
#include "platform/web/WebView.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kChannelObjectName = QStringLiteral("lumoraNative");

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "script bridge: cannot read" << path;
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

WebViewScriptBridge *WebViewScriptBridge::bridgeForWebView(WebView *webView, Handler defaultHandler)
{
    if (!webView)
        return nullptr;
    if (webView->kind() != WebView::Kind::BundlePage) {
        qWarning() << "script bridge: only a view of the bundle's pages carries a bridge";
        return nullptr;
    }
    return new WebViewScriptBridge(webView, std::move(defaultHandler));
}

// The view is used without a test here, so it must not be null; bridgeForWebView() sees to that.
// The view becomes the parent of the bridge, and the bridge that of the channel object.
WebViewScriptBridge::WebViewScriptBridge(WebView *webView, Handler defaultHandler)
    : ScriptBridge(std::move(defaultHandler), webView)
    , m_host(webView->pageHost())
    , m_object(new BridgeChannelObject(this))
{
    connect(m_object, &BridgeChannelObject::sent, this, &WebViewScriptBridge::onSent);
    connect(m_object, &BridgeChannelObject::responded, this, &WebViewScriptBridge::onResponded);
    connect(m_object, &BridgeChannelObject::pageReady, this, &WebViewScriptBridge::onPageReady);
    // Without a page the bridge still exists, but no ready report is accepted, so its calls stay
    // queued.
    if (!m_host)
        return;
    m_host->attachChannel(kChannelObjectName, m_object, readText(AppPaths::bundleFile(scriptPath())));
    // A new document has a new page side, which must report before it is called.
    connect(m_host, &WebPageHost::loadStarted, this, [this] { m_ready = false; });
}

WebViewScriptBridge::~WebViewScriptBridge()
{
    // The page may be gone already, since WebView::releaseAllPages() deletes it while the view and
    // its bridge live on.
    if (m_host)
        m_host->detachChannel();
}

QString WebViewScriptBridge::scriptPath()
{
    return QStringLiteral("H5Resource.bundle/client/bridge/bridge.js");
}

QString WebViewScriptBridge::encode(const QVariant &data)
{
    // A JSON document holds an array or an object at its top, so the value travels in an array of
    // one: 5 becomes [5], and an invalid QVariant becomes [null].
    const QJsonArray wrapped{QJsonValue::fromVariant(data)};
    return QString::fromUtf8(QJsonDocument(wrapped).toJson(QJsonDocument::Compact));
}

QVariant WebViewScriptBridge::decode(const QString &json, bool *malformed)
{
    if (malformed)
        *malformed = false;
    // Empty text counts as no data, not as malformed.
    if (json.isEmpty())
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // "[5]" reads as 5, while "5", "[]" and "[1,2]" are malformed.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        if (malformed)
            *malformed = true;
        return {};
    }
    return document.array().at(0).toVariant();
}

void WebViewScriptBridge::callHandler(const QString &name, const QVariant &data, ResponseCallback callback)
{
    PendingCall call{name, encode(data), 0};
    if (callback) {
        // Numbers start at 1, which leaves 0 to say that no answer is wanted.
        call.callbackId = m_nextCallbackId++;
        m_callbacks.insert(call.callbackId, std::move(callback));
    }
    if (!m_ready) {
        log(QStringLiteral("call to %1 waits for the page").arg(name));
        m_pending.append(call);
        return;
    }
    log(QStringLiteral("native calls %1").arg(name));
    Q_EMIT m_object->call(call.name, call.json, call.callbackId);
}

bool WebViewScriptBridge::fromOpenedPage(const char *what) const
{
    if (m_host && m_host->showsOpenedBundlePage())
        return true;
    // The channel's transport is in every document the view shows; only the page the host
    // opened speaks for the app.
    qWarning().noquote() << "script bridge: dropped" << what << "from a document the host did not open:"
                         << (m_host ? m_host->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) : QString());
    return false;
}

void WebViewScriptBridge::onSent(const QString &name, const QString &json, int callbackId)
{
    if (!fromOpenedPage("a message"))
        return;
    bool malformed = false;
    const QVariant data = decode(json, &malformed);
    if (malformed) {
        // Unreadable data would reach a handler as something the page never meant.
        qWarning().noquote() << "script bridge: dropped a malformed message for"
                             << (name.isEmpty() ? QStringLiteral("(default)") : name);
        return;
    }
    ResponseCallback respond;
    // Without a number the callback stays empty, so a handler must test it before calling it.
    if (callbackId > 0) {
        // A handler may keep the callback longer than the bridge lives; the guarded pointer makes
        // a late answer do nothing.
        QPointer<BridgeChannelObject> object(m_object);
        respond = [object, callbackId](const QVariant &answer) {
            if (object)
                Q_EMIT object->answer(callbackId, encode(answer));
        };
    }
    receive(name, data, respond);
}

void WebViewScriptBridge::onResponded(int callbackId, const QString &json)
{
    if (!fromOpenedPage("an answer"))
        return;
    const auto found = m_callbacks.constFind(callbackId);
    if (found == m_callbacks.constEnd())
        return;
    // A page answers a call once; a later answer with the same id is ignored.
    const ResponseCallback callback = m_callbacks.take(callbackId);
    // The entry has left the table by now, so the callback may itself use callHandler(). A
    // malformed answer is not dropped as in onSent() but arrives as an invalid QVariant.
    callback(decode(json));
}

void WebViewScriptBridge::onPageReady()
{
    if (!fromOpenedPage("a ready report"))
        return;
    m_ready = true;
    log(QStringLiteral("page ready, %1 waiting call(s)").arg(m_pending.size()));
    // The queue is taken out whole: should a new load clear the ready flag during the loop,
    // further calls land in the emptied m_pending and not in the list being walked.
    const QList<PendingCall> pending = std::exchange(m_pending, {});
    for (const PendingCall &call : pending)
        Q_EMIT m_object->call(call.name, call.json, call.callbackId);
    // Emitted last, so calls made by its listeners reach the page after the ones that waited.
    Q_EMIT pageReady();
}
