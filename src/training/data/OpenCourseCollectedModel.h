#pragma once

#include "training/data/OpenCourseModel.h"

// One of the user's favourite courses: `item_id` is the favourite's own id and the next
// page's key, `favor_time` ("yyyy-MM-dd HH:mm:ss") when it was added; `create_time` is carried.
class OpenCourseCollectedModel : public OpenCourseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseCollectedModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString favor_time MEMBER favor_time)
    Q_PROPERTY(QString create_time MEMBER create_time)

public:
    qint64 item_id = 0;
    QString favor_time;
    QString create_time;
};
