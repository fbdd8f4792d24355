#pragma once

#include "core/model/BaseModel.h"
#include "exam/data/MyExamRankModel.h"

#include <QList>

// The ranking of one exam and the user's own best score and place in it.
class MyExamRankResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyExamRankResInfo)
    Q_PROPERTY(QVariant bestScore MEMBER bestScore)
    Q_PROPERTY(QVariant myRank MEMBER myRank)
    Q_PROPERTY(QList<MyExamRankModel::Ptr> ranks MEMBER ranks)

public:
    QVariant bestScore;
    QVariant myRank;
    // In the order the service sends them.
    QList<MyExamRankModel::Ptr> ranks;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
