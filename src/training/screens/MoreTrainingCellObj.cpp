/*
 * Ties a TrainingModel to MoreTrainingCell, the cell class given to the base, so that a table can
 * choose the cell from the row object.
 */
#include "training/screens/MoreTrainingCellObj.h"

#include "training/screens/MoreTrainingCell.h"

MoreTrainingCellObj::MoreTrainingCellObj(const TrainingModel::Ptr &model)
    : KWCellObject(KWCellClass::of<MoreTrainingCell>())
    , m_model(model)
{
}

MoreTrainingCellObj::~MoreTrainingCellObj() = default;

std::shared_ptr<MoreTrainingCellObj> MoreTrainingCellObj::objectWithTraining(const TrainingModel::Ptr &model)
{
    return std::make_shared<MoreTrainingCellObj>(model);
}
