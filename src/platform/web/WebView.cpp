#include "platform/web/WebView.h"

#include "platform/web/WebEngineSetup.h"

#include <QResizeEvent>
#include <QWebEnginePage>
#include <QWebEngineView>

WebView::WebView(const QRectF &frame)
    : View(frame)
    , m_engineView(new QWebEngineView(this))
{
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
    return m_engineView->page();
}

void WebView::loadRequest(const QUrl &url)
{
    m_engineView->load(url);
}

void WebView::loadData(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl)
{
    m_engineView->setContent(data, mimeType, baseUrl);
}

QUrl WebView::url() const
{
    return m_engineView->url();
}

void WebView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    m_engineView->setGeometry(QRect(QPoint(0, 0), event->size()));
}
