#include "platform/StartupWarmUp.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

namespace {

// The window systems whose accessibility bridge speaks over the session bus; elsewhere (the
// tests' offscreen screens) nothing would use the connection.
bool hasAccessibilityBridge()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

StartupWarmUp::StartupWarmUp()
    : m_fonts([] { FcInit(); })
{
}

StartupWarmUp::~StartupWarmUp()
{
    if (m_fonts.joinable())
        m_fonts.join();
}

void StartupWarmUp::applicationMade()
{
    if (m_fonts.joinable())
        m_fonts.join();
    // The pool's threads end, and this one with them, before the application object goes.
    if (hasAccessibilityBridge())
        QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}
