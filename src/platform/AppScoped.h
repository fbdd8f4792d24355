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
