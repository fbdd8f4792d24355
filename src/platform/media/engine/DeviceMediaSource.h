#pragma once

#include <QUrl>

class QIODevice;

// Lets the system's media framework read a device as it reads a file by path: the device is
// handed out under an address of a scheme of this process's own, holding an unguessable token,
// which the framework opens with a source element registered here. That element reads the
// device at whatever offset the demuxer asks, on the framework's streaming thread, so the
// demuxer pulls and seeks as in a file. Nothing listens anywhere; the bytes never leave the
// process.
class DeviceMediaSource final
{
public:
    DeviceMediaSource() = delete;

    // Serves `device` (open for reading, random access, without a parent) at a new address
    // whose path ends in `fileName`, and takes the device over. An empty address when the
    // framework cannot take it; the device then stays the caller's.
    static QUrl serve(QIODevice *device, const QString &fileName);
    // Stops serving `address`: reads under way finish, later ones fail, and the device is
    // closed and deleted before this returns.
    static void withdraw(const QUrl &address);
    // How many devices are being served.
    static int servedCount();
};
