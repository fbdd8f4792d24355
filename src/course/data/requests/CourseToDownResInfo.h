#pragma once

#include "course/data/records/CourseModel.h"
#include "course/data/requests/ChapterDownloadModel.h"

// The download listing of a course: the course with its package data, and its chapters
// whose nodes carry their resources.
class CourseToDownResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseToDownResInfo)
    Q_PROPERTY(CourseModel::Ptr course_info MEMBER course_info)
    Q_PROPERTY(QList<ChapterDownloadModel::Ptr> course_data MEMBER course_data)

public:
    CourseModel::Ptr course_info;
    QList<ChapterDownloadModel::Ptr> course_data;
};
