#pragma once

#include "training/data/requests/OpenCourseIdReqInfo.h"

// Takes the user's praise of an open course back; the answer is passed on unread.
class OpenCourseCanclePraiseReqInfo final : public OpenCourseIdReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseCanclePraiseReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
