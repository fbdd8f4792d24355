/*
 * Keeps values by key for any QObject in a hash held by a hidden child object, which a dynamic
 * property on the owner points to. The first non-empty value set creates that child; lookups never
 * do, and simply find nothing. Reading, testing and copying all go through one lookup that hands
 * out the stored value in place.
 */
#include "platform/ui/SideStorage.h"

#include <QHash>
#include <QObject>
#include <QVariant>

namespace {

// Lives as a child of the object it serves, so the values go with the object.
class SideValues final : public QObject
{
public:
    explicit SideValues(QObject *owner)
        : QObject(owner)
    {
    }
    QHash<QString, std::any> values;
};

constexpr char propertyName[] = "_lumora_side_values";

SideValues *existing(const QObject *object)
{
    if (!object)
        return nullptr;
    // An unset property yields a null pointer, which the cast passes on. SideValues has no
    // Q_OBJECT, so qobject_cast would not do here.
    return dynamic_cast<SideValues *>(object->property(propertyName).value<QObject *>());
}

SideValues *ensure(QObject *object)
{
    SideValues *values = existing(object);
    if (!values) {
        values = new SideValues(object);
        object->setProperty(propertyName, QVariant::fromValue<QObject *>(values));
    }
    return values;
}

} // namespace

namespace SideStorage {

void setValue(QObject *object, const QString &key, std::any value)
{
    if (!object)
        return;
    if (!value.has_value()) {
        remove(object, key);
        return;
    }
    ensure(object)->values.insert(key, std::move(value));
}

std::any value(const QObject *object, const QString &key)
{
    const std::any *stored = slot(object, key);
    return stored ? *stored : std::any();
}

bool contains(const QObject *object, const QString &key)
{
    return slot(object, key) != nullptr;
}

void remove(QObject *object, const QString &key)
{
    if (SideValues *values = existing(object))
        values->values.remove(key);
}

std::any *slot(const QObject *object, const QString &key)
{
    SideValues *values = existing(object);
    if (!values)
        return nullptr;
    auto it = values->values.find(key);
    // Points into the hash, so it holds only until the object's values next change.
    return it == values->values.end() ? nullptr : &it.value();
}

} // namespace SideStorage
