#pragma once

#include "training/data/OpenCourseModel.h"

// A row of the hottest courses of a course type; `create_time` as "yyyy-MM-dd HH:mm:ss".
// `item_id` is carried and not read.
class OpenCourseHotModel : public OpenCourseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseHotModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString create_time MEMBER create_time)

public:
    qint64 item_id = 0;
    QString create_time;
};
