#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/web/ScriptBridge.h"
#include "platform/web/WebView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

// The screen that hosts one page of the bundle: it loads the page into a web view, opens a
// script bridge to it, hands it its start data ("initPage") and answers its calls: HTTP
// requests on its behalf, alerts, message boxes and leaving the screen. A feature's page is
// a subclass that names its page file, gives its start data and adds handlers of its own.
class EarlyPageRequest;
class PageAlertBanner;

class HtmlBaseController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HtmlBaseController)

public:
    explicit HtmlBaseController(QObject *parent = nullptr);
    ~HtmlBaseController() override;

    // The page file of a module of the bundle, e.g. "report/online".
    static QString modulePagePath(const QString &module);
    // What a message without a handler name gets, and the handler that answers it.
    static const QString defaultAnswer;
    static ScriptBridge::Handler defaultHandler();

    ScriptBridge *bridge() const { return m_bridge; }
    void setBridge(ScriptBridge *bridge) { m_bridge = bridge; }
    QString htmlPath() const { return m_htmlPath; }
    void setHtmlPath(const QString &path) { m_htmlPath = path; }
    WebView *webView() const { return m_webView; }
    bool isLoaded() const { return m_isLoaded; }

    // The page's start data; none by default, and then no "initPage" is sent.
    virtual std::optional<QVariantMap> h5Param();
    // Registers the handlers on `bridge`; a subclass calls this first, then adds its own.
    virtual void registNativeHandlers();
    // The read the page makes first ({"method": "get", "path", "param"}, as the page sends
    // it), which the host asks while the page loads; none by default.
    virtual std::optional<QVariantMap> earlyPageRequest();
    // The page's request through the training service, from the cache only while the
    // network is unreachable. A page of another service overrides it.
    virtual void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback);
    // Loads the page file; an unreadable file gives an empty page.
    virtual void loadExamplePage(WebView *webView);
    virtual void webViewDidStartLoad(WebView *webView);
    virtual void webViewDidFinishLoad(WebView *webView);
    // Calls the page's "initPage" with the data.
    virtual void h5InitMessage(const QVariantMap &data);
    // A new web view and bridge, and the page loaded again.
    void reload();

    void handleJSLogMessage(const QVariant &message);
    // {"title", "message", "cancel"}: one button, "确定" when the page names none.
    void handleAlertMessage(const QVariantMap &message);
    // {"message", "suc"}: the success box, or the error box at once.
    void handleHudMessage(const QVariantMap &message);
    // {"message", "suc"}: the success box, or the throttled error box.
    void handleHudLimitedMessage(const QVariantMap &message);
    // Leaves through the automatic back action, as the back button would.
    void handleQuit();

    // The page's durable store (PageStore): {"action": "load", "prefix"} answers {"ok",
    // "records": {key: value}}; {"action": "get", "key"} answers {"ok", "found", "value"};
    // {"action": "set", "key", "value"} answers {"ok"} only once the value is on the disk;
    // {"action": "remove", "key"} answers {"ok"}. A failure answers {"ok": false, "message"}.
    // The records are the current user's, in the page's own space.
    virtual void handlePageStoreMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond);
    // The space of the page's records: its module ("train/exam") for a page of the bundle's
    // modules, else nothing (and no store).
    virtual QString pageStoreSpace() const;
    // Every record the page's store keeps for the current user ({key: value}; empty when
    // there is no store): handed in a page's start data, it spares the page the round trip
    // of a "load" before it can begin.
    QVariantMap pageStoreRecords() const;

    // {"text", "urgent"}: an urgent notice of the page (time running out) shows in the
    // banner over the page and is told to assistive tools as an alert, which the web engine
    // does not do for the page's own alert regions; answers {"shown": true}. Anything else
    // answers {"shown": false}, and the page says it itself.
    virtual void handleAnnounceMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond);
    // The banner of the last urgent notice, or nothing before the first.
    PageAlertBanner *alertBanner() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The page is what the screen shows: the keyboard goes to it, so that its first control
    // is a Tab away and a key pressed on what it focuses reaches it.
    void viewDidAppear(bool animated) override;
    // The bridge for a new web view; it belongs to the web view.
    virtual ScriptBridge *makeBridge(WebView *webView);

private:
    WebView *makeWebView();
    void openBridge();
    void loadPage();
    void setupWebview();
    void askEarly();
    void answerPageRequest(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond);

    QPointer<ScriptBridge> m_bridge;
    QString m_htmlPath;
    QPointer<WebView> m_webView;
    QPointer<PageAlertBanner> m_alertBanner;
    QPointer<EarlyPageRequest> m_earlyRequest;
    bool m_isLoaded = false;
};
