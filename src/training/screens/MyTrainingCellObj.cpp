/*
 * Wraps a training model as a table row: the constructor names MyTrainingCell to the base class
 * and keeps the model for the screen.
 */
#include "training/screens/MyTrainingCellObj.h"

#include "training/screens/MyTrainingCell.h"

MyTrainingCellObj::MyTrainingCellObj(const TrainingModel::Ptr &model)
    : KWCellObject(KWCellClass::of<MyTrainingCell>())
    , m_model(model)
{
}

MyTrainingCellObj::~MyTrainingCellObj() = default;

std::shared_ptr<MyTrainingCellObj> MyTrainingCellObj::objectWithTraining(const TrainingModel::Ptr &model)
{
    return std::make_shared<MyTrainingCellObj>(model);
}
