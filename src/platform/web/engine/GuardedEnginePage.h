#pragma once

#include "platform/web/WebPageHost.h"

#include <QWebEnginePage>

// A page of the engine that shows only what its kind allows: every navigation, of the window
// or of a frame, is put to the rules before it starts. A navigation the app's own code asked
// for (a load, bytes given to the view) is told apart from one the page or the user started.
class GuardedEnginePage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GuardedEnginePage)

public:
    GuardedEnginePage(WebPageHost::Kind kind, QObject *parent);

    // Loads that the app itself starts, through these only.
    void loadFromHost(const QUrl &url);
    void setContentFromHost(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    const WebPageHost::Kind m_kind;
    // Main-frame navigations the host has asked for that have not reached the check yet.
    int m_hostNavigations = 0;
};
