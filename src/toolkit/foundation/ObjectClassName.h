#pragma once

#include <QMetaObject>
#include <QString>

// The class name of an object or a class, from Qt's meta-objects (QObject and Q_GADGET
// classes). The screens' loadFromSB factories name what they build with it.
namespace ObjectClassName {

// The class name the meta-object describes; empty for none.
inline QString className(const QMetaObject *meta)
{
    return meta ? QString::fromLatin1(meta->className()) : QString();
}

// The name of the class T.
template<class T>
QString className()
{
    return className(&T::staticMetaObject);
}

// The name of the object's own class: its dynamic class when it answers metaObject()
// (QObjects, and gadgets such as the models that declare it), else its static one.
template<class T>
    requires requires { T::staticMetaObject; }
QString className(const T &object)
{
    if constexpr (requires { object.metaObject(); })
        return className(object.metaObject());
    else
        return className(&T::staticMetaObject);
}

// As above; empty for no object.
template<class T>
    requires requires { T::staticMetaObject; }
QString className(T *object)
{
    return object ? className(*object) : QString();
}

} // namespace ObjectClassName
