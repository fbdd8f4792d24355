#pragma once

#include "mine/data/requests/TrainingGetRequest.h"

// The page pictures of one volume and whether the user favoured it.
class JournalDetailReqInfo final : public TrainingGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(JournalDetailReqInfo)
    Q_PROPERTY(QString magazine_id MEMBER magazine_id)
    Q_PROPERTY(QString volume_id MEMBER volume_id)

public:
    QString magazine_id;
    QString volume_id;

    QString requestPath() const override { return QStringLiteral("magazine/vol/detail"); }
    const ModelClass *responseInfoClass() const override;
};
