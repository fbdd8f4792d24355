/*
 * Registers the version record and maps its properties to the server's JSON keys.
 */
#include "core/update/CheckUpdateResInfo.h"

LUMORA_REGISTER_MODEL(CheckUpdateResInfo)

JSONKeyPathMap CheckUpdateResInfo::JSONKeyPathsByPropertyKey() const
{
    // The left names must match the Q_PROPERTY names; forceUpdate is filled from need_update, not
    // from has_new_version.
    return {{QStringLiteral("versionID"), QStringLiteral("id")},
            {QStringLiteral("versionString"), QStringLiteral("new_version")},
            {QStringLiteral("descriptionString"), QStringLiteral("description")},
            {QStringLiteral("url"), QStringLiteral("plist_url")},
            {QStringLiteral("hasNewVersion"), QStringLiteral("has_new_version")},
            {QStringLiteral("forceUpdate"), QStringLiteral("need_update")}};
}
