/*
 * Keeps one process-wide configuration, restored from its archive on first use and written back
 * when the user state observer calls. A guarded pointer holds it, so once the object is deleted
 * the next sharedConfig() loads it again.
 */
#include "core/config/AppConfig.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserStateObserver.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<AppConfig> &configSlot()
{
    static QPointer<AppConfig> config;
    return config;
}

} // namespace

AppConfig::AppConfig(QObject *parent)
    : QObject(parent)
{
}

QString AppConfig::filePath()
{
    return AppPaths::documentsFile(QStringLiteral("AppConfig.plist"));
}

AppConfig *AppConfig::sharedConfig()
{
    if (!configSlot()) {
        auto *config = new AppConfig(QCoreApplication::instance());
        if (const auto archive = ObjectArchiver::readFile(filePath())) {
            // A readable archive is not a first launch, whatever it holds.
            config->m_isEverLaunch = false;
            // Comes after the flag is cleared, so that a value stored in the archive can still
            // replace it.
            ObjectArchiver::unarchive(*archive, config);
        }
        configSlot() = config;
        UserStateObserver::shareObserver()->registObserver(config);
    }
    return configSlot();
}

void AppConfig::reset()
{
    // The QPointer turns null by itself when its object is destroyed, and deleting null does
    // nothing.
    delete configSlot().data();
}

void AppConfig::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    save();
}

bool AppConfig::save() const
{
    return ObjectArchiver::archiveToFile(filePath(), ObjectArchiver::archive(this));
}
