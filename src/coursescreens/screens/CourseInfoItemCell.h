#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class Label;

// A fact of a course: its title over its text, the row as high as the text needs.
class CourseInfoItemCell final : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseInfoItemCell)

public:
    static constexpr double kDescWidth = 281;

    explicit CourseInfoItemCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseInfoItemCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    double calculatedContentHeightFromSubviewFrames() override;

    Label *lblItemTitle() const { return m_lblItemTitle; }
    Label *lblItemDesc() const { return m_lblItemDesc; }
    View *vBackgourd() const { return m_vBackgourd; }

private:
    Label *m_lblItemTitle = nullptr;
    Label *m_lblItemDesc = nullptr;
    View *m_vBackgourd = nullptr;
};
