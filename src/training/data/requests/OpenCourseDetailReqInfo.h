/*
 * Declares the detail request, which overrides only the path and answer type and inherits the rest
 * from OpenCourseIdReqInfo.
 */
#pragma once

#include "training/data/requests/OpenCourseIdReqInfo.h"

// An open course with its chapters.
class OpenCourseDetailReqInfo final : public OpenCourseIdReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseDetailReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
