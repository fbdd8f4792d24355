/*
 * Gives a page its kind's profile and decides on each navigation the engine reports. The two host
 * entry points raise a counter before they call the engine, because the check reads it to tell a
 * host load from others.
 */
#include "platform/web/engine/GuardedEnginePage.h"

#include "platform/web/WebAccessRules.h"
#include "platform/web/WebEngineSetup.h"

#include <QDebug>

GuardedEnginePage::GuardedEnginePage(WebPageHost::Kind kind, QObject *parent)
    : QWebEnginePage(WebEngineSetup::profile(kind), parent)
    , m_kind(kind)
{
}

void GuardedEnginePage::loadFromHost(const QUrl &url)
{
    ++m_hostNavigations;
    load(url);
}

void GuardedEnginePage::setContentFromHost(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl)
{
    ++m_hostNavigations;
    setContent(data, mimeType, baseUrl);
}

bool GuardedEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The engine reports what the app asked for as typed in; a page or a user never can.
    bool startedByHost = false;
    if (isMainFrame && type == NavigationTypeTyped && m_hostNavigations > 0) {
        --m_hostNavigations;
        startedByHost = true;
    }
    // The count is spent before the rules answer, so a host load that they refuse leaves nothing
    // for a later navigation.
    if (WebAccessRules::allowsNavigation(m_kind, url, startedByHost))
        return true;
    qWarning().noquote() << "web page: refused to leave for" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    return false;
}
