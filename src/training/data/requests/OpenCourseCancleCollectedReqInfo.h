#pragma once

#include "training/data/requests/OpenCourseIdReqInfo.h"

// Removes an open course from the user's favourites.
class OpenCourseCancleCollectedReqInfo final : public OpenCourseIdReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseCancleCollectedReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
