#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "training/data/TrainingModel.h"

// A class open for sign-up, as a row of the open-class list.
class MoreTrainingCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoreTrainingCellObj)

public:
    explicit MoreTrainingCellObj(const TrainingModel::Ptr &model);
    ~MoreTrainingCellObj() override;

    static std::shared_ptr<MoreTrainingCellObj> objectWithTraining(const TrainingModel::Ptr &model);

    TrainingModel::Ptr model() const { return m_model; }

private:
    TrainingModel::Ptr m_model;
};
