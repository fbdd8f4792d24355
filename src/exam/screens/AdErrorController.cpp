/*
 * Shows a remote page and falls back to a local error page when its loads fail. setContentType is
 * the switch: it records the content, shows the matching view and starts the load. Load events of
 * the remote view fill m_requestStatus, and once no entry in it is true, the error page is shown.
 * The error page's "refresh" message clears that record and goes back to the remote page, which
 * begins a new attempt.
 */
#include "exam/screens/AdErrorController.h"

#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/web/WebView.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

AdErrorController::AdErrorController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("system/error")));
    setTitle(QStringLiteral("详情"));
    setHidesBottomBarWhenPushed(true);
}

AdErrorController::~AdErrorController() = default;

void AdErrorController::viewDidLoad()
{
    HtmlBaseController::viewDidLoad();
    m_requestStatus.clear();
    m_remoteView = new WebView(view()->bounds(), WebView::Kind::RemotePage);
    m_remoteView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    view()->addSubview(m_remoteView);
    connect(m_remoteView, &WebView::loadingChanged, this, &AdErrorController::loadingChanged);
    showContentView();
}

void AdErrorController::viewWillAppear(bool animated)
{
    HtmlBaseController::viewWillAppear(animated);
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}

void AdErrorController::viewDidAppear(bool animated)
{
    HtmlBaseController::viewDidAppear(animated);
    // Repeated here because the call in viewDidLoad comes before the screen has appeared, when the
    // page is not given the focus unless the other view had it.
    showContentView();
}

void AdErrorController::viewWillDisappear(bool animated)
{
    HtmlBaseController::viewWillDisappear(animated);
    VXProgressHUD::dismiss();
}

void AdErrorController::showContentView()
{
    WebView *shown = m_contentType == RemotePage ? m_remoteView.data() : webView();
    WebView *hidden = m_contentType == RemotePage ? webView() : m_remoteView.data();
    // The view to show may not exist yet; leaving here keeps the other one visible.
    if (!shown)
        return;
    // Asked before anything is hidden, because a hidden widget loses the focus and the answer
    // would then be false.
    const bool hadFocus = hidden && hidden->pageWidget() && hidden->pageWidget()->hasFocus();
    shown->setHidden(false);
    if (hidden)
        hidden->setHidden(true);
    if ((hadFocus || appearState() == AppearState::Appeared) && shown->pageWidget())
        shown->pageWidget()->setFocus(Qt::OtherFocusReason);
}

bool AdErrorController::isAnyRequestSucc() const
{
    // An entry is true from the start of its load until it fails, so this also counts loads still
    // running. With no entries the result is false.
    for (const QVariant &value : m_requestStatus) {
        if (value.toBool())
            return true;
    }
    return false;
}

bool AdErrorController::isShowingLocalPage() const
{
    const WebView *view = webView();
    if (m_contentType != LocalErrorPage || !view)
        return false;
    const QUrl shown = view->url();
    // Canonical paths are compared so that links or ".." in either path do not matter.
    return shown.isLocalFile()
           && QFileInfo(shown.toLocalFile()).canonicalFilePath() == QFileInfo(htmlPath()).canonicalFilePath();
}

void AdErrorController::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    ScriptBridge *pageBridge = bridge();
    if (!pageBridge)
        return;
    // The handler is kept by the bridge and may be called after this controller is gone.
    QPointer<AdErrorController> self(this);
    pageBridge->registerHandler(QStringLiteral("refresh"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            self->handleRefreshMessage();
    });
}

void AdErrorController::handleRefreshMessage()
{
    QPointer<AdErrorController> self(this);
    // Not from inside the page's call: the load replaces the page that makes it.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // Cleared before the new load, or entries of the last attempt would count in this one.
        self->m_requestStatus.clear();
        self->setContentType(RemotePage);
    });
}

void AdErrorController::setContentType(int type)
{
    // Set before the load starts, since loadingChanged ignores events unless the content is
    // RemotePage.
    m_contentType = type;
    showContentView();
    if (type == RemotePage)
        loadRemotePage();
    else
        loadFilePage();
}

void AdErrorController::loadExamplePage(WebView *)
{
    // Uses the controller's own remote view, not the one passed in.
    loadRemotePage();
}

void AdErrorController::loadRemotePage()
{
    WebView *view = m_remoteView;
    if (!view)
        return;
    const QUrl url(m_htmlUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An empty address is invalid, and one typed without a scheme has no host; both end here. This
    // cannot loop, as LocalErrorPage leads to loadFilePage.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        setContentType(LocalErrorPage);
        return;
    }
    view->loadRequest(url);
}

void AdErrorController::loadFilePage()
{
    if (WebView *view = webView())
        view->loadRequest(QUrl::fromLocalFile(QFileInfo(htmlPath()).absoluteFilePath()));
}

void AdErrorController::loadingChanged(const QUrl &url, WebPageHost::LoadStatus status)
{
    // Only the remote page's loads count; the error page's own load is not an attempt.
    if (m_contentType != RemotePage)
        return;
    const QString address = url.toString();
    switch (status) {
    case WebPageHost::LoadStatus::Started:
        if (!address.isEmpty()) {
            // A redirect that starts under a new address adds a second entry. If A starts and the
            // failure is reported for B, both A and B become false, nothing is left true, and the
            // error page follows.
            m_requestStatus.insert(address, true);
            m_lastStarted = address;
        }
        break;
    case WebPageHost::LoadStatus::Failed:
        if (!address.isEmpty())
            m_requestStatus.insert(address, false);
        // A redirect may fail under another address than the one that started.
        if (!m_lastStarted.isEmpty())
            m_requestStatus.insert(m_lastStarted, false);
        if (!isAnyRequestSucc()) {
            // After the engine is done with the failed load.
            QPointer<AdErrorController> self(this);
            // The state is checked again when the timer fires: a load started or a switch of
            // content in the meantime makes the error page unwanted.
            QTimer::singleShot(0, this, [self] {
                if (self && self->m_contentType == RemotePage && !self->isAnyRequestSucc())
                    self->setContentType(LocalErrorPage);
            });
        }
        break;
    default:
        break;
    }
}
