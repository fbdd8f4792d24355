#pragma once

#include "mine/data/requests/LikeJournalReqInfo.h"

// Withdraws the user's favour of a volume; sent like the favour itself.
class UnlikeJournalReqInfo final : public LikeJournalReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(UnlikeJournalReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("magazine/favor/cancel"); }
};
