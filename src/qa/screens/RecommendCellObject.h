#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/HotQAModel.h"

// A hot question with its answer as a row of the hot lists.
class RecommendCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommendCellObject)

public:
    explicit RecommendCellObject(const HotQAModel::Ptr &hotQA);
    ~RecommendCellObject() override;
    static std::shared_ptr<RecommendCellObject> objectWithHotQAModel(const HotQAModel::Ptr &hotQA);

    HotQAModel::Ptr hotQA;

protected:
    RecommendCellObject(const KWCellClass &cellClass, const HotQAModel::Ptr &hotQA);
};
