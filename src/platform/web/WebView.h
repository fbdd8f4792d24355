#pragma once

#include "platform/ui/View.h"
#include "platform/web/WebPageHost.h"

#include <QPointer>
#include <QUrl>

// A view that shows a web page, on the web engine with the shared profile. It says when a
// load starts and when it ends. The engine is loaded with the first web view; without it the
// view stays empty.
class WebView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebView)

public:
    explicit WebView(const QRectF &frame = QRectF());
    ~WebView() override;

    // The engine's page and its widget; null once the page is released.
    WebPageHost *pageHost() const { return m_host; }
    QWidget *pageWidget() const;

    // A file or remote address.
    void loadRequest(const QUrl &url);
    // Bytes of the given type shown as if they came from `baseUrl`, so that relative links
    // resolve there. The engine takes at most 2 MB this way.
    void loadData(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl);
    static constexpr qsizetype maxDataSize = 2 * 1024 * 1024 - 1024;

    QUrl url() const;
    // Runs `script` in the page; its value goes to `result` if the page answers.
    void runJavaScript(const QString &script, WebPageHost::ScriptResult result = {});
    bool isLoading() const { return m_loading; }

    // Closes the page of every web view still open, as the engine wants before it shuts down
    // with the application; the views stay, empty.
    static void releaseAllPages();

Q_SIGNALS:
    void didStartLoad();
    void didFinishLoad(bool ok);
    // Every load of the page by its address, redirects and failures included.
    void loadingChanged(const QUrl &url, WebPageHost::LoadStatus status);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<WebPageHost> m_host;
    bool m_loading = false;
};
