#pragma once

#include "core/model/BaseModel.h"

// One rated item of an evaluation dimension; `user_score` is the user's 0 to 5 stars.
class DimensionItemModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(DimensionItemModel)
    Q_PROPERTY(QVariant content_id MEMBER content_id)
    Q_PROPERTY(QVariant score MEMBER score)
    Q_PROPERTY(QString user_content_id MEMBER user_content_id)
    Q_PROPERTY(QVariant user_score MEMBER user_score)
    Q_PROPERTY(QString content_name MEMBER content_name)

public:
    QVariant content_id;
    QVariant score;
    QString user_content_id;
    QVariant user_score;
    QString content_name;
};
