#pragma once

#include "course/data/records/CourseWareModel.h"

// A chapter of a course with its coursewares in server order.
class ChapterModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ChapterModel)
    Q_PROPERTY(QVariant chapter_id MEMBER chapter_id)
    Q_PROPERTY(QString chapter_name MEMBER chapter_name)
    Q_PROPERTY(QList<CourseWareModel::Ptr> chapter_node_list MEMBER chapter_node_list)

public:
    QVariant chapter_id;
    QString chapter_name;
    QList<CourseWareModel::Ptr> chapter_node_list;
};
