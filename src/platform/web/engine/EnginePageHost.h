#pragma once

#include "platform/web/WebPageHost.h"

#include <QPointer>

class GuardedEnginePage;
class QWebChannel;
class QWebEngineView;

// A page of the web engine in a web engine view, with its kind's profile.
class EnginePageHost final : public WebPageHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnginePageHost)

public:
    EnginePageHost(Kind kind, QWidget *parent);
    ~EnginePageHost() override;

    QWidget *widget() const override;
    void load(const QUrl &url) override;
    void setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) override;
    QUrl url() const override;
    bool showsOpenedBundlePage() const override;
    void runJavaScript(const QString &script, ScriptResult result) override;
    void attachChannel(const QString &objectName, QObject *object, const QString &script) override;
    void detachChannel() override;

private:
    // Names the view and its keyboard widget after the page's title.
    void nameView();
    GuardedEnginePage *page() const;

    QPointer<QWebEngineView> m_view;
    // The bundle page last loaded by the host; empty after bytes were given instead.
    QUrl m_openedPage;
    QPointer<QWebChannel> m_channel;
};
