/*
 * Builds models from JSON objects and turns models back into JSON objects. Reading lets the
 * requested class choose the final one, makes an empty instance and follows that class's
 * JsonReadingPlan, writing each value found through BaseModel::setValue, which calls back here for
 * nested records. Writing walks the properties the other way, using the model's own key map and
 * transformers. A failed read leaves the adapter without a model and fills in the error if the
 * caller passed one.
 */
#include "core/model/JRNJSONAdapter.h"

#include "core/model/JsonReadingPlan.h"
#include "core/model/JsonValues.h"

#include <QStringList>

#include <exception>

namespace {

void fail(JRNJSONAdapter::Error *error, int code, const QString &description, const QString &reason)
{
    if (!error)
        return;
    error->domain = QString::fromLatin1(JRNJSONAdapter::kErrorDomain);
    error->code = code;
    error->description = description;
    error->failureReason = reason;
}

QString jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("boolean");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("string");
    case QJsonValue::Array: return QStringLiteral("array");
    case QJsonValue::Object: return QStringLiteral("object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

void setAtKeyPath(QJsonObject &root, const QStringList &components, int index, const QJsonValue &value)
{
    const QString &key = components.at(index);
    if (index == components.size() - 1) {
        root.insert(key, value);
        return;
    }
    // Qt's JSON objects are values, so the child is a copy and must be inserted again after the
    // change. Starting from the existing child keeps its earlier keys: writing "a.b" and then
    // "a.c" gives one "a" with both. If the key holds something other than an object, toObject
    // gives an empty one and the old value is replaced.
    QJsonObject child = root.value(key).toObject();
    setAtKeyPath(child, components, index + 1, value);
    root.insert(key, child);
}

} // namespace

JRNJSONAdapter::JRNJSONAdapter(const QJsonValue &json, const ModelClass *modelClass, Error *error)
{
    if (!modelClass || !json.isObject()) {
        fail(error, 3, QStringLiteral("Missing JSON dictionary"),
             QStringLiteral("%1 could not be created because an invalid JSON dictionary was provided: %2")
                 .arg(modelClass ? modelClass->name : QStringLiteral("(no class)"), jsonTypeName(json)));
        return;
    }
    const QJsonObject dictionary = json.toObject();
    // The hook that chooses the class is a virtual method, so an instance is needed to ask it. If
    // the class chooses itself, this instance becomes the result; otherwise it is dropped. The
    // chosen class is not asked again.
    const ModelPtr prototype = modelClass->make();
    const ModelClass *chosen = prototype->classForParsingJSONDictionary(dictionary);
    if (!chosen) {
        fail(error, 2, QStringLiteral("Could not parse JSON"),
             QStringLiteral("No model class could be found to parse the JSON dictionary."));
        return;
    }
    const ModelPtr model = chosen == modelClass ? prototype : chosen->make();
    m_modelClass = chosen;
    const JsonReadingPlan &plan = JsonReadingPlan::of(*model);
    m_keyPaths = plan.keyPaths;
    // A model that fails part-way is dropped whole, so each value is written as it is read.
    for (const JsonReadingPlan::Property &property : plan.properties) {
        try {
            // A missing key leaves the property as the constructor set it, whereas a null goes on
            // to setValue, which overwrites it with an empty value.
            const std::optional<QJsonValue> found = property.find(dictionary);
            if (!found)
                continue;
            QVariant value = JsonValues::shallow(*found);
            if (property.transformer) {
                // Transformers get an invalid variant for a JSON null, so they need to handle just
                // one form of "nothing". An invalid answer is turned back into a null and empties
                // the property.
                if (JsonValues::isNullMarker(value))
                    value = QVariant();
                value = property.transformer.forward(value);
                if (!value.isValid())
                    value = QVariant::fromValue(nullptr);
            }
            model->setValue(*property.info, value);
        } catch (const std::exception &exception) {
            fail(error, 3, QStringLiteral("Invalid JSON dictionary"),
                 QStringLiteral("%1 could not be created because the key path \"%2\" threw: %3")
                     .arg(chosen->name, property.keyPath, QString::fromUtf8(exception.what())));
            return;
        }
    }
    // Set last, so after an exception model() is null, even though the class and key paths are
    // already filled in.
    m_model = model;
}

JRNJSONAdapter::JRNJSONAdapter(ModelPtr model)
    : m_model(std::move(model))
{
    if (m_model) {
        m_modelClass = m_model->modelClass();
        m_keyPaths = m_model->JSONKeyPathsByPropertyKey();
    }
}

ModelPtr JRNJSONAdapter::modelOfClass(const ModelClass *modelClass, const QJsonValue &json, Error *error)
{
    return JRNJSONAdapter(json, modelClass, error).model();
}

ModelList JRNJSONAdapter::modelsOfClass(const ModelClass *modelClass, const QJsonArray &array)
{
    ModelList models;
    models.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isNull())
            continue;
        // No error is passed on, so the reason for a skipped element is lost. [{...}, null, 5]
        // gives at most one model; do not match results to array elements by position.
        if (ModelPtr model = modelOfClass(modelClass, element))
            models.append(std::move(model));
    }
    return models;
}

QJsonObject JRNJSONAdapter::JSONDictionaryFromModel(const BaseModel &model)
{
    QJsonObject json;
    const JSONKeyPathMap keyPaths = model.JSONKeyPathsByPropertyKey();
    for (const QString &key : model.propertyKeys()) {
        // The contains check is needed because value() gives a null string both for a property
        // that is not in the map, which goes under its own name, and for one mapped to null, which
        // is left out.
        const QString keyPath = keyPaths.contains(key) ? keyPaths.value(key) : key;
        if (keyPath.isNull())
            continue;
        QVariant value = model.value(key);
        QJsonValue jsonValue;
        const ValueTransformer transformer = model.JSONTransformerForKey(key);
        if (transformer.allowsReverseTransformation()) {
            if (JsonValues::isNullMarker(value))
                value = QVariant();
            const QVariant reversed = transformer.reverse(value);
            // A reversal without a result still writes the key, with an explicit null.
            jsonValue = reversed.isValid() ? JsonValues::toJson(reversed) : QJsonValue(QJsonValue::Null);
        } else {
            jsonValue = JsonValues::toJson(value);
        }
        setAtKeyPath(json, keyPath.split(QLatin1Char('.')), 0, jsonValue);
    }
    return json;
}

QJsonObject JRNJSONAdapter::JSONDictionary() const
{
    return m_model ? JSONDictionaryFromModel(*m_model) : QJsonObject();
}

QString JRNJSONAdapter::JSONKeyPathForPropertyKey(const QString &key) const
{
    if (m_keyPaths.contains(key))
        return m_keyPaths.value(key);
    return key;
}

ValueTransformer JRNJSONAdapter::JSONTransformerForKey(const QString &key) const
{
    return m_model ? m_model->JSONTransformerForKey(key) : ValueTransformer();
}
