/*
 * Ties a hot question to the cell class that displays it.
 */
#include "qa/screens/RecommendCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/RecommendCell.h"

RecommendCellObject::RecommendCellObject(const HotQAModel::Ptr &hotQA)
    : RecommendCellObject(KWCellClass::of<RecommendCell>(), hotQA)
{
}

// For derived rows, which pass their own cell class; the public constructor comes through here
// with RecommendCell.
RecommendCellObject::RecommendCellObject(const KWCellClass &cellClass, const HotQAModel::Ptr &hotQA)
    : KWCellObject(cellClass)
    , hotQA(hotQA)
{
}

RecommendCellObject::~RecommendCellObject() = default;

std::shared_ptr<RecommendCellObject> RecommendCellObject::objectWithHotQAModel(const HotQAModel::Ptr &hotQA)
{
    return std::make_shared<RecommendCellObject>(hotQA);
}
