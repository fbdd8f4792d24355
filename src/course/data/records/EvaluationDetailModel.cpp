/*
 * Turns a rated item into the detail an evaluation submits, then flattens that detail into a map
 * from which unset fields are absent.
 */
#include "course/data/records/EvaluationDetailModel.h"

LUMORA_REGISTER_MODEL(EvaluationDetailModel)

QVariantMap EvaluationDetailModel::setFields() const
{
    QVariantMap fields;
    for (const PropertyInfo &property : propertyInfos()) {
        const QVariant stored = value(property.key);
        if (stored.isValid())
            fields.insert(property.key, stored);
    }
    return fields;
}

EvaluationDetailModel::Ptr EvaluationDetailModel::ofItem(const DimensionItemModel &item)
{
    auto detail = create();
    detail->content_id = item.content_id;
    // A null marker can count as valid, so both checks are needed before falling back to 0.
    detail->user_score = item.user_score.isValid() && !item.user_score.isNull() ? item.user_score : QVariant(qint64(0));
    return detail;
}
