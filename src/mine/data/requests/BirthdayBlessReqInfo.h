#pragma once

#include "core/net/HttpGetRequest.h"

// One birthday wish from the user to a colleague, as a JSON body.
class BirthdayBlessReqInfo final : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(BirthdayBlessReqInfo)
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(qint64 to_staff_id MEMBER to_staff_id)
    Q_PROPERTY(QString bless_content MEMBER bless_content)

public:
    QString user_id;
    qint64 to_staff_id = 0;
    QString bless_content;

    QString requestPath() const override { return QStringLiteral("birthday/birthdayBless"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override;
};
