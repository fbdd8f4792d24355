#pragma once

#include "training/data/requests/OpenCourseTimePageReqInfo.h"

// A page of the courses newest on the shelf.
class OpenCourseNewTopReqInfo final : public OpenCourseTimePageReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseNewTopReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
