/*
 * Turns an HTTP answer into a ResponseObject in steps: check the status and content type, parse
 * the body, walk the key path, map the payload. The three serializers share the reading and
 * mapping steps and differ in which answers they accept. Failures travel as an HttpError beside
 * the object, so an empty result without an error is a valid outcome.
 */
#include "core/net/ResponseSerializer.h"

#include "core/model/JRNJSONAdapter.h"
#include "core/net/CommonErrorResInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// Parameters are cut off and case is ignored: "Application/JSON; charset=utf-8" is compared as
// "application/json". A missing content type matches nothing and is refused.
bool isAcceptableContentType(const QByteArray &contentType)
{
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json" || mediaType == "text/javascript";
}

HttpError statusError(int status)
{
    return HttpError{UrlErrorCode::BadServerResponse, kUrlErrorDomain,
                     QStringLiteral("Request failed: status %1").arg(status), status};
}

// Gives nullopt both for a blank body and for invalid JSON, so a caller that must tell them apart
// tests for blank first, as readJSON does.
std::optional<QJsonValue> parse(const QByteArray &body)
{
    // A body of white space only counts as no answer, like an empty one.
    if (body.trimmed().isEmpty())
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        if (document.isObject())
            return QJsonValue(document.object());
        if (document.isArray())
            return QJsonValue(document.array());
    }
    // Top-level scalars ("text", 12, null) are valid JSON too.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + body + "]", &parseError);
    // The size check keeps the brackets from making bad input valid: 12 becomes [12] and yields
    // 12, but "1, 2" becomes a two-element array and is refused.
    if (parseError.error == QJsonParseError::NoError && wrapped.isArray() && wrapped.array().size() == 1)
        return wrapped.array().first();
    return std::nullopt;
}

} // namespace

REMResponseSerializer::REMResponseSerializer(const ModelClass *modelClass, QString keyPath)
    : m_modelClass(modelClass)
    , m_keyPath(std::move(keyPath))
{
}

REMResponseSerializer::~REMResponseSerializer() = default;

// Has three outcomes: a value; nullopt with `error` set for a refused or unreadable answer;
// nullopt with `error` untouched for a blank body. Callers therefore test both.
std::optional<QJsonValue> REMResponseSerializer::readJSON(const HttpAnswer &answer, bool checkResponse,
                                                          std::optional<HttpError> *error)
{
    // Cached bytes have no response, hence no status or content type to check.
    if (checkResponse && answer.hasResponse) {
        if (answer.statusCode < 200 || answer.statusCode > 299) {
            *error = statusError(answer.statusCode);
            return std::nullopt;
        }
        if (!isAcceptableContentType(answer.contentType)) {
            *error = HttpError{UrlErrorCode::CannotDecodeContentData, kUrlErrorDomain,
                               QStringLiteral("Request failed: unacceptable content type"),
                               answer.statusCode};
            return std::nullopt;
        }
    }
    if (answer.body.trimmed().isEmpty())
        return std::nullopt;
    // JSON that came with the answer is used as it is, which saves a second parse of the same
    // body.
    auto json = answer.json.isUndefined() ? parse(answer.body) : std::optional(answer.json);
    if (!json) {
        *error = HttpError{UrlErrorCode::JSONReadingFailed, QStringLiteral("NSCocoaErrorDomain"),
                           QStringLiteral("The answer is not valid JSON"), answer.statusCode};
    }
    return json;
}

// For {"data":{"items":[1]}}, "data.items" gives [1]. Arrays cannot be indexed, so "items.0" fails
// at the array. An empty path would look up a key named "", which is why mapPayload skips the walk
// for it.
std::optional<QJsonValue> REMResponseSerializer::REMObjectDictionaryAtKeyPath(const QJsonValue &json,
                                                                              const QString &keyPath)
{
    QJsonValue current = json;
    for (const QString &component : keyPath.split(QLatin1Char('.'))) {
        if (!current.isObject())
            return std::nullopt;
        const QJsonObject object = current.toObject();
        const auto it = object.constFind(component);
        if (it == object.constEnd())
            return std::nullopt;
        current = it.value();
    }
    return current;
}

ResponseObject REMResponseSerializer::mapPayload(const QJsonValue &json, const ModelClass *modelClass,
                                                 const QString &keyPath)
{
    QJsonValue payload = json;
    // The path applies only to an object at the root; a root array is mapped whole, even with a
    // key path set.
    if (!keyPath.isEmpty() && json.isObject()) {
        const auto found = REMObjectDictionaryAtKeyPath(json, keyPath);
        // A missing path yields Nothing, not an error: the request still succeeds.
        if (!found)
            return {};
        payload = *found;
    }
    if (!modelClass)
        return ResponseObject::fromJson(payload);
    if (payload.isObject())
        return ResponseObject::fromModel(JRNJSONAdapter::modelOfClass(modelClass, payload));
    if (payload.isArray())
        return ResponseObject::fromModels(JRNJSONAdapter::modelsOfClass(modelClass, payload.toArray()));
    // A scalar or null cannot fill a model.
    return {};
}

SerializedAnswer REMResponseSerializer::responseObjectForResponse(const HttpAnswer &answer) const
{
    SerializedAnswer result;
    const auto json = readJSON(answer, true, &result.error);
    if (json && !result.error) {
        result.object = mapPayload(*json, m_modelClass, m_keyPath);
        // The whole body is kept, not just the payload at the key path.
        result.json = *json;
    }
    return result;
}

const ModelClass *QZResponseSerializer::errorModelClass()
{
    return ModelClass::of<CommonErrorResInfo>();
}

// Stricter than the base class, which accepts 200 to 299: a 201 or 204 is an error here.
SerializedAnswer QZResponseSerializer::responseObjectForResponse(const HttpAnswer &answer) const
{
    if (!answer.hasResponse || answer.statusCode == 200)
        return REMResponseSerializer::responseObjectForResponse(answer);

    SerializedAnswer result;
    result.error = statusError(answer.statusCode);
    // A body that cannot be read must not replace the status error, so its own error is dropped.
    // The content type is not checked either, so an error record is read whatever type it is
    // labelled with.
    std::optional<HttpError> ignored;
    const auto json = readJSON(answer, false, &ignored);
    if (json && json->isObject())
        result.object = ResponseObject::fromModel(JRNJSONAdapter::modelOfClass(errorModelClass(), *json));
    return result;
}

// A status of 500 with a JSON body succeeds here; only a non-blank body that is not JSON gives an
// error.
SerializedAnswer QZJSONResponseSerializer::responseObjectForResponse(const HttpAnswer &answer) const
{
    SerializedAnswer result;
    const auto json = readJSON(answer, false, &result.error);
    if (json && !result.error) {
        result.object = mapPayload(*json, modelClass(), keyPath());
        result.json = *json;
    }
    return result;
}
