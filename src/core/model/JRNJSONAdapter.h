#pragma once

#include "core/model/BaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Maps JSON objects into models and models back into JSON objects.
class JRNJSONAdapter final
{
public:
    struct Error
    {
        QString domain;
        int code = 0;
        QString description;
        QString failureReason;
    };

    // Maps `json` into a model of `modelClass` (or of the class it chooses for the
    // dictionary); nothing when `json` is not an object or the class refuses it.
    JRNJSONAdapter(const QJsonValue &json, const ModelClass *modelClass, Error *error = nullptr);
    // Wraps a model for writing it as JSON.
    explicit JRNJSONAdapter(ModelPtr model);

    static ModelPtr modelOfClass(const ModelClass *modelClass, const QJsonValue &json, Error *error = nullptr);
    template<class T>
    static std::shared_ptr<T> modelOfClass(const QJsonValue &json, Error *error = nullptr)
    {
        return std::dynamic_pointer_cast<T>(modelOfClass(ModelClass::of<T>(), json, error));
    }
    // Maps every element; nulls and elements that give no model are left out.
    static ModelList modelsOfClass(const ModelClass *modelClass, const QJsonArray &array);

    static QJsonObject JSONDictionaryFromModel(const BaseModel &model);

    ModelPtr model() const { return m_model; }
    const ModelClass *modelClass() const { return m_modelClass; }
    const JSONKeyPathMap &JSONKeyPathsByPropertyKey() const { return m_keyPaths; }

    QJsonObject JSONDictionary() const;
    // The key path of a property; a null QString when the map excludes the property.
    QString JSONKeyPathForPropertyKey(const QString &key) const;
    ValueTransformer JSONTransformerForKey(const QString &key) const;

    static constexpr const char *kErrorDomain = "JRNJSONAdapterErrorDomain";

private:
    ModelPtr m_model;
    const ModelClass *m_modelClass = nullptr;
    JSONKeyPathMap m_keyPaths;
};
