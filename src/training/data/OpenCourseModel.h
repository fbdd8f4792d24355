#pragma once

#include "core/model/BaseModel.h"

// An open course as the lists show it: its id (which opens its detail), name and picture.
// The electives centre fills empty card places with a course of only a name and id 0. Every
// row record of the open-course lists is one of these with its own paging fields.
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
    QString thumbnail_url;
};
