#pragma once

#include "course/data/records/DimensionItemModel.h"
#include "platform/ui/table/KWCellObject.h"

// One rated item of an evaluation form. The course form shows it in an
// EvaluateTemplateStarCell; the training form in its own star cell, which reads the item
// from the row's user info.
class EvaluateTemplateStarCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EvaluateTemplateStarCellObj)

public:
    EvaluateTemplateStarCellObj(const KWCellClass &cellClass, const DimensionItemModel::Ptr &dimension);
    ~EvaluateTemplateStarCellObj() override;

    static std::shared_ptr<EvaluateTemplateStarCellObj> objectWithDimension(const DimensionItemModel::Ptr &dimension);
    static std::shared_ptr<EvaluateTemplateStarCellObj> objectWithTrainingDimension(const DimensionItemModel::Ptr &dimension);

    DimensionItemModel::Ptr dimension() const { return m_dimension; }

private:
    DimensionItemModel::Ptr m_dimension;
};
