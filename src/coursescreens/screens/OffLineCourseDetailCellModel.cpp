/*
 * Copies the name and kind from a courseware record; a null record gives an empty name and 0.
 */
#include "coursescreens/screens/OffLineCourseDetailCellModel.h"

OffLineCourseDetailCellModel::OffLineCourseDetailCellModel(const CourseWareModel::Ptr &courseWare, qint64 index)
    : m_index(index)
    , m_title(courseWare ? courseWare->courseware_name : QString())
    , m_type(courseWare ? courseWare->courseware_type : 0)
{
}
