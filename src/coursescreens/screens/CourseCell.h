#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;

// The older, taller course row: a large picture with the type over its corner, the name, and
// the courseware the learner is on (or the description). Only a layout naming it makes one.
class CourseCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCell)

public:
    static constexpr double rowHeight = 210;
    static constexpr double typeLabelMaxWidth = 100;

    explicit CourseCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }

    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Label *lblCourseTitle() const { return m_lblCourseTitle; }
    Label *lblCourseInfo() const { return m_lblCourseInfo; }
    Label *lblCourseTypeName() const { return m_lblCourseTypeName; }
    ImageView *mgvThumbnail() const { return m_mgvThumbnail; }

private:
    Label *m_lblCourseTitle = nullptr;
    Label *m_lblCourseInfo = nullptr;
    Label *m_lblCourseTypeName = nullptr;
    ImageView *m_mgvThumbnail = nullptr;
};
