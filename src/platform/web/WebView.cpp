#include "platform/web/WebView.h"

#include "platform/web/WebEngineSetup.h"

#include <QPointer>
#include <QResizeEvent>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
QList<QPointer<WebView>> g_webViews;
}

WebView::WebView(const QRectF &frame)
    : View(frame)
    , m_engineView(new QWebEngineView(this))
{
    g_webViews.removeAll(nullptr);
    g_webViews.append(this);
    m_engineView->setPage(new QWebEnginePage(WebEngineSetup::profile(), m_engineView));
    m_engineView->setGeometry(rect());
    connect(m_engineView, &QWebEngineView::loadStarted, this, [this] {
        m_loading = true;
        Q_EMIT didStartLoad();
    });
    connect(m_engineView, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_loading = false;
        Q_EMIT didFinishLoad(ok);
    });
}

WebView::~WebView() = default;

QWebEnginePage *WebView::page() const
{
    return m_engineView ? m_engineView->page() : nullptr;
}

void WebView::loadRequest(const QUrl &url)
{
    if (m_engineView)
        m_engineView->load(url);
}

void WebView::loadData(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl)
{
    if (m_engineView)
        m_engineView->setContent(data, mimeType, baseUrl);
}

QUrl WebView::url() const
{
    return m_engineView ? m_engineView->url() : QUrl();
}

void WebView::releaseAllPages()
{
    for (const QPointer<WebView> &view : std::exchange(g_webViews, {})) {
        if (view)
            delete std::exchange(view->m_engineView, nullptr);
    }
}

void WebView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    if (m_engineView)
        m_engineView->setGeometry(QRect(QPoint(0, 0), event->size()));
}
