/*
 * Hosts a bundled HTML page in a web view and answers the calls it makes over a script bridge.
 * viewDidLoad builds the web view and opens the bridge; the page is loaded when the view first
 * appears, and m_isLoaded keeps later appearances from loading it again. A load may send one
 * request ahead, then opens the file, then passes the start parameters. Calls from the page arrive
 * at the registered handlers, which pass them to the methods below; HTTP requests go on to
 * H5ReqInfo and saved records to PageStore.
 */
#include "toolkit/html5/HtmlBaseController.h"

#include "core/config/AppConfig.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserModel.h"
#include "platform/AppPaths.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/View.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewScriptBridge.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/foundation/DictionaryPath.h"
#include "toolkit/html5/EarlyPageRequest.h"
#include "toolkit/html5/H5ReqInfo.h"
#include "toolkit/html5/PageAlertBanner.h"
#include "toolkit/html5/PageStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonValue>
#include <QUrl>

const QString HtmlBaseController::defaultAnswer = QStringLiteral("received");

HtmlBaseController::HtmlBaseController(QObject *parent)
    : ViewController(parent)
{
}

HtmlBaseController::~HtmlBaseController() = default;

// "sample" gives "H5Resource.bundle/client/module/sample/index.html" in the bundle. pageStoreSpace
// takes the module back out of such a path, so the two must keep the same folder layout.
QString HtmlBaseController::modulePagePath(const QString &module)
{
    return AppPaths::bundleFile(QStringLiteral("H5Resource.bundle/client/module/") + module
                                + QStringLiteral("/index.html"));
}

void HtmlBaseController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Cleared for the new web view, so that the coming viewWillAppear loads the page into it.
    m_isLoaded = false;
    m_webView = makeWebView();
    view()->addSubview(m_webView);
    setEdgesForExtendedLayout(EdgeNone);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // Comes after makeWebView, as the bridge is built on m_webView. The page is not loading yet,
    // so its first call already finds the handlers.
    openBridge();
}

void HtmlBaseController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    setupWebview();
}

void HtmlBaseController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Gives the page the keyboard focus, so that keys reach it without a click first.
    if (QWidget *page = m_webView ? m_webView->pageWidget() : nullptr)
        page->setFocus(Qt::OtherFocusReason);
}

WebView *HtmlBaseController::makeWebView()
{
    auto *webView = new WebView(view()->bounds(), WebView::Kind::BundlePage);
    webView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // The signals are forwarded to the two webViewDid... methods with the view that sent them,
    // which after a reload may differ from m_webView.
    QPointer<HtmlBaseController> self(this);
    connect(webView, &WebView::didStartLoad, this, [self, webView] {
        if (self)
            self->webViewDidStartLoad(webView);
    });
    connect(webView, &WebView::didFinishLoad, this, [self, webView] {
        if (self)
            self->webViewDidFinishLoad(webView);
    });
    return webView;
}

ScriptBridge *HtmlBaseController::makeBridge(WebView *webView)
{
    return WebViewScriptBridge::bridgeForWebView(webView, defaultHandler());
}

// Passed to the bridge by makeBridge as its default handler. It ignores the data and answers
// "received" when a response is wanted.
ScriptBridge::Handler HtmlBaseController::defaultHandler()
{
    return [](const QVariant &, const ScriptBridge::ResponseCallback &respond) {
        if (respond)
            respond(defaultAnswer);
    };
}

// Runs once for each web view, from viewDidLoad and again from reload, as a bridge belongs to the
// view it was made for.
void HtmlBaseController::openBridge()
{
    ScriptBridge::enableLogging(true);
    m_bridge = makeBridge(m_webView);
    registNativeHandlers();
}

