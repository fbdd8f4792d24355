#pragma once

#include "platform/ui/table/KWCellObject.h"

// A one-point separator row of a form or list.
class LineObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineObject)

public:
    LineObject();
    ~LineObject() override;

    static std::shared_ptr<LineObject> line();
};
