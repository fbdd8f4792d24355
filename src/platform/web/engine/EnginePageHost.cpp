#include "platform/web/engine/EnginePageHost.h"

#include "platform/web/BundlePages.h"
#include "platform/web/engine/GuardedEnginePage.h"

#include <QDebug>
#include <QFile>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

const QString kScriptName = QStringLiteral("lumora-bridge");

WebPageHost::LoadStatus statusOf(QWebEngineLoadingInfo::LoadStatus status)
{
    switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return WebPageHost::LoadStatus::Started;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return WebPageHost::LoadStatus::Stopped;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        return WebPageHost::LoadStatus::Succeeded;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        break;
    }
    return WebPageHost::LoadStatus::Failed;
}

// The page address without its fragment: moving within a page leaves it the same document.
QUrl documentAddress(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

// Limits a script to the documents of the bundle's pages: the engine itself leaves it out of
// any other document the view may come to show.
QString bundleOnlyHeader()
{
    QString folder = QUrl::fromLocalFile(BundlePages::clientFolder()).toString(QUrl::FullyEncoded);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QStringLiteral("// ==UserScript==\n// @include %1*\n// ==/UserScript==\n").arg(folder);
}

QString channelClient()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "script bridge: the web channel's client is missing";
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

EnginePageHost::EnginePageHost(Kind kind, QWidget *parent)
    : WebPageHost(kind, parent)
    , m_view(new QWebEngineView(parent))
{
    auto *page = new GuardedEnginePage(kind, m_view);
    m_view->setPage(page);
    connect(m_view, &QWebEngineView::loadStarted, this, &WebPageHost::loadStarted);
    connect(m_view, &QWebEngineView::loadFinished, this, &WebPageHost::loadFinished);
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        Q_EMIT loadingChanged(info.url(), statusOf(info.status()));
    });
    // The view and the widget inside it that takes the keyboard for the page are named by the
    // page's title: a reader hears the page's name when its host gives it the focus, not an
    // unnamed frame around it. The inner widget is made with the page's first render, so it
    // is named again whenever a load ends.
    connect(m_view, &QWebEngineView::titleChanged, this, &EnginePageHost::nameView);
    connect(m_view, &QWebEngineView::loadFinished, this, &EnginePageHost::nameView);
}

void EnginePageHost::nameView()
{
    if (!m_view)
        return;
    const QString title = m_view->title().trimmed();
    m_view->setAccessibleName(title);
    if (QWidget *keys = m_view->focusProxy())
        keys->setAccessibleName(title);
}

EnginePageHost::~EnginePageHost()
{
    // The page, and the channel it holds, go with the view, which the engine wants before the
    // profile.
    delete m_view.data();
}

QWidget *EnginePageHost::widget() const
{
    return m_view;
}

GuardedEnginePage *EnginePageHost::page() const
{
    return m_view ? static_cast<GuardedEnginePage *>(m_view->page()) : nullptr;
}

void EnginePageHost::load(const QUrl &url)
{
    GuardedEnginePage *shown = page();
    if (!shown)
        return;
    m_openedPage = kind() == Kind::BundlePage && BundlePages::contains(url) ? documentAddress(url) : QUrl();
    shown->loadFromHost(url);
}

void EnginePageHost::setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl)
{
    GuardedEnginePage *shown = page();
    if (!shown)
        return;
    // Bytes given with a page's address are not that page.
    m_openedPage.clear();
    shown->setContentFromHost(data, mimeType, baseUrl);
}

QUrl EnginePageHost::url() const
{
    return m_view ? m_view->url() : QUrl();
}

bool EnginePageHost::showsOpenedBundlePage() const
{
    return kind() == Kind::BundlePage && !m_openedPage.isEmpty() && documentAddress(url()) == m_openedPage;
}

void EnginePageHost::runJavaScript(const QString &script, ScriptResult result)
{
    if (!m_view)
        return;
    if (result)
        m_view->page()->runJavaScript(script, [result = std::move(result)](const QVariant &value) { result(value); });
    else
        m_view->page()->runJavaScript(script);
}

void EnginePageHost::attachChannel(const QString &objectName, QObject *object, const QString &script)
{
    if (!m_view)
        return;
    if (kind() != Kind::BundlePage) {
        qWarning() << "script bridge: a remote page takes no bridge";
        return;
    }
    detachChannel();
    QWebEnginePage *page = m_view->page();
    // The channel's own client, then the caller's; put in before any script of the document
    // runs, so a page can register its handlers at once.
    QWebEngineScriptCollection &scripts = page->scripts();
    if (scripts.find(kScriptName).isEmpty()) {
        QWebEngineScript injected;
        injected.setName(kScriptName);
        injected.setInjectionPoint(QWebEngineScript::DocumentCreation);
        injected.setWorldId(QWebEngineScript::MainWorld);
        injected.setRunsOnSubFrames(false);
        injected.setSourceCode(bundleOnlyHeader() + channelClient() + QLatin1Char('\n') + script);
        scripts.insert(injected);
    }
    m_channel = new QWebChannel(page);
    m_channel->registerObject(objectName, object);
    page->setWebChannel(m_channel);
}

void EnginePageHost::detachChannel()
{
    if (!m_channel)
        return;
    if (m_view)
        m_view->page()->setWebChannel(nullptr);
    delete m_channel.data();
}