// Connects the names the page calls to the methods of this class. Only "httpHandler", "announce"
// and "pageStore" pass the response callback on; the other handlers leave it unused, so the page
// must not wait for an answer from them. Data that is not a map arrives as an empty map, except
// for the log handler, which gets it as sent.
void HtmlBaseController::registNativeHandlers()
{
    if (!m_bridge)
        return;
    // The handlers hold the screen weakly: a late call after the screen has gone does nothing.
    QPointer<HtmlBaseController> self(this);
    m_bridge->registerHandler(QStringLiteral("httpHandler"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &respond) {
                                  if (self)
                                      self->answerPageRequest(data.toMap(), respond);
                              });
    m_bridge->registerHandler(QStringLiteral("JSLogHandler"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->handleJSLogMessage(data);
                              });
    m_bridge->registerHandler(QStringLiteral("alertHandler"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->handleAlertMessage(data.toMap());
                              });
    m_bridge->registerHandler(QStringLiteral("hudHandler"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->handleHudMessage(data.toMap());
                              });
    m_bridge->registerHandler(QStringLiteral("hudLimitedHandler"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->handleHudLimitedMessage(data.toMap());
                              });
    m_bridge->registerHandler(QStringLiteral("quit"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            self->handleQuit();
    });
    m_bridge->registerHandler(QStringLiteral("announce"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &respond) {
                                  if (self)
                                      self->handleAnnounceMessage(data.toMap(), respond);
                              });
    m_bridge->registerHandler(QStringLiteral("pageStore"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &respond) {
                                  if (self)
                                      self->handlePageStoreMessage(data.toMap(), respond);
                              });
}

// No value means that no "initPage" call is made; an empty map still makes one, without
// parameters.
std::optional<QVariantMap> HtmlBaseController::h5Param()
{
    return std::nullopt;
}

// No value means that nothing is asked ahead and each page request goes out when the page makes
// it.
std::optional<QVariantMap> HtmlBaseController::earlyPageRequest()
{
    return std::nullopt;
}

void HtmlBaseController::askEarly()
{
    // Drops the early request of an earlier load. Its sink holds it weakly, so answers still under
    // way for it go nowhere instead of reaching the new page.
    delete m_earlyRequest.data();
    const std::optional<QVariantMap> message = earlyPageRequest();
    if (!message || !EarlyPageRequest::canAskEarly(*message))
        return;
    // Created before the request is sent, because a refused path is answered within the call
    // itself and the sink must be there to keep that answer.
    m_earlyRequest = new EarlyPageRequest(*message, this);
    handleNativeHttpMessage(*message, m_earlyRequest->answerSink());
}

void HtmlBaseController::answerPageRequest(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond)
{
    // The early request answers one matching page request. A repeat of it, or a request that
    // differs in method, path or parameters, is sent to the server.
    if (m_earlyRequest && m_earlyRequest->take(message, respond))
        return;
    handleNativeHttpMessage(message, respond);
}

// Both the page's requests and the early one pass through here, so they share the same service and
// cache rule. The callback may run more than once: a kept answer can be followed by a fresh one or
// by a failure.
void HtmlBaseController::handleNativeHttpMessage(const QVariantMap &message,
                                                 const ScriptBridge::ResponseCallback &callback)
{
    auto request = H5ReqInfo::initWithH5Data(message, callback);
    request->setHttpManager(AppEnvironment::httpMgrTraining());
    // Evaluated when the request starts, not when it is set up; a kept answer is used at that
    // point only while the network is reported as unreachable.
    request->setCachePolicy([] { return !AppConfig::sharedConfig()->isReachAble(); });
    request->start();
}

void HtmlBaseController::loadExamplePage(WebView *webView)
{
    if (!webView)
        return;
    // An unset path, a folder or an unreadable file fails this test and shows a blank page, so the
    // web view does not keep older content.
    const QFileInfo file(m_htmlPath);
    if (file.isFile() && file.isReadable())
        webView->loadRequest(QUrl::fromLocalFile(file.absoluteFilePath()));
    else
        webView->loadData(QByteArray(), QStringLiteral("text/html"), QUrl(QStringLiteral("about:blank")));
}

// Called through makeWebView's connection when a load starts; nothing is done here.
void HtmlBaseController::webViewDidStartLoad(WebView *)
{
}

// Called through makeWebView's connection when a load ends. The start parameters do not depend on
// it: loadPage sends them itself.
void HtmlBaseController::webViewDidFinishLoad(WebView *)
{
}

// Calls the page's "initPage" handler; without a bridge the data is dropped.
void HtmlBaseController::h5InitMessage(const QVariantMap &data)
{
    if (m_bridge)
        m_bridge->callHandler(QStringLiteral("initPage"), data);
}

