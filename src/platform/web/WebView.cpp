/*
 * Puts one engine page inside a view: the constructor has the engine module make it and turns its
 * load signals into the view's own, and later calls are handed on to it. The page can be deleted
 * before the view, which nulls the guarded pointer, so every use tests it first.
 */
#include "platform/web/WebView.h"

#include "platform/web/WebEngineModule.h"

#include <QResizeEvent>
#include <QWidget>

namespace {
QList<QPointer<WebView>> g_webViews;
}

WebView::WebView(const QRectF &frame, Kind kind)
    : View(frame)
    , m_kind(kind)
{
    // Destroyed views leave null entries behind; dropping them here keeps the list from growing
    // with each view ever made.
    g_webViews.removeAll(nullptr);
    g_webViews.append(this);
    if (WebEngineModule *engine = WebEngineModule::shared())
        m_host = engine->createPage(kind, this);
    if (!m_host)
        return;
    m_host->widget()->setGeometry(rect());
    connect(m_host, &WebPageHost::loadStarted, this, [this] {
        // Set before the signal, so that a slot asking isLoading() gets the new state.
        m_loading = true;
        Q_EMIT didStartLoad();
    });
    connect(m_host, &WebPageHost::loadFinished, this, [this](bool ok) {
        m_loading = false;
        Q_EMIT didFinishLoad(ok);
    });
    connect(m_host, &WebPageHost::loadingChanged, this, &WebView::loadingChanged);
}

WebView::~WebView() = default;

QWidget *WebView::pageWidget() const
{
    return m_host ? m_host->widget() : nullptr;
}

void WebView::loadRequest(const QUrl &url)
{
    if (m_host)
        m_host->load(url);
}

void WebView::loadData(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl)
{
    if (m_host)
        m_host->setContent(data, mimeType, baseUrl);
}

QUrl WebView::url() const
{
    return m_host ? m_host->url() : QUrl();
}

void WebView::runJavaScript(const QString &script, WebPageHost::ScriptResult result)
{
    if (m_host)
        m_host->runJavaScript(script, std::move(result));
}

void WebView::releaseAllPages()
{
    // The list is emptied before the deletions start, so a view made meanwhile joins a fresh list
    // and not the one being walked.
    for (const QPointer<WebView> &view : std::exchange(g_webViews, {})) {
        if (view)
            delete view->m_host.data();
    }
}

void WebView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    if (QWidget *widget = pageWidget())
        widget->setGeometry(QRect(QPoint(0, 0), event->size()));
}
