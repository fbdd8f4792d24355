#pragma once

#include "course/data/records/NewTaskModel.h"

// Learning the coursewares: a run is complete once `chapter_count` coursewares are read.
class LearningTaskModel : public NewTaskModel
{
    Q_GADGET
    LUMORA_MODEL(LearningTaskModel)
    Q_PROPERTY(qint64 chapter_count MEMBER chapter_count)
    Q_PROPERTY(qint64 chapter_read_count MEMBER chapter_read_count)

public:
    qint64 chapter_count = 0;
    qint64 chapter_read_count = 0;

    LearningTaskModel();
    bool ifFinishAfterAdvance() override;
};
