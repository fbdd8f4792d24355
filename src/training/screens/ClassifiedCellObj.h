#pragma once

#include "platform/ui/table/KWCellObject.h"

// A fixed row that leads to the course categories.
class ClassifiedCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassifiedCellObj)

public:
    ClassifiedCellObj();
    ~ClassifiedCellObj() override;

    static std::shared_ptr<ClassifiedCellObj> cellObject();
};
