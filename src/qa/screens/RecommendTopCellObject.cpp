/*
 * Ties a hot question and its place in the list to RecommendTopCell, the class passed to the base.
 */
#include "qa/screens/RecommendTopCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/RecommendTopCell.h"

RecommendTopCellObject::RecommendTopCellObject(const HotQAModel::Ptr &hotQA, qint64 row)
    : RecommendCellObject(KWCellClass::of<RecommendTopCell>(), hotQA)
    , row(row)
{
}

RecommendTopCellObject::~RecommendTopCellObject() = default;
