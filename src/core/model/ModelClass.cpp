#include "core/model/ModelClass.h"

#include <QHash>
#include <QReadWriteLock>

#include <deque>

namespace {

// Classes register during static initialisation, before main(); lookups may come from the
// thread that maps answers, hence the lock.
struct Table
{
    QReadWriteLock lock;
    std::deque<ModelClass> classes;
    QHash<QString, const ModelClass *> byName;
    QHash<const QMetaObject *, const ModelClass *> byMeta;
    QHash<int, const ModelClass *> byPointerType;
    QHash<int, const ModelClass *> byListType;
};

Table &table()
{
    static Table instance;
    return instance;
}

} // namespace

bool ModelClass::isAncestorOf(const QMetaObject *other) const
{
    return other && other->inherits(meta);
}

const ModelClass *ModelClass::add(ModelClass cls)
{
    Table &t = table();
    QWriteLocker lock(&t.lock);
    if (auto found = t.byMeta.value(cls.meta))
        return found;
    t.classes.push_back(std::move(cls));
    const ModelClass *stored = &t.classes.back();
    t.byName.insert(stored->name, stored);
    t.byMeta.insert(stored->meta, stored);
    t.byPointerType.insert(stored->pointerType.id(), stored);
    t.byListType.insert(stored->listType.id(), stored);
    return stored;
}

const ModelClass *ModelClass::named(const QString &className)
{
    Table &t = table();
    QReadLocker lock(&t.lock);
    return t.byName.value(className);
}

const ModelClass *ModelClass::forMetaObject(const QMetaObject *meta)
{
    Table &t = table();
    QReadLocker lock(&t.lock);
    return t.byMeta.value(meta);
}

const ModelClass *ModelClass::forPointerType(QMetaType type)
{
    Table &t = table();
    QReadLocker lock(&t.lock);
    return t.byPointerType.value(type.id());
}

const ModelClass *ModelClass::forListType(QMetaType type)
{
    Table &t = table();
    QReadLocker lock(&t.lock);
    return t.byListType.value(type.id());
}
