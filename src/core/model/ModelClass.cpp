/*
 * Keeps the process-wide table of model classes and answers lookups by name, meta-object, pointer
 * type or list type. Enlisting only queues a describe function and raises a flag; the next lookup
 * files the queue under the write lock, then searches under a read lock.
 */
#include "core/model/ModelClass.h"

#include <QHash>
#include <QReadWriteLock>

#include <atomic>
#include <deque>
#include <utility>
#include <vector>

namespace {

// Classes register during static initialisation, before main(), and when a module is loaded
// later; lookups may come from the thread that maps answers, hence the lock.
struct Table
{
    QReadWriteLock lock;
    std::vector<ModelClass (*)()> enlisted;
    std::atomic<bool> hasEnlisted{false};
    // The hashes and the callers hold pointers to these elements; a deque leaves them in place
    // when it grows at the end, which a vector would not.
    std::deque<ModelClass> classes;
    QHash<QString, const ModelClass *> byName;
    QHash<const QMetaObject *, const ModelClass *> byMeta;
    QHash<int, const ModelClass *> byPointerType;
    QHash<int, const ModelClass *> byListType;
};

Table &table()
{
    // Built on first use, so classes can enlist during static initialisation whatever order the
    // source files are initialised in.
    static Table instance;
    return instance;
}

// The table with every class enlisted so far described and filed.
Table &filedTable()
{
    Table &t = table();
    if (!t.hasEnlisted.load(std::memory_order_acquire))
        return t;
    QWriteLocker lock(&t.lock);
    // Taking the queue under the lock means a second thread that also saw the flag finds it empty.
    // `describe` runs with the write lock held, so it must not look up classes itself.
    for (const auto describe : std::exchange(t.enlisted, {})) {
        ModelClass cls = describe();
        // A class enlisted twice keeps its first entry, so pointers already handed out stay
        // current.
        if (t.byMeta.contains(cls.meta))
            continue;
        t.classes.push_back(std::move(cls));
        const ModelClass *stored = &t.classes.back();
        t.byName.insert(stored->name, stored);
        t.byMeta.insert(stored->meta, stored);
        t.byPointerType.insert(stored->pointerType.id(), stored);
        t.byListType.insert(stored->listType.id(), stored);
    }
    // Cleared only after filing and still under the lock, so a thread that reads false finds the
    // hashes filled.
    t.hasEnlisted.store(false, std::memory_order_release);
    return t;
}

} // namespace

bool ModelClass::isAncestorOf(const QMetaObject *other) const
{
    return other && other->inherits(meta);
}

void ModelClass::enlist(Describe describe)
{
    Table &t = table();
    QWriteLocker lock(&t.lock);
    t.enlisted.push_back(describe);
    t.hasEnlisted.store(true, std::memory_order_release);
}

const ModelClass *ModelClass::named(const QString &className)
{
    Table &t = filedTable();
    QReadLocker lock(&t.lock);
    return t.byName.value(className);
}

const ModelClass *ModelClass::forMetaObject(const QMetaObject *meta)
{
    Table &t = filedTable();
    QReadLocker lock(&t.lock);
    return t.byMeta.value(meta);
}

const ModelClass *ModelClass::forPointerType(QMetaType type)
{
    Table &t = filedTable();
    QReadLocker lock(&t.lock);
    return t.byPointerType.value(type.id());
}

const ModelClass *ModelClass::forListType(QMetaType type)
{
    Table &t = filedTable();
    QReadLocker lock(&t.lock);
    return t.byListType.value(type.id());
}
