/*
 * Creates the tree node by passing its name to the base.
 */
#include "blog/screens/PersonnelObj.h"

PersonnelObj::PersonnelObj(const QString &name)
    : TZDataObject(name, std::nullopt)
{
}

PersonnelObj::~PersonnelObj() = default;
