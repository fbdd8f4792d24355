/*
 * Lays out one experience entry in code and fills it from a model. The views are created once in
 * the constructor, and later calls only change their texts and the line's visibility, so a cell
 * can be reused for another entry.
 */
#include "mine/screens/MyExpCell.h"

#include "mine/data/MyExpModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"

MyExpCell::MyExpCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_lblName = MineParts::label(QRectF(15, 12, 240, 20), 15, QColor(0x33, 0x33, 0x33));
    m_lblDate = MineParts::label(QRectF(15, 36, 240, 16), 12, QColor(0x99, 0x99, 0x99));
    m_lblExp = MineParts::label(QRectF(255, 21, 105, 22), 15, QColor(0x28, 0x9b, 0x62));
    m_lblExp->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The flexible left margin keeps the figure at the right edge when the cell is wider than 375.
    m_lblExp->setAutoresizingMask(View::FlexibleLeftMargin);
    // With a row height of 64 the line starts at 63.5, flush with the cell's bottom edge.
    m_vBottom = MineParts::line(QRectF(15, rowHeight - 0.5, 360, 0.5));
    // The casts give the braced list a single element type; Label and View pointers mixed would
    // not let the compiler deduce one.
    for (View *view : {static_cast<View *>(m_lblName), static_cast<View *>(m_lblDate), static_cast<View *>(m_lblExp), m_vBottom})
        contentView()->addSubview(view);
}

MyExpCell::~MyExpCell() = default;

void MyExpCell::setupCellWithMyExpModel(const MyExpModel &model)
{
    m_lblName->setText(model.item_name);
    m_lblExp->setText(QStringLiteral("+ %1 经验").arg(model.item_exp));
    m_lblDate->setText(DateFormat::showTimeByTypeC(model.item_time));
    // The label is read back from the three texts just set, so it has to be built last.
    setAccessibilityLabel(QStringList{m_lblName->text(), m_lblExp->text(), m_lblDate->text()}.join(QLatin1Char(' ')).trimmed());
}

void MyExpCell::hideBottomLine(bool hide)
{
    m_vBottom->setHidden(hide);
}
