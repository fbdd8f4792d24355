/*
 * Declares a paged GET request whose public fields are the query: set them before the request is
 * started, as makeParams reads them.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

#include <QVariant>

// A page of the user's closed exams.
class ExamFinishListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExamFinishListReqInfo)

public:
    qint64 page = 1;
    qint64 pageCount = 20;
    ExamFinishListReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
