/*
 * Stores a department's open flag and reports each set, even an unchanged one.
 */
#include "toolkit/tree/DepartmentObj.h"

DepartmentObj::~DepartmentObj() = default;

void DepartmentObj::setExpended(bool expended)
{
    m_expended = expended;
    if (DepartmentObjDelegate *listener = delegate())
        listener->didChangeExpendInDepartmentObj(this);
}
