#pragma once

#include "training/data/OpenCourseModel.h"

// A course the user viewed. `item_time` ("yyyy-MM-dd HH:mm:ss.SSS") is also the next page's
// key and goes back to the service exactly as it came.
class OpenCourseHistoryModel : public OpenCourseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseHistoryModel)
    Q_PROPERTY(QString item_time MEMBER item_time)

public:
    QString item_time;
};
