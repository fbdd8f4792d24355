/*
 * Delivers a canned answer through a request's own callbacks, so the caller's code runs much as it
 * would after a network answer. startMockIfAble asks the controller, which needs both the
 * process-wide switch and the request's own mock_enable; mock_start then takes JSON from the
 * request or a bundle file, maps it and runs a callback before it returns. The controller holds
 * its request weakly because it lives inside it.
 */
#include "core/net/MockRequest.h"

#include "core/model/JRNJSONAdapter.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseSerializer.h"
#include "platform/AppPaths.h"

#include <QFile>
#include <QJsonDocument>

namespace {

bool &globalSwitch()
{
    // Read from the environment once, at the first call; afterwards only setGlobalMockAble changes
    // it. An unset or non-numeric variable reads as 0, which leaves mocking off.
    static bool enabled = qEnvironmentVariableIntValue("LUMORA_MOCK_REQUESTS") == 1;
    return enabled;
}

} // namespace

MockController::MockController(std::weak_ptr<MockRequest> request)
    : m_request(std::move(request))
{
}

bool MockController::globalMockAble()
{
    return globalSwitch();
}

void MockController::setGlobalMockAble(bool enabled)
{
    globalSwitch() = enabled;
}

bool MockController::isMockAble() const
{
    const auto request = m_request.lock();
    return request && globalMockAble() && request->mock_enable();
}

RequestOperation *MockController::mock_start()
{
    const auto request = m_request.lock();
    if (!request)
        return nullptr;
    if (!isMockAble())
        return request->start();
    const ResponseObject answer = getSucRes();
    if (request->mock_ifSucc()) {
        // The callback gets a null operation, since nothing was sent, and an empty answer when no
        // canned JSON was found.
        if (const auto &success = request->succBlock())
            success(nullptr, answer);
    } else if (const auto failure = request->failBlock()) {
        failure(nullptr, HttpError{});
    }
    return nullptr;
}

std::optional<QJsonValue> MockController::readMockFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    return std::nullopt;
}

ResponseObject MockController::convertRes(const QJsonValue &json, const ModelClass *modelClass) const
{
    const auto request = m_request.lock();
    const QString keyPath = request ? request->responseInfoPath() : QString();
    return REMResponseSerializer::mapPayload(json, modelClass, keyPath);
}

ResponseObject MockController::getSucRes() const
{
    const auto request = m_request.lock();
    if (!request)
        return {};
    // JSON given by the request itself wins; the file is read only when there is none.
    std::optional<QJsonValue> json = request->mock_SucResponse();
    if (!json)
        json = readMockFile(request->mock_SucResourceFilePath());
    if (!json)
        return {};
    return convertRes(*json, request->responseInfoClass());
}

ErrorInfoPtr MockController::getErrRes() const
{
    const auto request = m_request.lock();
    if (!request)
        return nullptr;
    const auto json = request->mock_ErrResponse();
    if (!json || !json->isObject())
        return nullptr;
    return JRNJSONAdapter::modelOfClass<CommonErrorResInfo>(*json);
}

MockRequest::MockRequest() = default;

QString MockRequest::mock_SucResourceFilePath() const
{
    return AppPaths::bundleFile(QString::fromLatin1(metaObject()->className()));
}

MockController &MockRequest::mockController()
{
    // Made at first use, not in the constructor: shared_from_this works only once a shared_ptr
    // owns the request.
    if (!m_mockController)
        m_mockController.emplace(std::static_pointer_cast<MockRequest>(shared_from_this()));
    return *m_mockController;
}

// Callers must go by the result, not the pointer: a delivered canned answer sets *operation to
// null and still returns true.
bool MockRequest::startMockIfAble(RequestOperation **operation)
{
    if (!mockController().isMockAble())
        return false;
    *operation = mockController().mock_start();
    return true;
}
