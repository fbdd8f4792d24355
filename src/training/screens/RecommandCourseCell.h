#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <QList>
#include <QPointer>

class IndexPath;
class SubCourseCell;
class TableView;

// A row of two course cards side by side, each on a shadowed card; the second card hides when
// its row has no second course. The screen that shows the row sets each card's tap.
class RecommandCourseCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommandCourseCell)

public:
    static constexpr double rowHeight = 120;

    explicit RecommandCourseCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~RecommandCourseCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;

    SubCourseCell *vCourseCell1() const { return m_vCourseCell1; }
    SubCourseCell *vCourseCell2() const { return m_vCourseCell2; }
    View *vBackground() const { return m_vBackground; }
    bool endOffSection() const { return m_endOffSection; }
    // The row's background gets its corners: the upper two rounded, or for the row that
    // closes its section the lower two, with a shadow below.
    void setEndOffSection(bool end);

private:
    View *m_vBackground = nullptr;
    SubCourseCell *m_vCourseCell1 = nullptr;
    SubCourseCell *m_vCourseCell2 = nullptr;
    QList<QPointer<View>> m_cardShadows;
    bool m_endOffSection = false;
};