void HtmlBaseController::loadPage()
{
    // Asked first: the server answers while the page loads.
    askEarly();
    loadExamplePage(m_webView);
    // Sent straight after the load is begun, without waiting for webViewDidFinishLoad.
    if (const std::optional<QVariantMap> param = h5Param())
        h5InitMessage(*param);
    m_isLoaded = true;
}

void HtmlBaseController::setupWebview()
{
    // Called at each appearance, for instance on return from another screen; m_isLoaded then keeps
    // the page and its state as they are. Without a bridge the load is put off, since the page
    // could not reach its handlers.
    if (!m_isLoaded && m_bridge)
        loadPage();
}

// Replaces the web view and its bridge instead of loading the page again in the old one, so
// nothing of the old page's script state is carried over.
void HtmlBaseController::reload()
{
    if (!isViewLoaded())
        return;
    if (m_webView) {
        m_webView->removeFromSuperview();
        // Deleted only from the event loop, so a reload started by a call from the old page does
        // not destroy the view while that call is still running.
        m_webView->deleteLater();
    }
    m_webView = makeWebView();
    view()->addSubview(m_webView);
    // After an earlier load m_isLoaded is still true, so setupWebview does nothing here. The load
    // is left to loadPage below, once the new view has its own bridge.
    viewWillAppear(true);
    viewDidAppear(true);
    openBridge();
    if (m_bridge)
        loadPage();
}

void HtmlBaseController::handleJSLogMessage(const QVariant &)
{
}

// Shows the page's "title" and "message" with a single button, labelled "确定" unless the page names
// it in "cancel". The page is not told when the alert closes.
void HtmlBaseController::handleAlertMessage(const QVariantMap &message)
{
    QString cancel = DictionaryPath::stringAtPath(message, QStringLiteral("cancel"));
    if (cancel.isEmpty())
        cancel = QStringLiteral("确定");
    AlertViewBlock::alertViewWithTitle(DictionaryPath::stringAtPath(message, QStringLiteral("title")),
                                       DictionaryPath::stringAtPath(message, QStringLiteral("message")), cancel);
}

// Differs from handleHudMessage's limited counterpart below only for failures, which are shown
// with showErrorNowWithStatus here and showErrorWithStatus there.
void HtmlBaseController::handleHudMessage(const QVariantMap &message)
{
    const QString text = DictionaryPath::stringAtPath(message, QStringLiteral("message"));
    if (DictionaryPath::boolAtPath(message, QStringLiteral("suc")))
        VXProgressHUD::showSuccessWithStatus(text);
    else
        VXProgressHUD::showErrorNowWithStatus(text);
}

void HtmlBaseController::handleHudLimitedMessage(const QVariantMap &message)
{
    const QString text = DictionaryPath::stringAtPath(message, QStringLiteral("message"));
    if (DictionaryPath::boolAtPath(message, QStringLiteral("suc")))
        VXProgressHUD::showSuccessWithStatus(text);
    else
        VXProgressHUD::showErrorWithStatus(text);
}

// Takes the same way out as the automatic back button, so leaving from the page and leaving from
// the bar behave alike.
void HtmlBaseController::handleQuit()
{
    ViewControllerAutoBackBarItem::actionAutoBack(this, nullptr);
}

// Names the store after the page's folder below the module folder: ".../module/sample/index.html"
// gives "sample", ".../module/a/b/index.html" gives "a/b". Empty for a page outside the module
// folder or directly in it. Changing this result makes a page look for its saved records under
// another name.
QString HtmlBaseController::pageStoreSpace() const
{
    // Both paths are cleaned before they are compared, so ".." segments are resolved first and
    // cannot make an outside page look like one below the module folder.
    const QString modules = QDir::cleanPath(AppPaths::bundleFile(QStringLiteral("H5Resource.bundle/client/module")));
    const QString page = QDir::cleanPath(m_htmlPath);
    // The added slash keeps out a sibling folder whose name merely begins with "module". An empty
    // module path has to be refused by itself, as the prefix would then be "/" and fit any
    // absolute path.
    if (modules.isEmpty() || !page.startsWith(modules + QLatin1Char('/')))
        return {};
    const QString module = QFileInfo(page.mid(modules.size() + 1)).path();
    return module == QLatin1String(".") ? QString() : module;
}

