#pragma once

#include <QProcessEnvironment>
#include <QString>

// The system's network information on Linux comes from NetworkManager over the system bus.
// Where no system bus can be reached (a container, a build machine) asking for it cannot
// succeed, yet costs the program every network-information backend's libraries, GLib's among
// them: over a megabyte resident and a few milliseconds on the main thread after the first
// window.
namespace SystemBusPresence {

// The socket the D-Bus library connects to when no system bus address is set.
inline const QString standardSocket = QStringLiteral("/var/run/dbus/system_bus_socket");

// Whether a system bus may be reached: an address is set (whatever it names), or `socket`
// exists.
bool mayBeReached(const QProcessEnvironment &environment, const QString &socket = standardSocket);

} // namespace SystemBusPresence
