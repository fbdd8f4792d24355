/*
 * Checks that the system bus counts as reachable when a non-empty address is set or when something
 * exists at the given socket path.
 */
#include "platform/net/SystemBusPresence.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SystemBusPresence, ABusMayBeReachedThroughAnAddressOrTheStandardSocket)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString socket = QDir(folder.path()).filePath(QStringLiteral("system_bus_socket"));

    struct Case
    {
        const char *what;
        const char *address; // null: not set
        bool socketThere;
        bool reached;
    };
    const Case cases[] = {
        {"nothing to go by", nullptr, false, false},
        {"an address set empty counts as none", "", false, false},
        {"an address, even without the socket", "unix:path=/nowhere", false, true},
        {"the standard socket", nullptr, true, true},
        {"both", "unix:path=/nowhere", true, true},
    };
    for (const Case &c : cases) {
        // The cases share one folder, so the file of the case before has to go first.
        QFile::remove(socket);
        if (c.socketThere) {
            // An ordinary file serves as the socket: the answer goes by its being there, not by
            // its kind.
            QFile file(socket);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
        // Null leaves the variable unset, while "" sets it empty; both count as no address.
        if (c.address)
            environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromLatin1(c.address));
        EXPECT_EQ(SystemBusPresence::mayBeReached(environment, socket), c.reached) << c.what;
    }
}
