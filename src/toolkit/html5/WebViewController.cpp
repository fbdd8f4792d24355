#include "toolkit/html5/WebViewController.h"

#include "platform/net/NetworkEngine.h"
#include "platform/ui/ProgressBar.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/RemoteFileCachePath.h"

#include <QSaveFile>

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
    m_webView = new WebView(bounds);
    m_webView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    view()->addSubview(m_webView);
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

    const QString cached = RemoteFileCachePath::existingFilePathForUrl(url);
    if (!cached.isEmpty()) {
        QPointer<ProgressBar> bar(m_vProgress);
        connect(m_webView, &WebView::didFinishLoad, this, [bar](bool ok) {
            if (ok && bar)
                bar->setHidden(true);
        }, Qt::SingleShotConnection);
        m_webView->loadRequest(QUrl::fromLocalFile(cached));
        return;
    }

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
    connect(reply, &NetworkReply::downloadProgress, this, [bar](qint64 received, qint64 expected) {
        if (bar && expected > 0)
            bar->setProgress(double(received) / double(expected));
    });
    connect(reply, &NetworkReply::finished, this, [this, reply, url] { onReplyFinished(reply, url); });
}

void WebViewController::onReplyFinished(NetworkReply *reply, const QUrl &remoteUrl)
{
    reply->deleteLater();
    if (reply->failure() != NetworkReply::Failure::None || !m_webView)
        return;
    const QByteArray data = reply->readAll();
    if (m_vProgress)
        m_vProgress->setHidden(true);
    const bool saved = saveData(data, remoteUrl);
    QString mimeType = QString::fromLatin1(reply->header("Content-Type"));
    if (mimeType.isEmpty())
        mimeType = QStringLiteral("text/html");
    if (data.size() <= WebView::maxDataSize || !saved)
        m_webView->loadData(data, mimeType, remoteUrl);
    else
        m_webView->loadRequest(QUrl::fromLocalFile(RemoteFileCachePath::filePathForUrl(remoteUrl)));
}

bool WebViewController::saveData(const QByteArray &data, const QUrl &remoteUrl)
{
    const QString path = RemoteFileCachePath::filePathForUrl(remoteUrl);
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}
