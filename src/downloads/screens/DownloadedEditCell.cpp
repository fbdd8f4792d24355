/*
 * Adds cover, title and sizes to the common edit row, to the right of contentLeft. The constructor
 * makes the subviews; layoutSubviews lets the base class lay out first, then places these and
 * fills them from the model the base class holds. Unlike the row of the downloaded tab it has no
 * update button, so the size labels alone tell the course's state.
 */
#include "downloads/screens/DownloadedEditCell.h"

#include "downloads/data/DownloadRowRules.h"
#include "downloads/data/DownloadedEditCellModel.h"
#include "downloads/screens/DownloadRowViews.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/widget/LPLabel.h"

#include <QFont>

DownloadedEditCell::DownloadedEditCell(CellStyle style, const QString &reuseIdentifier)
    : DownloadEditCell(style, reuseIdentifier)
{
    m_ivCover = new ImageView(QRectF(contentLeft, 10, 80, 60));
    m_ivCover->setContentMode(ContentMode::ScaleAspectFill);
    m_ivCover->setClipsToBounds(true);
    contentView()->addSubview(m_ivCover);
    m_lblTitle = DownloadRowViews::makeLabel(contentView(), 15, QColor(0x33, 0x33, 0x33));
    m_lblCurrentSize = new LPLabel;
    m_lblCurrentSize->setFont(Font::systemFont(13));
    m_lblCurrentSize->setTextColor(QColor(0x99, 0x99, 0x99));
    contentView()->addSubview(m_lblCurrentSize);
    m_lblNewlySize = DownloadRowViews::makeLabel(contentView(), 13, DownloadRowViews::green());
}

DownloadedEditCell::~DownloadedEditCell() = default;

void DownloadedEditCell::layoutSubviews()
{
    DownloadEditCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    // The cover starts at contentLeft and is 80 wide, so the text begins 10 points after it. The
    // new size begins 75 points further on, just past the 70 points of the old size.
    const double left = contentLeft + 90;
    m_lblTitle->setFrame(QRectF(left, 10, width - left - 10, 22));
    m_lblCurrentSize->setFrame(QRectF(left, 46, 70, 20));
    m_lblNewlySize->setFrame(QRectF(left + 75, 46, 80, 20));
    // The base class holds the model under a general type. If it is null or of another kind, the
    // cast gives null and only the frames are set.
    const auto downloaded = std::dynamic_pointer_cast<DownloadedEditCellModel>(model());
    if (!downloaded)
        return;
    DownloadRowViews::loadCover(m_ivCover, downloaded->coverUrl);
    m_lblTitle->setText(downloaded->title);
    m_lblCurrentSize->setText(DownloadRowRules::megabytes(downloaded->currentSize));
    // Invalid wins over an offered update. Each branch sets the hidden flag and the
    // strike-through, as a reused cell keeps those of its former row.
    if (downloaded->invalide) {
        m_lblNewlySize->setText(QStringLiteral("已失效"));
        m_lblNewlySize->setHidden(false);
        m_lblCurrentSize->setStrikeThroughEnabled(false);
    } else if (downloaded->needUpdate) {
        m_lblNewlySize->setText(DownloadRowRules::megabytes(downloaded->newlySize));
        m_lblNewlySize->setHidden(false);
        m_lblCurrentSize->setStrikeThroughEnabled(true);
    } else {
        m_lblNewlySize->setHidden(true);
        m_lblCurrentSize->setStrikeThroughEnabled(false);
    }
}
