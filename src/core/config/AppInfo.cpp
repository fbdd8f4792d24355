/*
 * Looks one key up in Info.plist per call, with no copy kept here between calls.
 */
#include "core/config/AppInfo.h"

#include "platform/AppPaths.h"
#include "platform/PropertyList.h"

namespace {

QString infoValue(const QString &key)
{
    const auto root = PropertyList::readFile(AppPaths::bundleFile(QStringLiteral("Info.plist")));
    // The root of a property list can also be an array or a single value; that counts as no file,
    // giving a null QString.
    if (!root || root->metaType().id() != QMetaType::QVariantMap)
        return {};
    return root->toMap().value(key).toString();
}

} // namespace

namespace AppInfo {

QString shortVersion()
{
    return infoValue(QStringLiteral("CFBundleShortVersionString"));
}

QString bundleVersion()
{
    return infoValue(QStringLiteral("CFBundleVersion"));
}

QString displayName()
{
    return infoValue(QStringLiteral("CFBundleDisplayName"));
}

} // namespace AppInfo
