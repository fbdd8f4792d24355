#pragma once

#include "core/net/HttpGetRequest.h"

class AttachmentModel;

// The Q&A endpoints live on the training service.
class QAGetRequest : public HttpGetRequest
{
    Q_GADGET

public:
    HttpManager *httpManager() const override;
    // Unless an endpoint names its answer class, the JSON answer is handed on as it came.
    const ModelClass *responseInfoClass() const override { return nullptr; }
};

class QAPostRequest : public HttpPostRequest
{
    Q_GADGET

public:
    HttpManager *httpManager() const override;
    const ModelClass *responseInfoClass() const override { return nullptr; }
};

// The picture records as the endpoints take them: one JSON object each, in the given order.
namespace QARequestValues {
QVariantList attachmentObjects(const QList<std::shared_ptr<AttachmentModel>> &attachments);
}
