#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "training/data/TrainingModel.h"

// One of the user's own classes, as a row of the class list with the tips header.
class MyTrainingCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyTrainingCellObj)

public:
    explicit MyTrainingCellObj(const TrainingModel::Ptr &model);
    ~MyTrainingCellObj() override;

    static std::shared_ptr<MyTrainingCellObj> objectWithTraining(const TrainingModel::Ptr &model);

    TrainingModel::Ptr model() const { return m_model; }

private:
    TrainingModel::Ptr m_model;
};
