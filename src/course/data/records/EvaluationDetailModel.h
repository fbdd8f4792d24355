#pragma once

#include "course/data/records/DimensionItemModel.h"

// One rated item as an evaluation sends it; only the fields set are sent.
class EvaluationDetailModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(EvaluationDetailModel)
    Q_PROPERTY(QVariant content_id MEMBER content_id)
    Q_PROPERTY(QVariant user_content_id MEMBER user_content_id)
    Q_PROPERTY(QVariant user_score MEMBER user_score)

public:
    QVariant content_id;
    QVariant user_content_id;
    QVariant user_score;

    // The object sent: the fields that hold a value.
    QVariantMap setFields() const;
    // What a rated item sends: its id and its level, or 0 when it has none.
    static Ptr ofItem(const DimensionItemModel &item);
};
