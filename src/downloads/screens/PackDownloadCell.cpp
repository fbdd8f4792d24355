/*
 * Base row that can slide its content aside to uncover a check box. setModel only stores the model
 * and asks for layout; layoutSubviews then draws the tick, the line and the positions. edit moves
 * the same views with an animation, and both ways go through placeEditViews, so they end in the
 * same place.
 */
#include "downloads/screens/PackDownloadCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <algorithm>

PackDownloadCell::PackDownloadCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    // Outside the edit mode the box spans -37 to -15, left of the row, and clipping keeps it out
    // of sight.
    setClipsToBounds(true);
    // Centred in the height: (80 - 22) / 2 = 29 points from the top.
    m_ivCheckbox = new ImageView(QRectF(checkboxLeft(false), (rowHeight - 22) / 2, 22, 22));
    m_ivCheckbox->setAccessibilityLabel(QStringLiteral("选择"));
    contentView()->addSubview(m_ivCheckbox);
    m_vContent = new View(QRectF(contentLeft(false), 0, 375 - 16, rowHeight));
    contentView()->addSubview(m_vContent);
    m_vBottomLine = new View(QRectF(8, rowHeight - 1, 375 - 8, 1));
    m_vBottomLine->setBackgroundColor(QColor(0xe5, 0xe5, 0xe5));
    contentView()->addSubview(m_vBottomLine);
}

PackDownloadCell::~PackDownloadCell() = default;

void PackDownloadCell::setModel(const PackDownloadCellModel::Ptr &model)
{
    m_model = model;
    setNeedsLayout();
}

void PackDownloadCell::edit(bool)
{
    // Copied before the animation, so the target stays fixed even if the model changes. A row
    // without a model goes to its normal place.
    const bool editing = m_model && m_model->editing;
    Animator::animate(editDuration, [this, editing] { placeEditViews(editing); });
}

void PackDownloadCell::placeEditViews(bool editing)
{
    QRectF box = m_ivCheckbox->frame();
    box.moveLeft(checkboxLeft(editing));
    m_ivCheckbox->setFrame(box);
    // The content narrows as it slides, so that nothing at its right edge leaves the row.
    const double left = contentLeft(editing);
    // For a 375 wide row the content is 375 - 8 - 8 = 359 wide normally and 375 - 62 - 8 = 305 in
    // the edit mode. The lower bound of 0 keeps a very narrow row from getting a negative width.
    m_vContent->setFrame(QRectF(left, 0, std::max(0.0, bounds().width() - left - 8), rowHeight));
}

void PackDownloadCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = bounds().width();
    m_vBottomLine->setFrame(QRectF(8, bounds().height() - 1, width - 8, 1));
    if (!m_model)
        return;
    m_ivCheckbox->setImage(Image::named(m_model->checked ? QStringLiteral("download_checked")
                                                         : QStringLiteral("download_unchecked")));
    m_ivCheckbox->setAccessibilityLabel(m_model->checked ? QStringLiteral("已选择") : QStringLiteral("选择"));
    // A running slide keeps its course; otherwise the views sit where the mode puts them.
    if (!Animator::hasAnimations(m_vContent))
        placeEditViews(m_model->editing);
    // The last row has no neighbour below it to be separated from.
    m_vBottomLine->setHidden(m_model->isLast);
}
