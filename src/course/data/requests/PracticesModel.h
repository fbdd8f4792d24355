#pragma once

#include "core/model/BaseModel.h"

// A practice attached to a video node: the player stops at `pause_point` seconds and
// hands `exercise_list` to the practice page unchanged.
class PracticesModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PracticesModel)
    Q_PROPERTY(QVariantList exercise_list MEMBER exercise_list)
    Q_PROPERTY(QVariant score MEMBER score)
    Q_PROPERTY(QVariant min_score MEMBER min_score)
    Q_PROPERTY(QVariant pause_point MEMBER pause_point)

public:
    QVariantList exercise_list;
    QVariant score;
    QVariant min_score;
    QVariant pause_point;
};
