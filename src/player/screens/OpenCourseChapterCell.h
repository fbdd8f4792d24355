#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class ImageView;
class Label;

// A courseware row of an open course: "课件n" with its number in the course, the type icon and
// the courseware's whole name, then a line, except under the last courseware of a chapter.
// The row is as high as its content.
class OpenCourseChapterCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseChapterCell)

public:
    explicit OpenCourseChapterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~OpenCourseChapterCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    // The content's lowest edge, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;

    Label *lblChapterCount() const { return m_lblChapterCount; }
    ImageView *ivIconType() const { return m_ivIconType; }
    Label *lblChapterName() const { return m_lblChapterName; }
    View *vLine() const { return m_vLine; }
    View *vBackgroundView() const { return m_vBackgroundView; }

private:
    Label *m_lblChapterCount = nullptr;
    ImageView *m_ivIconType = nullptr;
    Label *m_lblChapterName = nullptr;
    View *m_vLine = nullptr;
    View *m_vBackgroundView = nullptr;
};
