#pragma once

#include "mine/data/requests/TrainingGetRequest.h"

// Favours a volume for the user; no answer record. It changes the server, so it never
// answers from the cache.
class LikeJournalReqInfo : public TrainingGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(LikeJournalReqInfo)
    Q_PROPERTY(qint64 volume_id MEMBER volume_id)

public:
    LikeJournalReqInfo();
    qint64 volume_id = 0;

    QString requestPath() const override { return QStringLiteral("magazine/favor/add"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
};
