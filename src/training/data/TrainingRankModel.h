#pragma once

#include "exam/data/MyExamRankModel.h"

// A class's grade ranking as one participant sees it: whether they passed (null or missing
// reads as not), their score and rank, and the ranked rows in the service's order.
class TrainingRankModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingRankModel)
    Q_PROPERTY(bool state MEMBER state)
    Q_PROPERTY(QVariant my_score MEMBER my_score)
    Q_PROPERTY(QVariant my_rank MEMBER my_rank)
    Q_PROPERTY(QList<MyExamRankModel::Ptr> rank_data MEMBER rank_data)

public:
    bool state = false;
    QVariant my_score;
    // Unset when the service sends none.
    QVariant my_rank;
    QList<MyExamRankModel::Ptr> rank_data;

    // Whether the user has a grade: a rank other than 0; a missing rank counts as 0.
    bool hasGrade() const;
};
