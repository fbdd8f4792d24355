#pragma once

#include <QObject>
#include <QPointer>

#include <type_traits>

// A pointer to something the holder does not own, such as a data source or a delegate. When
// the object behind it is a QObject, its life is watched and the reference answers null once
// it is destroyed, so the holder never calls into a dead object. Anything else is trusted to
// outlive the holder.
template<class T>
class GuardedRef
{
public:
    GuardedRef() = default;
    explicit GuardedRef(T *pointer) { reset(pointer); }

    void reset(T *pointer = nullptr)
    {
        QObject *object = asQObject(pointer);
        m_pointer = pointer;
        m_guard = object;
        m_guarded = object != nullptr;
    }

    // Null once a watched object is gone.
    T *get() const { return expired() ? nullptr : m_pointer; }
    // Whether a watched object is gone; never so for null or for an object not watched.
    bool expired() const { return m_guarded && !m_guard; }
    // As set, even when gone: for comparing, never for calling.
    T *pointer() const { return m_pointer; }

private:
    static QObject *asQObject(T *pointer)
    {
        if constexpr (std::is_base_of_v<QObject, T>)
            return pointer;
        else
            return dynamic_cast<QObject *>(pointer);
    }

    T *m_pointer = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};
