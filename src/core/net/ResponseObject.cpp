/*
 * Pairs each kind of answer with the one member that holds it, leaving the others at their
 * defaults.
 */
#include "core/net/ResponseObject.h"

ResponseObject ResponseObject::fromModel(ModelPtr model)
{
    ResponseObject object;
    if (model) {
        object.m_kind = Kind::Model;
        object.m_model = std::move(model);
    }
    return object;
}

ResponseObject ResponseObject::fromModels(ModelList models)
{
    ResponseObject object;
    // An empty list still counts as a list, unlike a null model or undefined JSON, which stay
    // Nothing.
    object.m_kind = Kind::ModelList;
    object.m_models = std::move(models);
    return object;
}

ResponseObject ResponseObject::fromJson(QJsonValue json)
{
    ResponseObject object;
    if (!json.isUndefined()) {
        object.m_kind = Kind::Json;
        object.m_json = std::move(json);
    }
    return object;
}
