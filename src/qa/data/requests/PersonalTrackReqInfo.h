#pragma once

#include "qa/data/requests/QARequest.h"

// A page of one account's footprints, after `last_item_id` (absent on a first page); no client sets `filter`.
class PersonalTrackReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(PersonalTrackReqInfo)
    Q_PROPERTY(QString account_id MEMBER account_id)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString filter MEMBER filter)

public:
    QString account_id;
    QString last_item_id;
    qint64 page_count = 20;
    QString filter;

    QString requestPath() const override { return QStringLiteral("qaNotice/trackList"); }
    const ModelClass *responseInfoClass() const override;
};
