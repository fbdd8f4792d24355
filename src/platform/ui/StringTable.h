#pragma once

#include <QString>

// The application's texts by key, from the bundle's string tables: "<table>.plist", a
// dictionary of key to text. A key without a text stands for itself.
namespace StringTable {

QString localizedString(const QString &key, const QString &table = QStringLiteral("Localizable"));
// Forgets the tables read so far (tests change the bundle).
void reload();

} // namespace StringTable
