#pragma once

#include "core/model/BaseModel.h"

// The short record of an open course: enough to show it on a course card and open it.
class OpenCourseModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseModel)
    Q_PROPERTY(qint64 course_id MEMBER course_id)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(QString thumbnail_url MEMBER thumbnail_url)

public:
    qint64 course_id = 0;
    QString course_name;
    // The course picture's address.
    QString thumbnail_url;
};
