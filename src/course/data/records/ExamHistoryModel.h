#pragma once

#include "core/model/BaseModel.h"

// One of the user's own results in a course's exam.
class ExamHistoryModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExamHistoryModel)
    Q_PROPERTY(QVariant score MEMBER score)
    Q_PROPERTY(QString end_time MEMBER end_time)
    Q_PROPERTY(QString time_spend MEMBER time_spend)

public:
    QVariant score;
    QString end_time;
    QString time_spend;
};
