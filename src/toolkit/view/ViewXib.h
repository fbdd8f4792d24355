#pragma once

#include "platform/ui/Xib.h"

#include <QString>

class View;

// Views made from layout files and found by their layout id.
namespace ViewXib {

// The id a layout gives a view (its attribute "QZ_Id"); null when it has none.
QString id(const View *view);
// A null id is the caller's error and raises std::invalid_argument.
void setId(View *view, const QString &id);
// Among the direct subviews the last whose id equals the text ignoring case; else the first
// found searching each subview the same way, depth first.
View *findViewById(const View *view, const QString &id);

// The first view of the named layout file; an unknown name raises std::invalid_argument.
View *viewFromXib(const QString &name);
// The same from the layout file named after the class.
template<class T>
T *viewFromDefaultXib()
{
    return qobject_cast<T *>(viewFromXib(QString::fromLatin1(T::staticMetaObject.className())));
}

} // namespace ViewXib
