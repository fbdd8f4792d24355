/*
 * Asks the training service by GET for the account named in `account_id`, its one declared
 * property, and gets a PersonalModel back.
 */
#pragma once

#include "qa/data/requests/QARequest.h"

// The Q&A summary of one account.
class PersonalDataReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(PersonalDataReqInfo)
    Q_PROPERTY(QString account_id MEMBER account_id)

public:
    QString account_id;

    QString requestPath() const override { return QStringLiteral("qaNotice/getAccountInfo"); }
    const ModelClass *responseInfoClass() const override;
};
