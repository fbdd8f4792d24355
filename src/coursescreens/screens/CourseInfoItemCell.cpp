/*
 * Lays out a title above a text of any length on a white background. updateCellWithObject fills
 * both labels, measures the text and stretches the background to fit; the row height is then taken
 * from the subview frames.
 */
#include "coursescreens/screens/CourseInfoItemCell.h"

#include "coursescreens/screens/CourseInfoItemCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

CourseInfoItemCell::CourseInfoItemCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 320, 60));
    setSelectionStyle(SelectionStyle::None);
    m_vBackgourd = new View(QRectF(10, 0, 300, 55));
    m_vBackgourd->setBackgroundColor(Qt::white);
    contentView()->addSubview(m_vBackgourd);
    m_lblItemTitle = new Label(QRectF(20, 8, kDescWidth, 20));
    m_lblItemTitle->setFont(Font::boldSystemFont(15));
    contentView()->addSubview(m_lblItemTitle);
    m_lblItemDesc = new Label(QRectF(20, 32, kDescWidth, 18));
    m_lblItemDesc->setFont(Font::systemFont(14));
    // Zero lines means no limit, which lets the text wrap as far as it needs.
    m_lblItemDesc->setNumberOfLines(0);
    m_lblItemDesc->setTextColor(QColor(0x66, 0x66, 0x66));
    contentView()->addSubview(m_lblItemDesc);
    // Called last, when all three views have their starting frames and are in the content view.
    storeSubViewFrame();
}

CourseInfoItemCell::~CourseInfoItemCell() = default;

void CourseInfoItemCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CourseInfoItemCellObj *>(object);
    if (!row)
        return;
    m_lblItemTitle->setText(row->itemTitle());
    m_lblItemDesc->setText(row->itemDesc());
    // Measures against the constant width, not the label's current one, which the previous text
    // may have narrowed. The huge height leaves the text effectively unbounded.
    const QSizeF fits = m_lblItemDesc->sizeThatFits(QSizeF(kDescWidth, 1e6));
    QRectF desc = m_lblItemDesc->frame();
    desc.setSize(fits);
    m_lblItemDesc->setFrame(desc);
    QRectF background = m_vBackgourd->frame();
    // Keeps 5 below the text. A text 18 high ends at 50 and gives 55, the starting height; one 36
    // high ends at 68 and gives 73.
    background.setHeight(desc.bottom() + 5 - background.top());
    m_vBackgourd->setFrame(background);
    setAccessibilityLabel(row->itemTitle() + QLatin1Char(' ') + row->itemDesc());
}

double CourseInfoItemCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
