#pragma once

#include "qa/data/requests/PersonalAnswerReqInfo.h"

// A page of the new answers one message gathers (`summary_id`, the message's id); the
// inherited `account_id` is never set, so it is never sent.
class MessageAnswersReqInfo : public PersonalAnswerReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(MessageAnswersReqInfo)
    Q_PROPERTY(QString summary_id MEMBER summary_id)

public:
    QString summary_id;

    QString requestPath() const override { return QStringLiteral("qa/answer/listBySummaryId"); }
    const ModelClass *responseInfoClass() const override;
};
