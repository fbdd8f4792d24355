/*
 * Supplies what the tests share: waiting on the event loop, temporary home and bundle folders
 * named through environment variables, capture of log messages, and one in-process back end. The
 * folder objects set their variable, reload what depends on it, and undo both when destroyed, so
 * nested ones must end in reverse order. The back end starts on first use and lives on between
 * tests, together with the users it serves.
 */
#include "common/TestSupport.h"

#include "DevServer.h"
#include "core/config/AppEnvironment.h"
#include "core/config/QZCustomConfig.h"
#include "core/net/QZHttpManager.h"
#include "platform/PropertyList.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QFile>
#include <QPointer>

#include <utility>

namespace {

// A message may come from any thread.
QRecursiveMutex capturingLock;
QtMessageHandler previousHandler = nullptr;
QList<CapturedWarnings *> capturing;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker locker(&capturingLock);
        for (CapturedWarnings *warnings : std::as_const(capturing))
            warnings->take(message);
    }
    // Passed on outside the lock, so captured messages still reach the usual log and a slow
    // handler does not hold up other captures.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

CapturedWarnings::CapturedWarnings(const QString &containing)
    : m_text(containing)
{
    const QMutexLocker locker(&capturingLock);
    // Only the first capture installs the handler. A second installation would save
    // collectWarnings as its own predecessor, and a message would then call it without end.
    if (capturing.isEmpty())
        previousHandler = qInstallMessageHandler(collectWarnings);
    capturing.append(this);
}

CapturedWarnings::~CapturedWarnings()
{
    const QMutexLocker locker(&capturingLock);
    capturing.removeAll(this);
    // The last capture to go restores the handler, in whatever order they are destroyed.
    if (capturing.isEmpty()) {
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
    }
}

QStringList CapturedWarnings::messages() const
{
    const QMutexLocker locker(&capturingLock);
    return m_messages;
}

// Called by collectWarnings with capturingLock held, which is what guards m_messages here.
void CapturedWarnings::take(const QString &message)
{
    if (message.contains(m_text))
        m_messages.append(message);
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tried before the deadline, so one that already holds succeeds even with a
    // time-out of 0. The deadline is looked at between rounds of events, so a slow handler can
    // overrun it.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

TempHome::TempHome()
    : m_previous(qgetenv("LUMORA_HOME"))
{
    qputenv("LUMORA_HOME", m_dir.path().toUtf8());
    SettingsStore::reload();
}

TempHome::~TempHome()
{
    // Runs before the members are destroyed, so the variable has left the folder by the time m_dir
    // deletes it.
    qputenv("LUMORA_HOME", m_previous);
    SettingsStore::reload();
}

QString TempHome::file(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

TempBundle::TempBundle(const QVariantMap &customStrings, const QString &shortVersion)
    : m_previous(qgetenv("LUMORA_BUNDLE"))
{
    // The default short version 2.4.0 gives the build version 2.4.0.1. The files must be in place
    // before the reload below.
    PropertyList::writeFile(QDir(m_dir.path()).filePath(QStringLiteral("Info.plist")),
                            QVariantMap{{QStringLiteral("CFBundleShortVersionString"), shortVersion},
                                        {QStringLiteral("CFBundleVersion"), shortVersion + QStringLiteral(".1")}});
    if (!customStrings.isEmpty())
        PropertyList::writeFile(QDir(m_dir.path()).filePath(QStringLiteral("CustomStrings.plist")), customStrings);
    qputenv("LUMORA_BUNDLE", m_dir.path().toUtf8());
    QZCustomConfig::reload();
}

TempBundle::~TempBundle()
{
    qputenv("LUMORA_BUNDLE", m_previous);
    QZCustomConfig::reload();
}

void TempBundle::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(QDir(m_dir.path()).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

int receivedWithTicket(const QString &service, const QString &path, const QString &ticket)
{
    const QByteArray wanted = ticket.toUtf8();
    int count = 0;
    for (const DevServer::Received &request : testServer().received()) {
        if (request.service != service || request.path != path)
            continue;
        for (const auto &[name, value] : request.headers)
            count += name.compare("ticket", Qt::CaseInsensitive) == 0 && value == wanted ? 1 : 0;
    }
    return count;
}

DevServer &testServer()
{
    // The application object owns the server. The pointer turns null when it is deleted, so a
    // later call would start another instead of using a dead one.
    static QPointer<DevServer> server;
    if (!server) {
        server = new DevServer(QCoreApplication::instance());
        if (!server->listenOnFreePorts())
            qFatal("the test back end could not listen");
        AppEnvironment::setEnvironment(AppEnvironment::Develop);
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, server->baseUrl(QStringLiteral("account")));
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Training, server->baseUrl(QStringLiteral("training")));
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::ColleagueCircle,
                                          server->baseUrl(QStringLiteral("circle")));
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Version, server->baseUrl(QStringLiteral("version")));
        resetServiceManagers();
    }
    return *server;
}

void resetServiceManagers()
{
    AppEnvironment::resetManagers();
    // Asks for the manager after the reset; the other way round, the shared one would be a manager
    // just forgotten.
    HttpManager::setShareHttp(AppEnvironment::httpMgrColleaguecircle());
}
