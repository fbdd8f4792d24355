#pragma once

#include <QString>

#include <any>

class QObject;

// Named values attached to an object for its lifetime, for extensions that need per-object
// state on types they do not own.
namespace SideStorage {

void setValue(QObject *object, const QString &key, std::any value);
// The stored value, or an empty value when none is stored (or the object is null).
std::any value(const QObject *object, const QString &key);
bool contains(const QObject *object, const QString &key);
void remove(QObject *object, const QString &key);

// The slot of a stored value, for reading it in place; null when none is stored.
std::any *slot(const QObject *object, const QString &key);

// The stored value when it is a T, else null.
template<class T>
T *find(const QObject *object, const QString &key)
{
    return std::any_cast<T>(slot(object, key));
}

} // namespace SideStorage
