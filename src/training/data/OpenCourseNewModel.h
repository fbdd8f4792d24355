#pragma once

#include "training/data/OpenCourseModel.h"

// A row of the newest courses of a course type; `update_time` as "yyyy-MM-dd HH:mm:ss".
// `item_id` is carried and not read.
class OpenCourseNewModel : public OpenCourseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseNewModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString update_time MEMBER update_time)

public:
    qint64 item_id = 0;
    QString update_time;
};
