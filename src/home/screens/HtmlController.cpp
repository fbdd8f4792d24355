/*
 * Shows one page in a web view that fills the screen and ties the busy box to its loading. The
 * address or text has to be set before the view loads: viewDidLoad reads them once, and the
 * setters only store them. When both are set, the address wins.
 */
#include "home/screens/HtmlController.h"

#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/web/WebView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QUrl>

HtmlController::HtmlController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("详情"));
    setHidesBottomBarWhenPushed(true);
}

HtmlController::~HtmlController() = default;

WebView *HtmlController::webView() const
{
    return m_webView;
}

void HtmlController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
    m_webView = new WebView(view()->bounds(), WebView::Kind::RemotePage);
    m_webView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // Takes the title as it stands now; one set after the view has loaded doesn't reach this
    // label.
    m_webView->setAccessibilityLabel(title());
    view()->addSubview(m_webView);
    // Connected before the load below starts, so that its first signal already finds a receiver.
    connect(m_webView, &WebView::didStartLoad, this, [] { VXProgressHUD::show(); });
    connect(m_webView, &WebView::didFinishLoad, this, [](bool ok) {
        if (ok)
            VXProgressHUD::dismiss();
        else
            VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络链接异常"));
    });
    // The engine scales every page to the view; a page given as text has no address to
    // resolve links against.
    if (!m_htmlUrl.isEmpty())
        m_webView->loadRequest(QUrl(m_htmlUrl));
    else if (!m_htmlStr.isEmpty())
        m_webView->loadData(m_htmlStr.toUtf8(), QStringLiteral("text/html"), QUrl());
}

void HtmlController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // A page left while still loading would otherwise keep its busy box up over the next screen.
    VXProgressHUD::dismiss();
}
