#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

// One page of the web engine, shown by a web view: what the view and the script bridge ask of
// the engine. Made by the web engine module (WebEngineModule); its widget is a child of the
// view it was made for, and goes with this host.
class WebPageHost : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPageHost)

public:
    enum class LoadStatus { Started, Stopped, Succeeded, Failed };
    Q_ENUM(LoadStatus)
    using ScriptResult = std::function<void(const QVariant &value)>;

    explicit WebPageHost(QObject *parent = nullptr);
    ~WebPageHost() override;

    virtual QWidget *widget() const = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) = 0;
    virtual QUrl url() const = 0;
    // Runs `script` in the page's main world; its value goes to `result`, if the page answers.
    virtual void runJavaScript(const QString &script, ScriptResult result = {}) = 0;

    // Publishes `object` to the page as `objectName` over a web channel, and puts the
    // channel's client followed by `script` into every document before its own scripts run.
    virtual void attachChannel(const QString &objectName, QObject *object, const QString &script) = 0;
    virtual void detachChannel() = 0;

Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    // Every load of the page, by the address it is for (redirects and failures included).
    void loadingChanged(const QUrl &url, WebPageHost::LoadStatus status);
};
