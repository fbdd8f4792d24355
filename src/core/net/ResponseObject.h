#pragma once

#include "core/model/BaseModel.h"

#include <QJsonValue>

// What a request answers once read: one model, a list of models, the raw JSON when the
// request names no model class, or nothing.
class ResponseObject final
{
public:
    enum class Kind { Nothing, Model, ModelList, Json };

    ResponseObject() = default;
    static ResponseObject fromModel(ModelPtr model);
    static ResponseObject fromModels(ModelList models);
    static ResponseObject fromJson(QJsonValue json);

    Kind kind() const { return m_kind; }
    bool isNothing() const { return m_kind == Kind::Nothing; }

    ModelPtr model() const { return m_model; }
    const ModelList &models() const { return m_models; }
    const QJsonValue &json() const { return m_json; }

    template<class T>
    std::shared_ptr<T> as() const
    {
        return std::dynamic_pointer_cast<T>(m_model);
    }

    template<class T>
    QList<std::shared_ptr<T>> listOf() const
    {
        QList<std::shared_ptr<T>> typed;
        typed.reserve(m_models.size());
        for (const ModelPtr &model : m_models) {
            if (auto cast = std::dynamic_pointer_cast<T>(model))
                typed.append(cast);
        }
        return typed;
    }

private:
    Kind m_kind = Kind::Nothing;
    ModelPtr m_model;
    ModelList m_models;
    QJsonValue m_json;
};
