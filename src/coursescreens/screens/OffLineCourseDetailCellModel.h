#pragma once

#include "course/data/records/CourseWareModel.h"

#include <QString>

// What a plain courseware row of the offline detail shows: its number, name and kind.
class OffLineCourseDetailCellModel final
{
public:
    using Ptr = std::shared_ptr<OffLineCourseDetailCellModel>;

    OffLineCourseDetailCellModel(const CourseWareModel::Ptr &courseWare, qint64 index);

    qint64 index() const { return m_index; }
    QString title() const { return m_title; }
    qint64 type() const { return m_type; }

private:
    qint64 m_index = 0;
    QString m_title;
    qint64 m_type = 0;
};
