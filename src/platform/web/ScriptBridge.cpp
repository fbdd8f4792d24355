/*
 * Routes a page's message to a native handler: receive() looks the name up in the table
 * registerHandler() fills, or takes the default handler for an empty name, and passes along the
 * callback for the answer. One logging switch serves every bridge of the process.
 */
#include "platform/web/ScriptBridge.h"

#include <QDebug>

namespace {
bool g_logging = false;
}

ScriptBridge::ScriptBridge(Handler defaultHandler, QObject *parent)
    : QObject(parent)
    , m_defaultHandler(std::move(defaultHandler))
{
}

ScriptBridge::~ScriptBridge() = default;

void ScriptBridge::registerHandler(const QString &name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

void ScriptBridge::receive(const QString &name, const QVariant &data, const ResponseCallback &respond)
{
    if (name.isEmpty()) {
        log(QStringLiteral("page message without a handler name"));
        if (m_defaultHandler)
            m_defaultHandler(data, respond);
        return;
    }
    const auto found = m_handlers.constFind(name);
    // A registered name can still hold an empty function, and calling that would throw.
    if (found == m_handlers.constEnd() || !*found) {
        qWarning().noquote() << "script bridge: no native handler" << name;
        return;
    }
    log(QStringLiteral("page calls %1").arg(name));
    // A copy: the handler may register another under the same name while it runs.
    const Handler handler = *found;
    handler(data, respond);
}

void ScriptBridge::enableLogging(bool enabled)
{
    // Both must agree: true with the variable unset turns logging off.
    g_logging = enabled && qEnvironmentVariableIntValue("LUMORA_BRIDGE_LOG") == 1;
}

bool ScriptBridge::isLogging()
{
    return g_logging;
}

void ScriptBridge::log(const QString &what) const
{
    if (g_logging)
        qDebug().noquote() << "script bridge:" << what;
}
