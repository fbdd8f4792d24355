#pragma once

#include "toolkit/tree/TZDataObject.h"

// A staff row of the student tree: named after the employee, its data the StaffLoginModel.
class StudentObj final : public TZDataObject
{
public:
    explicit StudentObj(const QString &name);
    ~StudentObj() override;
};
