#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/HotQAModel.h"

// An answer found by a keyword search, with its question and the keyword it was found by.
class AnswerCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerCellObject)

public:
    AnswerCellObject(const HotQAModel::Ptr &qa, const QString &keyword);
    ~AnswerCellObject() override;
    static std::shared_ptr<AnswerCellObject> objectWithQAModel(const HotQAModel::Ptr &qa, const QString &keyword);

    HotQAModel::Ptr qa;
    QString keyword;
};
