#pragma once

#include "training/data/TrainingModel.h"

// The my-classes answer. `type` 1: the rows are the user's own classes; 2: the user has none
// and the rows are classes open for sign-up instead.
class TrainingListModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingListModel)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QList<TrainingModel::Ptr> training_list MEMBER training_list)

public:
    qint64 type = 0;
    QList<TrainingModel::Ptr> training_list;
};
