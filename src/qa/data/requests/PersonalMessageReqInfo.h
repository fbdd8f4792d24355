#pragma once

#include "qa/data/requests/QARequest.h"

// A page of the Q&A messages after `last_item_id` (absent on a first page): of `account_id`
// when set, else the signed-in user's; `type` "1" asks for the questions waiting for the
// user's answer, "0" for every message.
class PersonalMessageReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(PersonalMessageReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString account_id MEMBER account_id)
    Q_PROPERTY(quint64 status MEMBER status)
    Q_PROPERTY(QString type MEMBER type)

public:
    QString last_item_id;
    qint64 page_count = 20;
    QString account_id;
    quint64 status = 0;
    QString type;

    // 0 asks for the general list ("0"), 1 for the invitations ("1"), 2 for no filter (no
    // `type`); any other value leaves `type` as it is.
    void configMessageType(qint64 filter);

    QString requestPath() const override { return QStringLiteral("personalSpace/message/list"); }
    const ModelClass *responseInfoClass() const override;
};
