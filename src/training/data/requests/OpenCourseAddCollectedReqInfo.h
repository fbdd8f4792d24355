#pragma once

#include "training/data/requests/OpenCourseIdReqInfo.h"

// Adds an open course to the user's favourites.
class OpenCourseAddCollectedReqInfo final : public OpenCourseIdReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseAddCollectedReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
