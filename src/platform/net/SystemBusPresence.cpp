/*
 * Judges by the given environment and one file check alone, without opening a connection to the
 * bus.
 */
#include "platform/net/SystemBusPresence.h"

#include <QFileInfo>

namespace SystemBusPresence {

bool mayBeReached(const QProcessEnvironment &environment, const QString &socket)
{
    return !environment.value(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")).isEmpty() || QFileInfo::exists(socket);
}

} // namespace SystemBusPresence
