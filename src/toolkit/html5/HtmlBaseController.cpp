#include "toolkit/html5/HtmlBaseController.h"

#include "core/config/AppConfig.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "platform/AppPaths.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/View.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewScriptBridge.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/foundation/DictionaryPath.h"
#include "toolkit/html5/H5ReqInfo.h"

#include <QFileInfo>
#include <QUrl>

const QString HtmlBaseController::defaultAnswer = QStringLiteral("received");

HtmlBaseController::HtmlBaseController(QObject *parent)
    : ViewController(parent)
{
}

HtmlBaseController::~HtmlBaseController() = default;

QString HtmlBaseController::modulePagePath(const QString &module)
{
    return AppPaths::bundleFile(QStringLiteral("H5Resource.bundle/client/module/") + module
                                + QStringLiteral("/index.html"));
}

void HtmlBaseController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_isLoaded = false;
    m_webView = makeWebView();
    view()->addSubview(m_webView);
    setEdgesForExtendedLayout(EdgeNone);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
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
    if (QWidget *page = m_webView ? m_webView->pageWidget() : nullptr)
        page->setFocus(Qt::OtherFocusReason);
}

WebView *HtmlBaseController::makeWebView()
{
    auto *webView = new WebView(view()->bounds(), WebView::Kind::BundlePage);
    webView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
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

ScriptBridge::Handler HtmlBaseController::defaultHandler()
{
    return [](const QVariant &, const ScriptBridge::ResponseCallback &respond) {
        if (respond)
            respond(defaultAnswer);
    };
}

void HtmlBaseController::openBridge()
{
    ScriptBridge::enableLogging(true);
    m_bridge = makeBridge(m_webView);
    registNativeHandlers();
}

void HtmlBaseController::registNativeHandlers()
{
    if (!m_bridge)
        return;
    // The handlers hold the screen weakly: a late call after the screen has gone does nothing.
    QPointer<HtmlBaseController> self(this);
    m_bridge->registerHandler(QStringLiteral("httpHandler"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &respond) {
                                  if (self)
                                      self->handleNativeHttpMessage(data.toMap(), respond);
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
}

std::optional<QVariantMap> HtmlBaseController::h5Param()
{
    return std::nullopt;
}

void HtmlBaseController::handleNativeHttpMessage(const QVariantMap &message,
                                                 const ScriptBridge::ResponseCallback &callback)
{
    auto request = H5ReqInfo::initWithH5Data(message, callback);
    request->setHttpManager(AppEnvironment::httpMgrTraining());
    request->setCachePolicy([] { return !AppConfig::sharedConfig()->isReachAble(); });
    request->start();
}

void HtmlBaseController::loadExamplePage(WebView *webView)
{
    if (!webView)
        return;
    const QFileInfo file(m_htmlPath);
    if (file.isFile() && file.isReadable())
        webView->loadRequest(QUrl::fromLocalFile(file.absoluteFilePath()));
    else
        webView->loadData(QByteArray(), QStringLiteral("text/html"), QUrl(QStringLiteral("about:blank")));
}

void HtmlBaseController::webViewDidStartLoad(WebView *)
{
}

void HtmlBaseController::webViewDidFinishLoad(WebView *)
{
}

void HtmlBaseController::h5InitMessage(const QVariantMap &data)
{
    if (m_bridge)
        m_bridge->callHandler(QStringLiteral("initPage"), data);
}

void HtmlBaseController::loadPage()
{
    loadExamplePage(m_webView);
    if (const std::optional<QVariantMap> param = h5Param())
        h5InitMessage(*param);
    m_isLoaded = true;
}

void HtmlBaseController::setupWebview()
{
    if (!m_isLoaded && m_bridge)
        loadPage();
}

void HtmlBaseController::reload()
{
    if (!isViewLoaded())
        return;
    if (m_webView) {
        m_webView->removeFromSuperview();
        m_webView->deleteLater();
    }
    m_webView = makeWebView();
    view()->addSubview(m_webView);
    viewWillAppear(true);
    viewDidAppear(true);
    openBridge();
    if (m_bridge)
        loadPage();
}

void HtmlBaseController::handleJSLogMessage(const QVariant &)
{
}

void HtmlBaseController::handleAlertMessage(const QVariantMap &message)
{
    QString cancel = DictionaryPath::stringAtPath(message, QStringLiteral("cancel"));
    if (cancel.isEmpty())
        cancel = QStringLiteral("确定");
    AlertViewBlock::alertViewWithTitle(DictionaryPath::stringAtPath(message, QStringLiteral("title")),
                                       DictionaryPath::stringAtPath(message, QStringLiteral("message")), cancel);
}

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

void HtmlBaseController::handleQuit()
{
    ViewControllerAutoBackBarItem::actionAutoBack(this, nullptr);
}
