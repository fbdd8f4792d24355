#pragma once

#include "training/data/requests/OpenCourseIdReqInfo.h"

// Praises an open course; the answer is passed on unread.
class OpenCourseAddPraiseReqInfo final : public OpenCourseIdReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseAddPraiseReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
