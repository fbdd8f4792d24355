/*
 * Shows a web page from its address, using a kept copy when there is one and downloading it
 * otherwise. A download moves the progress bar, is stored for the next visit and then goes to the
 * web view by the same path as a kept copy. Two limits apply: a body above maxPageBytes is refused
 * with a message, while one above WebView::maxDataSize is left to the engine to request itself.
 * The views must exist before loading starts, because loadUrl does nothing without a web view.
 */
#include "toolkit/html5/WebViewController.h"

#include "platform/VXProgressHUD.h"
#include "platform/net/NetworkEngine.h"
#include "platform/ui/ProgressBar.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/RemoteFileCachePath.h"

#include <QFile>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The kept copy has lost the answer's type: the name tells it, else it is a page as the first
// visit's would be; text that reads as UTF-8 is said to be, as the engine would not guess it.
QString keptPageType(const QString &path, const QByteArray &data)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QString name = type.isDefault() ? QStringLiteral("text/html") : type.name();
    if (name.startsWith(QLatin1String("text/"))) {
        // The decoded text is dropped; decoding only serves to set the error flag. An "a.html"
        // with valid UTF-8 gives "text/html;charset=UTF-8", and with invalid bytes plain
        // "text/html".
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(data);
        if (!decoder.hasError())
            name += QStringLiteral(";charset=UTF-8");
    }
    return name;
}

} // namespace

const QString WebViewController::tooLargeMessage = QStringLiteral("网页过大，无法打开");

WebViewController::WebViewController(const QUrl &url, QObject *parent)
    : ViewController(parent)
    , m_url(url)
{
}

WebViewController::~WebViewController() = default;

void WebViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    const QRectF bounds = view()->bounds();
    m_vProgress = new ProgressBar(QRectF(0, 0, bounds.width(), ProgressBar::defaultHeight));
    m_vProgress->setAutoresizingMask(View::FlexibleWidth);
    m_webView = new WebView(bounds, WebView::Kind::RemotePage);
    m_webView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    view()->addSubview(m_webView);
    // Added after the web view so that the bar lies on top of it.
    view()->addSubview(m_vProgress);
    loadUrl(m_url);
    setEdgesForExtendedLayout(EdgeNone);
}

void WebViewController::loadUrl(const QUrl &url)
{
    if (!m_webView)
        return;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;

    // A kept copy is shown without asking the network, so it is not compared with what the server
    // has now. If it cannot be opened, control falls through to the download.
    const QString cached = RemoteFileCachePath::existingFilePathForUrl(url);
    if (!cached.isEmpty()) {
        QFile file(cached);
        // A kept copy too large to give the engine is the engine's to fetch, as the first
        // visit was.
        if (file.size() <= WebView::maxDataSize && file.open(QIODevice::ReadOnly)) {
            const QByteArray data = file.readAll();
            showPage(data, keptPageType(cached, data), url);
            return;
        }
    }

    // The network access is made at the first download and reused by later ones.
    if (!m_network) {
        NetworkEngine *engine = NetworkEngine::shared();
        if (!engine)
            return;
        m_network = engine->makeAccess(this);
    }
    NetworkRequest request;
    request.url = url;
    request.transferTimeoutMs = timeoutMs;
    NetworkReply *reply = m_network->send(request);
    QPointer<ProgressBar> bar(m_vProgress);
    connect(reply, &NetworkReply::downloadProgress, this, [this, bar, reply](qint64 received, qint64 expected) {
        // Checking the expected size can stop a download before much has arrived; checking the
        // received size covers an answer that announces no length or too small a one.
        if (received > maxPageBytes || expected > maxPageBytes) {
            refuseTooLarge(reply);
            return;
        }
        if (bar && expected > 0)
            bar->setProgress(double(received) / double(expected));
    });
    connect(reply, &NetworkReply::finished, this, [this, reply, url] { onReplyFinished(reply, url); });
}

void WebViewController::refuseTooLarge(NetworkReply *reply)
{
    // Disconnected before the abort, so that ending the reply cannot call onReplyFinished for a
    // page already refused.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    VXProgressHUD::showErrorNowWithStatus(tooLargeMessage);
}

void WebViewController::onReplyFinished(NetworkReply *reply, const QUrl &remoteUrl)
{
    reply->deleteLater();
    if (reply->failure() != NetworkReply::Failure::None || !m_webView)
        return;
    // Checked again on the complete body, as the limit must hold even if no progress signal
    // reported the excess.
    if (reply->bytesAvailable() > maxPageBytes) {
        refuseTooLarge(reply);
        return;
    }
    const QByteArray data = reply->readAll();
    if (m_vProgress)
        m_vProgress->setHidden(true);
    // The result is not needed here: a page that could not be stored is still shown, and the next
    // visit downloads it again.
    saveData(data, remoteUrl);
    QString mimeType = QString::fromLatin1(reply->header("Content-Type"));
    if (mimeType.isEmpty())
        mimeType = QStringLiteral("text/html");
    showPage(data, mimeType, remoteUrl);
}

void WebViewController::showPage(const QByteArray &data, const QString &mimeType, const QUrl &remoteUrl)
{
    if (!m_webView)
        return;
    // Connected before the load starts, so its finish cannot be missed.
    hideBarWhenShown();
    if (data.size() <= WebView::maxDataSize)
        m_webView->loadData(data, mimeType, remoteUrl);
    else
        m_webView->loadRequest(remoteUrl);
}

void WebViewController::hideBarWhenShown()
{
    QPointer<ProgressBar> bar(m_vProgress);
    // Single-shot, so repeated loads do not pile up connections on the same web view.
    connect(m_webView, &WebView::didFinishLoad, this, [bar](bool ok) {
        if (ok && bar)
            bar->setHidden(true);
    }, Qt::SingleShotConnection);
}

bool WebViewController::saveData(const QByteArray &data, const QUrl &remoteUrl)
{
    const QString path = RemoteFileCachePath::filePathForUrl(remoteUrl);
    if (path.isEmpty())
        return false;
    // The data goes to a temporary file that replaces the target only on commit. After a failed
    // write commit returns false and an earlier copy stays as it was, so existingFilePathForUrl
    // does not find a half-written page.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}
