#pragma once

#include "toolkit/html5/HtmlBaseController.h"

#include <QVariantMap>

// The web page an advertisement links to. When every load of an attempt fails, the bundle's
// error page takes its place, and its "refresh" tries the remote page again. The remote page
// is shown in a view of remote pages of its own, above the host's view of the bundle's error
// page: it never has the bridge, so it never sends requests with the user's ticket nor reads
// their answers. One of the two views shows at a time.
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
    // The view of the remote page (the host's own webView() shows the error page).
    WebView *remoteView() const { return m_remoteView; }

    void registNativeHandlers() override;
    // The remote page first.
    void loadExamplePage(WebView *webView) override;
    // The remote page in the remote view; an address that is not http or https shows the error
    // page at once.
    void loadRemotePage();
    // The error page in the host's view.
    void loadFilePage();
    void handleRefreshMessage();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadingChanged(const QUrl &url, WebPageHost::LoadStatus status);
    // Shows the view of the current content, hides the other, and keeps the keyboard with
    // what shows.
    void showContentView();

    QPointer<WebView> m_remoteView;
    QString m_htmlUrl;
    int m_contentType = RemotePage;
    QVariantMap m_requestStatus;
    QString m_lastStarted;
};
