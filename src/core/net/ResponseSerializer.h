#pragma once

#include "core/net/HttpError.h"
#include "core/net/ResponseObject.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

// One HTTP answer as the readers see it. Cached bytes come without a response.
struct HttpAnswer
{
    bool hasResponse = false;
    int statusCode = 0;
    QByteArray contentType;
    QByteArray body;
    // The body already read, when it was (a kept answer is kept read): undefined when not.
    QJsonValue json = QJsonValue::Undefined;
};

// The outcome of reading an answer: the decoded object, and an error when the answer is a
// failure. A failure may still carry a decoded object (the service's error record).
struct SerializedAnswer
{
    ResponseObject object;
    std::optional<HttpError> error;
    // The body as read, undefined when it was not JSON: so that nothing reads it again.
    QJsonValue json = QJsonValue::Undefined;
};

// Reads a JSON answer, walks the key path to the payload and maps it into the model class.
// Immutable, so answers are read off the main thread.
class REMResponseSerializer
{
public:
    explicit REMResponseSerializer(const ModelClass *modelClass = nullptr, QString keyPath = {});
    virtual ~REMResponseSerializer();

    const ModelClass *modelClass() const { return m_modelClass; }
    const QString &keyPath() const { return m_keyPath; }

    virtual SerializedAnswer responseObjectForResponse(const HttpAnswer &answer) const;

    // The value at a "."-separated key path; every step must stand on an object.
    static std::optional<QJsonValue> REMObjectDictionaryAtKeyPath(const QJsonValue &json, const QString &keyPath);
    // Key-path walk and model mapping of JSON already read.
    static ResponseObject mapPayload(const QJsonValue &json, const ModelClass *modelClass, const QString &keyPath);

protected:
    // The JSON reader: with `checkResponse`, statuses 200–299 and JSON content types only.
    static std::optional<QJsonValue> readJSON(const HttpAnswer &answer, bool checkResponse,
                                              std::optional<HttpError> *error);

private:
    const ModelClass *m_modelClass = nullptr;
    QString m_keyPath;
};

// Every status other than 200 is a failure; a JSON object body becomes the service's error
// record (CommonErrorResInfo) as the decoded answer.
class QZResponseSerializer final : public REMResponseSerializer
{
public:
    using REMResponseSerializer::REMResponseSerializer;
    SerializedAnswer responseObjectForResponse(const HttpAnswer &answer) const override;
    static const ModelClass *errorModelClass();
};

// Accepts every status and content type.
class QZJSONResponseSerializer final : public REMResponseSerializer
{
public:
    using REMResponseSerializer::REMResponseSerializer;
    SerializedAnswer responseObjectForResponse(const HttpAnswer &answer) const override;
};
