#pragma once

#include <QString>

// A cell class's reuse identifier and layout name: the class's own name.
namespace TableViewCellIdentifier {

template<class Cell>
QString identifier()
{
    return QString::fromLatin1(Cell::staticMetaObject.className());
}

} // namespace TableViewCellIdentifier
