#pragma once

#include "platform/ui/View.h"
#include "platform/web/WebPageHost.h"

#include <QPointer>
#include <QUrl>

// A view that shows a web page, on the web engine. It says when a load starts and when it
// ends. The engine is loaded with the first web view; without it the view stays empty. What
// it may show is fixed when it is made (WebPageHost::Kind): the bundle's pages, which may talk
// to the app through a script bridge, or remote pages, which never can.
class WebView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebView)

public:
    using Kind = WebPageHost::Kind;

    explicit WebView(const QRectF &frame = QRectF(), Kind kind = Kind::RemotePage);
    ~WebView() override;

    // The engine's page and its widget; null once the page is released.
    WebPageHost *pageHost() const { return m_host; }
    QWidget *pageWidget() const;

    Kind kind() const { return m_kind; }

    // A page of the bundle, or a remote address, as the view's kind allows.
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
    const Kind m_kind;
    QPointer<WebPageHost> m_host;
    bool m_loading = false;
};
