#pragma once

#include "core/model/BaseModel.h"

// One user's evaluation of a course, a row of the evaluation list; `item_time` is its
// paging key. Per-dimension grades of a row are not kept.
class CourseEvaluateModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseEvaluateModel)
    Q_PROPERTY(QString item_time MEMBER item_time)
    Q_PROPERTY(QString user_dept MEMBER user_dept)
    Q_PROPERTY(QString evaluation_content MEMBER evaluation_content)
    Q_PROPERTY(QVariant star_level MEMBER star_level)
    Q_PROPERTY(QString publish_time MEMBER publish_time)
    Q_PROPERTY(QVariant user_id MEMBER user_id)
    Q_PROPERTY(QString user_name MEMBER user_name)
    Q_PROPERTY(QString user_head_url MEMBER user_head_url)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(QVariant course_id MEMBER course_id)

public:
    QString item_time;
    QString user_dept;
    QString evaluation_content;
    QVariant star_level;
    QString publish_time;
    QVariant user_id;
    QString user_name;
    QString user_head_url;
    QString course_name;
    QVariant course_id;
};
