#pragma once

#include "course/data/records/ChapterModel.h"

// A course with its chapters; nothing produces or reads it.
class CourseDownloadModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseDownloadModel)
    Q_PROPERTY(QVariant course_id MEMBER course_id)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(QList<ChapterModel::Ptr> chapter_data MEMBER chapter_data)

public:
    QVariant course_id;
    QString course_name;
    QList<ChapterModel::Ptr> chapter_data;
};
