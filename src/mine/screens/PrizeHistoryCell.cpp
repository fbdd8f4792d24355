/*
 * Lays out one prize row and fills it from a row object. The constructor creates the views once,
 * at fixed places in a 375 wide design, and shouldUpdateCellWithObject then only replaces their
 * contents, so a reused cell takes on the next prize without new views.
 */
#include "mine/screens/PrizeHistoryCell.h"

#include "mine/screens/MineParts.h"
#include "mine/screens/PrizeHistoryCellObject.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"

PrizeHistoryCell::PrizeHistoryCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_itemImageView = new ImageView(QRectF(15, 15, 70, 70));
    m_itemImageView->setContentMode(View::ContentMode::ScaleAspectFill);
    m_itemImageView->setClipsToBounds(true);
    m_itemImageView->setCornerRadius(4);
    m_nameLabel = MineParts::label(QRectF(97, 14, 190, 22), 16, QColor(0x33, 0x33, 0x33), true);
    m_statusLabel = MineParts::label(QRectF(287, 14, 73, 22), 13, QColor(0x99, 0x99, 0x99));
    m_statusLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label ends at 287 + 73 = 360, 15 short of the right edge; the flexible left margin keeps
    // that gap when the cell is wider.
    m_statusLabel->setAutoresizingMask(View::FlexibleLeftMargin);
    m_statusDesLabel = MineParts::label(QRectF(97, 40, 263, 36), 13, QColor(0x66, 0x66, 0x66));
    m_statusDesLabel->setNumberOfLines(2);
    m_statusDesLabel->setAutoresizingMask(View::FlexibleWidth);
    m_timeLabel = MineParts::label(QRectF(97, 76, 263, 16), 12, QColor(0x99, 0x99, 0x99));
    // The casts give the braced list a single element type, which the loop needs because ImageView
    // and Label pointers differ.
    for (View *view : {static_cast<View *>(m_itemImageView), static_cast<View *>(m_nameLabel),
                       static_cast<View *>(m_statusLabel), static_cast<View *>(m_statusDesLabel),
                       static_cast<View *>(m_timeLabel)})
        contentView()->addSubview(view);
    // The line fills the last half point of the row, from 100.5 to 101, and starts at 15 to align
    // with the picture.
    contentView()->addSubview(MineParts::line(QRectF(15, rowHeight - 0.5, 360, 0.5)));
}

PrizeHistoryCell::~PrizeHistoryCell() = default;

bool PrizeHistoryCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    // The cast gives null for a null object or one of another kind, and the method returns false
    // before it touches a view.
    auto *row = qobject_cast<PrizeHistoryCellObject *>(object);
    if (!row)
        return false;
    const PrizeHistoryModel &prize = row->prizeHistoryModel();
    ImageViewLoading::setImageWithURL(m_itemImageView, prize.img_url, QStringLiteral("user_default_avatar2"));
    m_nameLabel->setText(prize.prize_name);
    m_statusDesLabel->setText(prize.stateDesription());
    m_timeLabel->setText(prize.dateString());
    // Built from the label texts just set, so it must come after them. Trimming drops the spaces
    // left at either end when the name or the date is empty.
    setAccessibilityLabel(QStringList{prize.prize_name, m_statusDesLabel->text(), m_timeLabel->text()}.join(QLatin1Char(' ')).trimmed());
    return true;
}
