#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QJsonValue>

#include <optional>

class MockRequest;

// Answers a request from canned data instead of the network, for developing a screen
// before its endpoint exists. Off for the whole process unless LUMORA_MOCK_REQUESTS=1 or
// setGlobalMockAble(true).
class MockController final
{
public:
    explicit MockController(std::weak_ptr<MockRequest> request);

    static bool globalMockAble();
    static void setGlobalMockAble(bool enabled);

    bool isMockAble() const;
    // Delivers the canned answer to the request's callbacks; answers the request's own
    // start() result when mocking is off.
    RequestOperation *mock_start();
    ResponseObject getSucRes() const;
    ErrorInfoPtr getErrRes() const;
    static std::optional<QJsonValue> readMockFile(const QString &path);
    ResponseObject convertRes(const QJsonValue &json, const ModelClass *modelClass) const;

private:
    std::weak_ptr<MockRequest> m_request;
};

// The base of GET and POST requests: the canned-answer operations a request may override,
// and the mock check before the network.
class MockRequest : public BaseRequestInfo
{
    Q_GADGET

public:
    MockRequest();

    virtual bool mock_enable() const { return false; }
    virtual std::optional<QJsonValue> mock_SucResponse() const { return std::nullopt; }
    // The bundle file named exactly like the request's class.
    virtual QString mock_SucResourceFilePath() const;
    virtual std::optional<QJsonValue> mock_ErrResponse() const { return std::nullopt; }
    virtual bool mock_ifSucc() const { return true; }

    MockController &mockController();

protected:
    // Runs the canned answer when mocking applies; true when it did.
    bool startMockIfAble(RequestOperation **operation);

private:
    std::optional<MockController> m_mockController;
};
