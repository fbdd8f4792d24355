#pragma once

#include "qa/data/requests/QARequest.h"

// The newest questions after `last_item_id` (0 for the first page), newest first.
class QuestionListReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(QuestionListReqInfo)
    Q_PROPERTY(QVariant last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QVariant last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override { return QStringLiteral("question/list"); }
    const ModelClass *responseInfoClass() const override;
};
