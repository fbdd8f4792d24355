/*
 * Draws the tick box and separator shared by the edit rows. The constructor builds both views
 * once, setModel stores the model and asks for a layout pass, and layoutSubviews turns the model
 * into the tick image, its spoken label and a shown or hidden line.
 */
#include "downloads/screens/DownloadEditCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

DownloadEditCell::DownloadEditCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 80));
    m_ivChecked = new ImageView(QRectF(15, 29, 22, 22));
    contentView()->addSubview(m_ivChecked);
    m_vBottomLine = new View;
    m_vBottomLine->setBackgroundColor(QColor(0xe5, 0xe5, 0xe5));
    contentView()->addSubview(m_vBottomLine);
}

DownloadEditCell::~DownloadEditCell() = default;

void DownloadEditCell::setModel(const DownloadEditCellModel::Ptr &model)
{
    m_model = model;
    setNeedsLayout();
}

void DownloadEditCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    // In a 375 by 80 content view the line runs from x 10 to 375 at y 79.
    m_vBottomLine->setFrame(QRectF(10, bounds.height() - 1, bounds.width() - 10, 1));
    // A null model leaves the tick image and the line's visibility as they were.
    if (!m_model)
        return;
    m_ivChecked->setImage(Image::named(m_model->checked ? QStringLiteral("download_checked")
                                                        : QStringLiteral("download_unchecked")));
    m_ivChecked->setAccessibilityLabel(m_model->checked ? QStringLiteral("已选择") : QStringLiteral("选择"));
    m_vBottomLine->setHidden(m_model->isLast);
}
