#pragma once

#include "platform/web/WebPageHost.h"

#include <QPointer>

class QWebChannel;
class QWebEngineView;

// A page of the web engine in a web engine view, with the shared profile.
class EnginePageHost final : public WebPageHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnginePageHost)

public:
    explicit EnginePageHost(QWidget *parent);
    ~EnginePageHost() override;

    QWidget *widget() const override;
    void load(const QUrl &url) override;
    void setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) override;
    QUrl url() const override;
    void runJavaScript(const QString &script, ScriptResult result) override;
    void attachChannel(const QString &objectName, QObject *object, const QString &script) override;
    void detachChannel() override;

private:
    QPointer<QWebEngineView> m_view;
    QPointer<QWebChannel> m_channel;
};
