#pragma once

#include "qa/screens/RecommendCellObject.h"

// A ranked row of a hot list: `row` is its place from 0.
class RecommendTopCellObject : public RecommendCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommendTopCellObject)

public:
    RecommendTopCellObject(const HotQAModel::Ptr &hotQA, qint64 row);
    ~RecommendTopCellObject() override;

    qint64 row = 0;
};
