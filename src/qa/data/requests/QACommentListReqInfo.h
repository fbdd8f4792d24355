/*
 * Pages through one answer's comments on the training service: `answer_id` picks the answer and
 * `last_item_id` marks where the next page starts.
 */
#pragma once

#include "qa/data/requests/QARequest.h"

// A page of an answer's comments after `last_item_id` (0 for the first page).
class QACommentListReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(QACommentListReqInfo)
    Q_PROPERTY(QVariant answer_id MEMBER answer_id)
    Q_PROPERTY(QVariant last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString summary_id MEMBER summary_id)

public:
    // A QVariant takes a number or a text, so a caller can pass the id in either form.
    QVariant answer_id;
    QVariant last_item_id;
    qint64 page_count = 20;
    QString summary_id;

    QString requestPath() const override { return QStringLiteral("qa/comment/list"); }
    const ModelClass *responseInfoClass() const override;
};
