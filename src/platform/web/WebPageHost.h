#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

// One page of the web engine, shown by a web view: what the view and the script bridge ask of
// the engine. Made by the web engine module (WebEngineModule); its widget is a child of the
// view it was made for, and goes with this host.
//
// A page is of one of two kinds, fixed when it is made. A bundle page shows the bundle's own
// pages and may carry the script bridge: it never leaves the bundle's pages (a link, a script,
// a redirect or a dropped address that would is refused) and reaches remote addresses only
// for pictures. A remote page shows web addresses in a profile of its own, which reads no
// local file, shares no storage with the bundle's pages and never carries the bridge.
class WebPageHost : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPageHost)

public:
    enum class Kind { BundlePage, RemotePage };
    Q_ENUM(Kind)
    enum class LoadStatus { Started, Stopped, Succeeded, Failed };
    Q_ENUM(LoadStatus)
    using ScriptResult = std::function<void(const QVariant &value)>;

    explicit WebPageHost(Kind kind, QObject *parent = nullptr);
    ~WebPageHost() override;

    Kind kind() const { return m_kind; }
    virtual QWidget *widget() const = 0;
    // A bundle page loads only the bundle's pages; a remote page only web addresses.
    virtual void load(const QUrl &url) = 0;
    virtual void setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) = 0;
    virtual QUrl url() const = 0;
    // Whether the document shown is the bundle page this host was last asked to load: not
    // another page, not bytes given with that page's address.
    virtual bool showsOpenedBundlePage() const = 0;
    // Runs `script` in the page's main world; its value goes to `result`, if the page answers.
    virtual void runJavaScript(const QString &script, ScriptResult result = {}) = 0;

    // Publishes `object` to a bundle page as `objectName` over a web channel, and puts the
    // channel's client followed by `script` into each document of the bundle's pages before its
    // own scripts run. A remote page takes no channel.
    virtual void attachChannel(const QString &objectName, QObject *object, const QString &script) = 0;
    virtual void detachChannel() = 0;

Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    // Every load of the page, by the address it is for (redirects and failures included).
    void loadingChanged(const QUrl &url, WebPageHost::LoadStatus status);

private:
    const Kind m_kind;
};
