/*
 * Looks texts up in property lists, each read on first request and then kept in one map that lives
 * as long as the process or until it is cleared.
 */
#include "platform/ui/StringTable.h"

#include "platform/AppPaths.h"
#include "platform/PropertyList.h"

#include <QHash>
#include <QVariantMap>

namespace {

QHash<QString, QVariantMap> &tables()
{
    static QHash<QString, QVariantMap> loaded;
    return loaded;
}

} // namespace

namespace StringTable {

QString localizedString(const QString &key, const QString &table)
{
    auto it = tables().find(table);
    if (it == tables().end()) {
        // A failed read is stored as an empty map too, so the file isn't tried again before
        // reload().
        const auto root = PropertyList::readFile(AppPaths::bundleFile(table + QStringLiteral(".plist")));
        it = tables().insert(table, root ? root->toMap() : QVariantMap());
    }
    const QVariant text = it->value(key);
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
        return text.toString();
    return key;
}

void reload()
{
    tables().clear();
}

} // namespace StringTable
