/*
 * Answers settings from one dictionary that is loaded on first use and then kept for the whole
 * process. The getters go through dictionary(), which fills the cache under a mutex, and look
 * their key up in the map it returns. Environment() and isSaas() derive a code and a flag from
 * those texts, and reload() empties the cache so that the next getter reads the file.
 */
#include "core/config/QZCustomConfig.h"

#include "platform/AppPaths.h"
#include "platform/PropertyList.h"
#include "toolkit/foundation/DictionaryPath.h"
#include "toolkit/foundation/StringContent.h"

#include <QMutex>

#include <optional>

namespace {

std::optional<QVariantMap> &loaded()
{
    static std::optional<QVariantMap> dictionary;
    return dictionary;
}

QMutex &loadMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

const QVariantMap &QZCustomConfig::dictionary()
{
    QMutexLocker lock(&loadMutex());
    // An empty optional means "not read yet", which is different from a map without entries.
    if (!loaded()) {
        const auto root = PropertyList::readFile(AppPaths::bundleFile(QStringLiteral("CustomStrings.plist")));
        // A failed read or a root that is no dictionary is cached as an empty map, so the file is
        // not tried again until reload().
        loaded() = root && root->metaType().id() == QMetaType::QVariantMap ? root->toMap() : QVariantMap();
    }
    // The reference points into the cache and outlives the lock, so it is good only until the next
    // reload().
    return *loaded();
}

void QZCustomConfig::reload()
{
    QMutexLocker lock(&loadMutex());
    loaded().reset();
}

QString QZCustomConfig::TenantCode()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("TenantCode"));
}

QString QZCustomConfig::WelcomeWords()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("WelcomeWords"));
}

QString QZCustomConfig::ShareWords()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("ShareWords"));
}

QString QZCustomConfig::ProductBrief()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("ProductBrief"));
}

QString QZCustomConfig::FAQUrl()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("FAQUrl"));
}

QString QZCustomConfig::OperationManualUrl()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("OperationManualUrl"));
}

QString QZCustomConfig::PravixAppKey()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("PravixAppKey"));
}

QString QZCustomConfig::PravixAnalyticsChannelId()
{
    return DictionaryPath::stringAtPath(dictionary(), QStringLiteral("PravixAnalyticsChannelId"));
}

int QZCustomConfig::Environment()
{
    // Lower case first, so "PRO" finds "pro" and gives 2.
    const QString name = DictionaryPath::stringAtPath(dictionary(), QStringLiteral("Environment")).toLower();
    if (name.isNull() || StringContent::isEmpty(name))
        return 3;
    static const QVariantMap codes{{QStringLiteral("dev"), 0},
                                   {QStringLiteral("test"), 1},
                                   {QStringLiteral("pro"), 2},
                                   {QStringLiteral("userpro"), 3}};
    return codes.value(name, 3).toInt();
}

bool QZCustomConfig::isSaas()
{
    const QString tenant = TenantCode();
    return tenant.isNull() || StringContent::isEmpty(tenant);
}
