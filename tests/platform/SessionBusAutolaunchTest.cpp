/*
 * Checks when looking for a session bus would start a process to no use: no address is set, no bus
 * socket lies in the runtime folder and no launcher that can run is in the given folders. Cases
 * get fresh temporary folders and an environment of their own, so they do not affect one another.
 * The second test fixes which folders are searched for the launcher, and in what order.
 */
#include "platform/SessionBusAutolaunch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A folder to stand for the user's runtime folder or a program folder.
struct Folders
{
    QTemporaryDir runtime;
    QTemporaryDir programs;

    QProcessEnvironment environment() const
    {
        // Starts empty and does not copy the environment of the process, so a bus address is there
        // only if a case sets it.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        return environment;
    }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this function:
    // the calling test goes on.
    static void putFile(const QString &path, QFile::Permissions permissions)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(permissions);
    }

    // A socket file, as a running bus leaves in the runtime folder.
    int listenOnBus() const
    {
        // Binding is enough to create the socket file. The caller closes the descriptor; the file
        // goes with the temporary folder.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        // Zeroed, so that the path copied in below ends in a NUL. The path has to be shorter than
        // sun_path.
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(QDir(runtime.path()).filePath(QStringLiteral("bus")));
        std::copy(path.begin(), path.end(), address.sun_path);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        return fd;
    }
};

constexpr QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

TEST(SessionBusAutolaunch, ForksInVainOnlyWhereNoBusCanBeFoundAndNoLauncherRuns)
{
    struct Case
    {
        const char *name;
        const char *address; // null: not set
        bool busSocket;
        bool plainFileNamedBus;
        const char *launcher; // a file of that name in the program folder
        QFile::Permissions launcherPermissions;
        bool forksInVain;
    };
    const Case cases[] = {
        {"nothing to find a bus by", nullptr, false, false, nullptr, {}, true},
        {"an address set", "unix:path=/run/user/1/bus", false, false, nullptr, {}, false},
        {"an address set empty stands too", "", false, false, nullptr, {}, false},
        {"the runtime folder's bus socket", nullptr, true, false, nullptr, {}, false},
        {"a plain file named bus is no bus", nullptr, false, true, nullptr, {}, true},
        {"dbus-launch installed", nullptr, false, false, "dbus-launch", kExecutable, false},
        {"a dbus-launch that cannot run", nullptr, false, false, "dbus-launch", QFile::ReadOwner, true},
        {"another program", nullptr, false, false, "dbus-daemon", kExecutable, true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        Folders folders;
        QProcessEnvironment environment = folders.environment();
        // Tests the pointer, not the text: "" still sets the variable, to an empty value, and that
        // counts as an address.
        if (test.address)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(test.address));
        const int socket = test.busSocket ? folders.listenOnBus() : -1;
        if (test.plainFileNamedBus)
            Folders::putFile(QDir(folders.runtime.path()).filePath(QStringLiteral("bus")), kExecutable);
        if (test.launcher)
            Folders::putFile(QDir(folders.programs.path()).filePath(QString::fromLatin1(test.launcher)),
                             test.launcherPermissions);
        EXPECT_EQ(SessionBusAutolaunch::wouldForkInVain(environment, {folders.programs.path()}), test.forksInVain);
        if (socket >= 0)
            ::close(socket);
    }
}

TEST(SessionBusAutolaunch, LooksForTheLauncherInTheLibrarysFolderThenTheSearchPath)
{
    QProcessEnvironment environment;
    // Without a PATH, the library's folder /usr/bin is followed by the fallback /bin and /usr/bin;
    // the repeat is kept.
    EXPECT_EQ(SessionBusAutolaunch::launcherFolders(environment),
              (QStringList{"/usr/bin", "/bin", "/usr/bin"}));
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/opt/x/bin::/usr/local/bin"));
    // The empty entry between the two colons is dropped, so three entries give two folders.
    EXPECT_EQ(SessionBusAutolaunch::launcherFolders(environment), (QStringList{"/usr/bin", "/opt/x/bin", "/usr/local/bin"}));
}
