#pragma once

#include <QList>
#include <QVariant>
#include <QVariantMap>

// Safe forms of three collection operations whose misuse would otherwise end the process:
// comparing a number with nothing, removing past the end, storing nothing.
namespace CollectionGuards {

// -1, 0 or 1 like a number comparison; comparing with nothing answers 1 (descending).
int compareNumber(const QVariant &number, const QVariant &other);

// An index at or past the end is ignored.
template<class T>
void removeObjectAtIndex(QList<T> &list, qsizetype index)
{
    if (index >= 0 && index < list.size())
        list.removeAt(index);
}

// Storing nothing keeps the key's old value.
void setObject(QVariantMap &dictionary, const QString &key, const QVariant &value);

} // namespace CollectionGuards

// Start-up switches the guards on; the guarded operations are always safe here, so this
// only records that it happened.
class DebugTools final
{
public:
    DebugTools() = delete;
    static void enableRuntimeProtecting();
    static bool isRuntimeProtecting();
};
