/*
 * Declares a paged GET request with the same fields and defaults as the finished list: page 1 of
 * 20 entries unless the caller changes them.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

#include <QVariant>

// A page of the user's open exams.
class ExamUnFinishListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExamUnFinishListReqInfo)

public:
    qint64 page = 1;
    qint64 pageCount = 20;
    ExamUnFinishListReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
