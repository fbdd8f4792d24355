#pragma once

#include "platform/ui/table/KWCellObject.h"

// The learning arrangement's row when the server has no task for the user.
class LearningNoDataCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningNoDataCellObj)

public:
    LearningNoDataCellObj();
    ~LearningNoDataCellObj() override;

    static std::shared_ptr<LearningNoDataCellObj> cellObj();
};
