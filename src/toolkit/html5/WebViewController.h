#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/ProgressBar.h"
#include "platform/web/WebView.h"

#include <QPointer>
#include <QUrl>

class NetworkAccess;
class NetworkReply;

// A plain screen that shows one web address, with a thin progress bar across its top while
// the page arrives. A page fetched once is kept as a file of the remote file cache, and later
// visits show the kept copy without fetching the page again. Only http and https addresses are
// opened; a page that fails leaves the view as it was and the bar where it stood.
//
// The page is remote content, whether it comes from the network or from the kept copy: it is
// shown in a view of remote pages, under its own remote address, never as a local file (which
// could read the app's other files). A page larger than the engine takes as bytes is shown by
// the engine from its address. A page larger than maxPageBytes is not read: it says so.
class WebViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebViewController)

public:
    explicit WebViewController(const QUrl &url, QObject *parent = nullptr);
    ~WebViewController() override;

    QUrl url() const { return m_url; }
    WebView *webView() const { return m_webView; }
    ProgressBar *vProgress() const { return m_vProgress; }

    void loadUrl(const QUrl &url);
    // Writes the bytes atomically to the cache file of the remote address; whether it worked.
    static bool saveData(const QByteArray &data, const QUrl &remoteUrl);

    static constexpr int timeoutMs = 50000;
    // As much of a page as is read into memory; the service answers' limit.
    static constexpr qint64 maxPageBytes = 8 * 1024 * 1024;
    static const QString tooLargeMessage;

protected:
    void viewDidLoad() override;

private:
    void onReplyFinished(NetworkReply *reply, const QUrl &remoteUrl);
    // Shows the page's bytes under its remote address, or has the engine fetch what is too
    // large to give it.
    void showPage(const QByteArray &data, const QString &mimeType, const QUrl &remoteUrl);
    void refuseTooLarge(NetworkReply *reply);
    void hideBarWhenShown();

    QUrl m_url;
    QPointer<WebView> m_webView;
    QPointer<ProgressBar> m_vProgress;
    NetworkAccess *m_network = nullptr;
};
