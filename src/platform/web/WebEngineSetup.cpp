#include "platform/web/WebEngineSetup.h"

#include <QLoggingCategory>

#include <unistd.h>

namespace {

bool runsOffscreen()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"));
}

} // namespace

namespace WebEngineSetup {

void prepareProcess()
{
    if (::geteuid() == 0 || runsOffscreen()) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        for (const QByteArray &flag : {QByteArray("--no-sandbox"), QByteArray("--disable-gpu")}) {
            if (!flags.split(' ').contains(flag))
                flags += (flags.isEmpty() ? "" : " ") + flag;
        }
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    // Unless asked, the engine keeps its pages' contents from screen readers on this system: an
    // in-video practice would be one unnamed object, its buttons out of reach. The engine builds
    // a page's tree only once a tool asks for it.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    // The engine lists its start parameters on every start; they say nothing to a user.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));
}

} // namespace WebEngineSetup
