/*
 * Builds a tree node from a name alone, passing the base no second value.
 */
#include "report/screens/StudentObj.h"

StudentObj::StudentObj(const QString &name)
    : TZDataObject(name, std::nullopt)
{
}

StudentObj::~StudentObj() = default;
