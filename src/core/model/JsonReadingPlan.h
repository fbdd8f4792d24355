#pragma once

#include "core/model/BaseModel.h"

#include <optional>

// How one model class reads its properties from a JSON object: each property's key path,
// the spellings looked for, and its transformer. A class's hooks answer alike for every
// instance, so they are asked once per class, not again for every record of a list.
struct JsonReadingPlan
{
    struct Property
    {
        const BaseModel::PropertyInfo *info = nullptr;
        QString keyPath;
        // The key path as written first, then, unless the class asks for exact keys, the
        // other spellings an answer may use for it.
        QStringList spellings;
        // True when the key path descends into nested objects.
        bool nested = false;
        ValueTransformer transformer;

        // The value under the first spelling the object has; a JSON null counts as a value.
        std::optional<QJsonValue> find(const QJsonObject &json) const;
    };

    JSONKeyPathMap keyPaths;
    // The properties the class reads, in declaration order; excluded ones are left out.
    QList<Property> properties;

    // The plan of `model`'s class, made from it the first time the class is met.
    static const JsonReadingPlan &of(const BaseModel &model);
};
