/*
 * Holds what a list needs to show, find and open one courseware row. The cell class stored in the
 * object decides which cell draws it, and the factories choose that class. Name and type are
 * copied at construction, so later changes to the record do not reach them, while the record
 * itself stays shared. The object also remembers its last name measurement, which spares a
 * repeated text layout.
 */
#include "player/screens/CourseChapterCellObj.h"

#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "player/screens/CourseChapterCell.h"
#include "player/screens/OpenCourseChapterCell.h"

CourseChapterCellObj::CourseChapterCellObj(const CourseWareModel::Ptr &courseWare)
    : KWCellObject(KWCellClass::of<CourseChapterCell>())
    , m_courseWareName(courseWare ? courseWare->courseware_name : QString())
    , m_courseWareType(courseWare ? courseWare->courseware_type : 0)
    , m_courseWare(courseWare)
{
}

// With no courseware, such a row equals only itself and has no file address.
CourseChapterCellObj::CourseChapterCellObj(const QString &name, qint64 type)
    : KWCellObject(KWCellClass::of<CourseChapterCell>())
    , m_courseWareName(name)
    , m_courseWareType(type)
{
}

CourseChapterCellObj::~CourseChapterCellObj() = default;

CourseChapterCellObj::Ptr CourseChapterCellObj::objectWithCourseWare(const CourseWareModel::Ptr &courseWare)
{
    return std::make_shared<CourseChapterCellObj>(courseWare);
}

CourseChapterCellObj::Ptr CourseChapterCellObj::objectWithOpenCourseWare(const CourseWareModel::Ptr &courseWare,
                                                                          qint64 countBefore)
{
    auto object = std::make_shared<CourseChapterCellObj>(courseWare);
    // The constructor has set the chapter cell, so the class is replaced here. With 4 coursewares
    // before it, the row gets number 5.
    object->setCellClass(KWCellClass::of<OpenCourseChapterCell>());
    object->m_courseWareOrderIdx = countBefore + 1;
    return object;
}

CourseChapterCellObj::Ptr CourseChapterCellObj::objectWithName(const QString &name, qint64 type)
{
    return std::make_shared<CourseChapterCellObj>(name, type);
}

std::optional<double> CourseChapterCellObj::measuredNameHeight(const QString &name, double width,
                                                              const QFont &font) const
{
    // Name, width and font must all match exactly. The slightest difference in width is a miss,
    // which only means measuring again.
    if (!m_measuredName || m_measuredName->width != width || m_measuredName->name != name
        || m_measuredName->font != font)
        return std::nullopt;
    return m_measuredName->height;
}

void CourseChapterCellObj::setMeasuredNameHeight(const QString &name, double width, const QFont &font, double height)
{
    // One measurement is kept, so a second width or font pushes out the first.
    m_measuredName = MeasuredName{name, width, font, height};
}

bool CourseChapterCellObj::isEqual(const KWCellObject *other) const
{
    // The cast gives null for a null pointer or another kind of row, and both count as unequal.
    const auto *row = qobject_cast<const CourseChapterCellObj *>(other);
    if (!row)
        return false;
    // Rows without a courseware (or without an id) answer to nothing but themselves.
    if (!m_courseWare || !row->m_courseWare || !m_courseWare->courseware_id.isValid()
        || !row->m_courseWare->courseware_id.isValid())
        return row == this;
    // Ids are compared as numbers. An invalid id would convert to 0 and make unrelated rows equal,
    // which the test above prevents.
    return m_courseWare->courseware_id.toLongLong() == row->m_courseWare->courseware_id.toLongLong();
}

bool CourseChapterCellObj::hasFileAddress() const
{
    if (!m_courseWare)
        return false;
    // Tested before the address, so a node resource counts as openable even when its address is
    // empty.
    if (std::dynamic_pointer_cast<CourseNodeResourceResInfo>(m_courseWare))
        return true;
    const QString &address = m_courseWareType == CourseWareModel::Practice ? m_courseWare->exercise_data_url
                                                                           : m_courseWare->courseware_url;
    return !address.isEmpty();
}
