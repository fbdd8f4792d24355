/*
 * Makes the rows of an evaluation form, where the factory chosen decides which cell class draws
 * the item. Both factories build the same row type, so code reading dimension() need not know
 * which form it serves.
 */
#include "coursescreens/screens/EvaluateTemplateStarCellObj.h"

#include "coursescreens/screens/EvaluateTemplateStarCell.h"
#include "coursescreens/screens/TrainingEvaluateTemplateStarCell.h"

// The item is passed to the base as a variant and also kept typed, so a cell can read it either
// way.
EvaluateTemplateStarCellObj::EvaluateTemplateStarCellObj(const KWCellClass &cellClass, const DimensionItemModel::Ptr &dimension)
    : KWCellObject(cellClass, QVariant::fromValue(dimension))
    , m_dimension(dimension)
{
}

EvaluateTemplateStarCellObj::~EvaluateTemplateStarCellObj() = default;

std::shared_ptr<EvaluateTemplateStarCellObj> EvaluateTemplateStarCellObj::objectWithDimension(const DimensionItemModel::Ptr &dimension)
{
    return std::make_shared<EvaluateTemplateStarCellObj>(KWCellClass::of<EvaluateTemplateStarCell>(), dimension);
}

std::shared_ptr<EvaluateTemplateStarCellObj>
EvaluateTemplateStarCellObj::objectWithTrainingDimension(const DimensionItemModel::Ptr &dimension)
{
    return std::make_shared<EvaluateTemplateStarCellObj>(KWCellClass::of<TrainingEvaluateTemplateStarCell>(), dimension);
}
