#include "report/screens/LineCell.h"

#include <QColor>

LineCell::LineCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_line(new View(QRectF(10, 0, 300, 1)))
{
    m_line->setBackgroundColor(QColor(227, 227, 227));
    // Made for a 320-point row: it keeps its 10-point margin on both sides in a wider one.
    m_line->setAutoresizingMask(FlexibleWidth);
    contentView()->addSubview(m_line);
    setSelectionStyle(SelectionStyle::None);
}

LineCell::~LineCell() = default;

double LineCell::heightForObject(KWCellObject *, const IndexPath &, TableView *)
{
    return 1;
}

bool LineCell::shouldUpdateCellWithObject(KWCellObject *)
{
    return true;
}
