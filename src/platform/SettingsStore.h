#pragma once

#include <QString>
#include <QVariant>

// The user settings store: small named values that survive a restart, in one file in the
// documents folder.
namespace SettingsStore {

QVariant value(const QString &key, const QVariant &fallback = {});
void setValue(const QString &key, const QVariant &value);
void remove(const QString &key);
bool contains(const QString &key);
// Writes pending changes to disk.
void sync();
// Forgets the open store so the next call reads the file again (tests point LUMORA_HOME
// at a new folder and call this).
void reload();

} // namespace SettingsStore
