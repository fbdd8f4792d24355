#pragma once

#include "course/data/records/ChapterModel.h"
#include "training/data/OpenCourseDataModel.h"

// An open course's detail answer: the course and its chapters in display order.
class OpenCourseDetailModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseDetailModel)
    Q_PROPERTY(OpenCourseDataModel::Ptr course_data MEMBER course_data)
    Q_PROPERTY(QList<ChapterModel::Ptr> chapter_data MEMBER chapter_data)

public:
    OpenCourseDataModel::Ptr course_data;
    QList<ChapterModel::Ptr> chapter_data;
};
