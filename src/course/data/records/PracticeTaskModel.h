#pragma once

#include "course/data/records/NewTaskModel.h"

// Exercise practice; each finished practice counts one run.
class PracticeTaskModel : public NewTaskModel
{
    Q_GADGET
    LUMORA_MODEL(PracticeTaskModel)

public:
    PracticeTaskModel();
    // No passed check: a passed practice task answers YES again.
    bool ifFinishAfterAdvance() override;
};
