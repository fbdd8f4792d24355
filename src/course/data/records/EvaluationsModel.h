/*
 * Holds one dimension's id and name together with its list of item records, and declares the key
 * map that ties these fields to JSON names.
 */
#pragma once

#include "course/data/records/DimensionItemModel.h"

// One dimension of an evaluation template with its rated items.
class EvaluationsModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(EvaluationsModel)
    Q_PROPERTY(QVariant dimension_id MEMBER dimension_id)
    Q_PROPERTY(QString dimension_name MEMBER dimension_name)
    Q_PROPERTY(QList<DimensionItemModel::Ptr> arrDimension MEMBER arrDimension)

public:
    // Stays an invalid QVariant until a value is set.
    QVariant dimension_id;
    QString dimension_name;
    QList<DimensionItemModel::Ptr> arrDimension;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
