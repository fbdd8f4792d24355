#pragma once

#include "training/data/requests/OpenCourseCatalogReqInfo.h"

// A page of the hottest open courses.
class OpenCourseHotReqInfo final : public OpenCourseCatalogReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseHotReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
