#include "core/crash/CollectionGuards.h"

#include <atomic>

namespace {
std::atomic<bool> g_protecting{false};
}

namespace CollectionGuards {

int compareNumber(const QVariant &number, const QVariant &other)
{
    if (!other.isValid() || other.isNull())
        return 1;
    // Equal values give 0, and so do values that have no order between them.
    const int order = QVariant::compare(number, other) == QPartialOrdering::Less      ? -1
                      : QVariant::compare(number, other) == QPartialOrdering::Greater ? 1
                                                                                      : 0;
    return order;
}

void setObject(QVariantMap &dictionary, const QString &key, const QVariant &value)
{
    // Only an invalid QVariant counts as nothing; a valid one holding a null QString is stored.
    if (!value.isValid())
        return;
    dictionary.insert(key, value);
}

} // namespace CollectionGuards

void DebugTools::enableRuntimeProtecting()
{
    g_protecting = true;
}

bool DebugTools::isRuntimeProtecting()
{
    return g_protecting;
}
