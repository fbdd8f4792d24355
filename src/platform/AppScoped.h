#pragma once

#include <QCoreApplication>
#include <QPointer>

// The process's one instance of a QObject type, made on first use and owned by the
// application object, so it is destroyed with it rather than after it.
template<class T>
T *appScoped()
{
    static QPointer<T> instance;
    if (!instance)
        instance = new T(QCoreApplication::instance());
    return instance.data();
}

// Destroys the instance, if any; the next appScoped<T>() makes a fresh one.
template<class T>
void resetAppScoped()
{
    delete appScoped<T>();
}

// The process's one slot for a shared instance that is not a QObject (a manager held by a
// smart pointer). The slot is emptied while the application object is being destroyed, so
// the instance never outlives the event loop, the network layer and the observers its
// destructor may still use. A slot per holder type: name the manager in it.
template<class Holder>
Holder &appScopedSlot()
{
    static Holder holder;
    [[maybe_unused]] static const bool emptiedAtExit = [] {
        qAddPostRoutine([] { holder = Holder(); });
        return true;
    }();
    return holder;
}
