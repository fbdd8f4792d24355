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
