#pragma once

#include "training/data/requests/OpenCourseCatalogReqInfo.h"

// A page of the newest open courses.
class OpenCourseNewReqInfo final : public OpenCourseCatalogReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseNewReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
