#pragma once

#include "course/data/records/ChapterModel.h"
#include "course/data/records/NewTaskModel.h"

// The chapter-list answer: chapters with their coursewares, the read state and the
// pass-way tasks.
class CourseChapterResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseChapterResInfo)
    Q_PROPERTY(QList<ChapterModel::Ptr> chapter_data MEMBER chapter_data)
    Q_PROPERTY(qint64 read_state MEMBER read_state)
    Q_PROPERTY(QList<NewTaskModel::Ptr> challenge_list MEMBER challenge_list)
    Q_PROPERTY(NewTaskModel::Ptr pass_way MEMBER pass_way)

public:
    QList<ChapterModel::Ptr> chapter_data;
    qint64 read_state = 0;
    QList<NewTaskModel::Ptr> challenge_list;
    NewTaskModel::Ptr pass_way;
};
