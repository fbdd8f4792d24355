#include "platform/SessionBusAutolaunch.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A bus that is not there.
constexpr char kNoBusAddress[] = "disabled:";

// The library takes $XDG_RUNTIME_DIR/bus when it is a socket of this user's.
bool runtimeFolderHasBus(const QProcessEnvironment &environment)
{
    const QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (folder.isEmpty())
        return false;
    struct stat status{};
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("bus")));
    return ::stat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}

} // namespace

namespace SessionBusAutolaunch {

QStringList launcherFolders(const QProcessEnvironment &environment)
{
    // Without a search path, running a program by name looks in the system's default one.
    const QString path = environment.value(QStringLiteral("PATH"), QStringLiteral("/bin:/usr/bin"));
    return QStringList{QStringLiteral("/usr/bin")} + path.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool wouldForkInVain(const QProcessEnvironment &environment, const QStringList &programFolders)
{
    // An address set, even one that cannot be parsed, is what the library goes by.
    if (environment.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")) || runtimeFolderHasBus(environment))
        return false;
    for (const QString &folder : programFolders) {
        const QFileInfo launcher(QDir(folder).filePath(QStringLiteral("dbus-launch")));
        if (launcher.isFile() && launcher.isExecutable())
            return false;
    }
    return true;
}

void prepareProcess()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (wouldForkInVain(environment, launcherFolders(environment)))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBusAddress));
}

} // namespace SessionBusAutolaunch
