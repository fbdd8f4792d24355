#pragma once

#include "platform/web/WebPageHost.h"

#include <QWebEngineUrlRequestInterceptor>

// Puts every request of a profile's pages to the rules of the profile's kind, and blocks what
// they refuse: what a document's own markup or script asks for, not only where it navigates.
class PageRequestFilter final : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageRequestFilter)

public:
    PageRequestFilter(WebPageHost::Kind kind, QObject *parent);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    const WebPageHost::Kind m_kind;
};
