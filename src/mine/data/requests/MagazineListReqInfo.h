#pragma once

#include "mine/data/requests/TrainingGetRequest.h"

// Every magazine of the enterprise, in one answer.
class MagazineListReqInfo final : public TrainingGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MagazineListReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("magazine/list"); }
    const ModelClass *responseInfoClass() const override;
};
