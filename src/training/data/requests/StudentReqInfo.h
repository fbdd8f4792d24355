#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of a class's participants, after the sign-up time of the last one shown. A first
// page may come from the cache; a later one never does.
class StudentReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StudentReqInfo)

public:
    QString training_id;
    qint64 page_count = 20;
    // Unset on the first page, which then sends none.
    QString last_item_time;
    StudentReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
    bool isContinuationPage() override;
protected:
    QVariantMap makeParams() override;
};