// Reads from the same user and space as handlePageStoreMessage, so native code sees what the page
// has saved. Empty without a user or a store.
QVariantMap HtmlBaseController::pageStoreRecords() const
{
    const UserModel::Ptr user = UserModel::currentUser();
    const std::optional<PageStore> store = user ? PageStore::forUser(*user, pageStoreSpace()) : std::nullopt;
    return store ? store->values() : QVariantMap();
}

// Carries out one "load", "get", "set" or "remove" on the page's records. Every path answers once
// with a map holding "ok"; a refusal made through refuse adds a "message".
void HtmlBaseController::handlePageStoreMessage(const QVariantMap &message,
                                                const ScriptBridge::ResponseCallback &respond)
{
    // Holds the callback by reference, which is enough as long as both lambdas are used only
    // within this call.
    const auto answer = [&respond](QVariantMap reply) {
        if (respond)
            respond(reply);
    };
    const auto refuse = [&answer](const QString &why) {
        answer({{QStringLiteral("ok"), false}, {QStringLiteral("message"), why}});
    };
    // Looked up for each message, so after a change of user the next call works on the new user's
    // records.
    const UserModel::Ptr user = UserModel::currentUser();
    std::optional<PageStore> store = user ? PageStore::forUser(*user, pageStoreSpace()) : std::nullopt;
    if (!store) {
        refuse(QStringLiteral("本机无法保存"));
        return;
    }
    const QString action = message.value(QStringLiteral("action")).toString();
    const QString key = message.value(QStringLiteral("key")).toString();
    if (action == QLatin1String("load")) {
        answer({{QStringLiteral("ok"), true},
                {QStringLiteral("records"), store->values(message.value(QStringLiteral("prefix")).toString())}});
    } else if (action == QLatin1String("get")) {
        const std::optional<QJsonValue> kept = store->value(key);
        // "ok" tells whether the key is valid, "found" whether something is kept under it. A valid
        // key without a record gives ok true and found false, and a kept null still counts as
        // found.
        answer({{QStringLiteral("ok"), PageStore::isValidKey(key)},
                {QStringLiteral("found"), kept.has_value()},
                {QStringLiteral("value"), kept ? kept->toVariant() : QVariant()}});
    } else if (action == QLatin1String("set")) {
        if (store->setValue(key, QJsonValue::fromVariant(message.value(QStringLiteral("value")))))
            answer({{QStringLiteral("ok"), true}});
        else
            refuse(QStringLiteral("保存失败"));
    } else if (action == QLatin1String("remove")) {
        answer({{QStringLiteral("ok"), store->remove(key)}});
    } else {
        refuse(QStringLiteral("不支持的操作"));
    }
}

// Null until the first urgent announcement has been shown.
PageAlertBanner *HtmlBaseController::alertBanner() const
{
    return m_alertBanner.data();
}

void HtmlBaseController::handleAnnounceMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond)
{
    const QString text = message.value(QStringLiteral("text")).toString().trimmed();
    // Only an urgent text is shown, and only once the view exists, because the banner needs it as
    // its parent. Blank text counts as none, as it is trimmed first.
    const bool shown = !text.isEmpty() && message.value(QStringLiteral("urgent")).toBool() && isViewLoaded();
    if (shown) {
        // Made at the first use and then reused, so a new announcement replaces the text instead
        // of adding a second banner.
        if (!m_alertBanner) {
            m_alertBanner = new PageAlertBanner(QRectF(0, 0, view()->bounds().width(), 44));
            m_alertBanner->setAutoresizingMask(View::FlexibleWidth);
            view()->addSubview(m_alertBanner);
        }
        // Limits the banner to the first 200 UTF-16 units of the text.
        m_alertBanner->showText(text.left(200));
    }
    // The answer is sent in either case, so the page learns when its text was not shown and can
    // present it itself.
    if (respond)
        respond(QVariantMap{{QStringLiteral("shown"), shown}});
}
