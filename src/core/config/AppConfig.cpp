#include "core/config/AppConfig.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserStateObserver.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<AppConfig> &shared()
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
    if (!shared()) {
        auto *config = new AppConfig(QCoreApplication::instance());
        if (const auto archive = ObjectArchiver::readFile(filePath())) {
            // A readable archive is not a first launch, whatever it holds.
            config->m_isEverLaunch = false;
            ObjectArchiver::unarchive(*archive, config);
        }
        shared() = config;
        UserStateObserver::shareObserver()->registObserver(config);
    }
    return shared();
}

void AppConfig::reset()
{
    delete shared().data();
}

void AppConfig::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    save();
}

bool AppConfig::save() const
{
    return ObjectArchiver::archiveToFile(filePath(), ObjectArchiver::archive(this));
}
