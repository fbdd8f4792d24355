#pragma once

#include "course/data/records/EvaluationsModel.h"

// A class's evaluation template: its dimension groups, in order, each with the items to
// rate and the levels the user gave already.
class TrainingEvaluateTemplateModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingEvaluateTemplateModel)
    Q_PROPERTY(QVariant training_id MEMBER training_id)
    Q_PROPERTY(QString training_name MEMBER training_name)
    Q_PROPERTY(QList<EvaluationsModel::Ptr> evaluations_detail MEMBER evaluations_detail)

public:
    QVariant training_id;
    QString training_name;
    QList<EvaluationsModel::Ptr> evaluations_detail;

    // Every item of every group, in order.
    QList<DimensionItemModel::Ptr> allItems() const;
};
