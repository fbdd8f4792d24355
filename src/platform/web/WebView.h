#pragma once

#include "platform/ui/View.h"

#include <QUrl>

class QWebEnginePage;
class QWebEngineView;

// A view that shows a web page, on the web engine with the shared profile. It says when a
// load starts and when it ends.
class WebView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebView)

public:
    explicit WebView(const QRectF &frame = QRectF());
    ~WebView() override;

    QWebEngineView *engineView() const { return m_engineView; }
    QWebEnginePage *page() const;

    // A file or remote address.
    void loadRequest(const QUrl &url);
    // Bytes of the given type shown as if they came from `baseUrl`, so that relative links
    // resolve there. The engine takes at most 2 MB this way.
    void loadData(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl);
    static constexpr qsizetype maxDataSize = 2 * 1024 * 1024 - 1024;

    QUrl url() const;
    bool isLoading() const { return m_loading; }

    // Closes the page of every web view still open, as the engine wants before it shuts down
    // with the application; the views stay, empty.
    static void releaseAllPages();

Q_SIGNALS:
    void didStartLoad();
    void didFinishLoad(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWebEngineView *m_engineView = nullptr;
    bool m_loading = false;
};
