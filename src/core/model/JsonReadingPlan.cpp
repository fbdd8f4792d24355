/*
 * Works out once per class how its properties are found in JSON: the spellings of each key in
 * order of preference, and the transformer to apply. The JSON adapter fetches the plan through a
 * model and calls find for each property in it.
 */
#include "core/model/JsonReadingPlan.h"

#include "core/model/ExactKeyModel.h"
#include "core/model/PerClassTable.h"

namespace {

JsonReadingPlan planOf(const BaseModel &model)
{
    JsonReadingPlan plan;
    plan.keyPaths = model.JSONKeyPathsByPropertyKey();
    const bool exactKeys = dynamic_cast<const ExactKeyModel *>(&model) != nullptr;
    for (const BaseModel::PropertyInfo &info : model.propertyInfos()) {
        const auto mapped = plan.keyPaths.constFind(info.key);
        const QString keyPath = mapped == plan.keyPaths.constEnd() ? info.key : mapped.value();
        if (keyPath.isNull())
            continue;
        QStringList spellings = exactKeys ? QStringList{keyPath} : BaseModel::pathsTransformed(keyPath);
        // Keeps the first of equal spellings, so the order of preference stands; "Id" is tried as
        // Id, id, ID.
        spellings.removeDuplicates();
        const bool nested = keyPath.contains(QLatin1Char('.'));
        // The pointer refers to the per-class list that propertyInfos keeps.
        plan.properties.append({&info, keyPath, spellings, nested, model.JSONTransformerForKey(info.key)});
    }
    return plan;
}

} // namespace

std::optional<QJsonValue> JsonReadingPlan::Property::find(const QJsonObject &json) const
{
    for (const QString &spelling : spellings) {
        if (nested) {
            if (auto found = BaseModel::valueAtKeyPath(spelling, json))
                return found;
            continue;
        }
        // Most key paths are a plain key, looked up without searching it for dots.
        const auto it = json.constFind(spelling);
        if (it != json.constEnd())
            return it.value();
    }
    return std::nullopt;
}

const JsonReadingPlan &JsonReadingPlan::of(const BaseModel &model)
{
    static PerClassTable<JsonReadingPlan> plans;
    // Only the first model of a class is examined; later ones get the stored plan.
    return plans.of(model.metaObject(), [&model] { return planOf(model); });
}
