#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;

// A courseware row of an open course: "课件n" with its number in the course, the type icon
// and the courseware's name.
class OpenCourseChapterCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseChapterCell)

public:
    static constexpr double rowHeight = 48;

    explicit OpenCourseChapterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~OpenCourseChapterCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }

    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Label *lblOrder() const { return m_lblOrder; }
    Label *lblName() const { return m_lblName; }
    ImageView *imgvCourseType() const { return m_imgvCourseType; }
    View *vBottomLine() const { return m_vBottomLine; }

private:
    Label *m_lblOrder = nullptr;
    Label *m_lblName = nullptr;
    ImageView *m_imgvCourseType = nullptr;
    View *m_vBottomLine = nullptr;
};
