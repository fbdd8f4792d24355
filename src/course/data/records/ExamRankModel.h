/*
 * Carries one ranked person's id, name, time and score as plain data, with no position field.
 */
#pragma once

#include "core/model/BaseModel.h"

// One row of a course exam's ranking.
class ExamRankModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExamRankModel)
    Q_PROPERTY(QVariant staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(QString time_spend MEMBER time_spend)
    Q_PROPERTY(QVariant score MEMBER score)

public:
    QVariant staff_id;
    QString staff_name;
    QString time_spend;
    // Invalid until set, which differs from a score of 0.
    QVariant score;
};
