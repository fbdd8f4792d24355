/*
 * Holds one QSettings object for the process, opened at first use. Each public function locks the
 * mutex and then goes through the file-local helpers, which do not lock. reload() discards the
 * object, so the next call asks AppPaths for the path again.
 */
#include "platform/SettingsStore.h"

#include "platform/AppPaths.h"

#include <QFile>
#include <QMutex>
#include <QSettings>

#include <memory>

namespace {

QMutex &storeMutex()
{
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<QSettings> &storeSlot()
{
    static std::unique_ptr<QSettings> store;
    return store;
}

// Call with storeMutex() held: the null check and the creation below must not run on two threads
// at once.
QSettings &store()
{
    auto &slot = storeSlot();
    if (!slot) {
        const QString path = AppPaths::documentsFile(QStringLiteral("settings.ini"));
        // Rewrites keep the mode of the file they replace, so an owner-only file made first
        // stays owner-only.
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        slot = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    return *slot;
}

} // namespace

namespace SettingsStore {

QVariant value(const QString &key, const QVariant &fallback)
{
    QMutexLocker lock(&storeMutex());
    return store().value(key, fallback);
}

void setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&storeMutex());
    store().setValue(key, value);
}

void remove(const QString &key)
{
    QMutexLocker lock(&storeMutex());
    store().remove(key);
}

bool contains(const QString &key)
{
    QMutexLocker lock(&storeMutex());
    return store().contains(key);
}

void sync()
{
    QMutexLocker lock(&storeMutex());
    store().sync();
}

void reload()
{
    QMutexLocker lock(&storeMutex());
    // Looks at the slot directly, since store() would open a file just to close it.
    if (storeSlot())
        storeSlot()->sync();
    storeSlot().reset();
}

} // namespace SettingsStore
