#pragma once

#include "core/net/HttpManager.h"

// The manager of one of the app's services: the base headers on every request, the
// service's error record on every non-200 answer, and TLS everywhere but in development.
class QZHttpManager final : public HttpManager
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QZHttpManager)

public:
    explicit QZHttpManager(const QUrl &baseURL = {}, QObject *parent = nullptr);

    HttpManager *copy(QObject *parent = nullptr) const override;

protected:
    void setupBaseHttpHeader(QVariantMap &headers) override;
    std::shared_ptr<const REMResponseSerializer> serializerFor(const ModelClass *modelClass,
                                                               const QString &keyPath) const override;
    std::optional<HttpError> refusal(const QUrl &url) const override;
    // Any of the app's services, wherever the environment points them at the time.
    bool sendsHeadersTo(const QUrl &url) const override;
};
