#pragma once

#include "training/data/requests/OpenCourseTimePageReqInfo.h"

// A page of the user's viewing history.
class OpenCourseHistoryReqInfo final : public OpenCourseTimePageReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseHistoryReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
