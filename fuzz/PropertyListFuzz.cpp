#include "platform/PropertyList.h"

#include <QByteArray>

// Arbitrary bytes as a property-list file (XML or binary): read, and write back what was read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto root = PropertyList::fromBytes(bytes))
        PropertyList::fromBytes(PropertyList::toXml(*root));
    return 0;
}
