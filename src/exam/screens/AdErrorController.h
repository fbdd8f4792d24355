#pragma once

#include "toolkit/html5/HtmlBaseController.h"

#include <QVariantMap>

// The web page an advertisement links to. When every load of an attempt fails, the bundle's
// error page takes its place, and its "refresh" tries the remote page again. The page calls
// of the bridge are answered only while the bundle's own error page is shown: a remote page
// never sends requests with the user's ticket nor reads their answers.
class AdErrorController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdErrorController)

public:
    enum ContentType { RemotePage = 0, LocalErrorPage = 1 };

    explicit AdErrorController(QObject *parent = nullptr);
    ~AdErrorController() override;

    QString htmlUrl() const { return m_htmlUrl; }
    void setHtmlUrl(const QString &url) { m_htmlUrl = url; }
    int contentType() const { return m_contentType; }
    // Loads that content at once.
    void setContentType(int type);
    // Address → whether its load of the current attempt started (true) or failed (false).
    QVariantMap requestStatus() const { return m_requestStatus; }
    bool isAnyRequestSucc() const;
    // Whether the shown page is the bundle's error page.
    bool isShowingLocalPage() const;

    void registNativeHandlers() override;
    void loadExamplePage(WebView *webView) override;
    // The remote page; an address that is not http or https shows the error page at once.
    void loadRemotePage(WebView *webView);
    void loadFilePage(WebView *webView);
    void handleRefreshMessage();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadingChanged(const QUrl &url, WebPageHost::LoadStatus status);

    QString m_htmlUrl;
    int m_contentType = RemotePage;
    QVariantMap m_requestStatus;
    QString m_lastStarted;
};
