/*
 * Draws one finished course package and passes on the tap on its update button. The constructor
 * builds the subviews once; layoutSubviews places them and copies the current model into them, so
 * a changed model shows only after a layout pass. A tap runs update, which hands the model's
 * course id to the delegate; the cell starts no download itself.
 */
#include "downloads/screens/PackDownloadedCell.h"

#include "downloads/data/PackDownloadedCellModel.h"
#include "downloads/screens/DownloadRowViews.h"
#include "downloads/screens/PackDownloadedCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

PackDownloadedCell::PackDownloadedCell(CellStyle style, const QString &reuseIdentifier)
    : PackDownloadCell(style, reuseIdentifier)
{
    m_ivCover = new ImageView(QRectF(0, 10, 80, 60));
    m_ivCover->setContentMode(ContentMode::ScaleAspectFill);
    m_ivCover->setClipsToBounds(true);
    vContent()->addSubview(m_ivCover);
    m_lblTitle = DownloadRowViews::makeLabel(vContent(), 15, QColor(0x33, 0x33, 0x33));
    m_lblCurrentSize = DownloadRowViews::makeLabel(vContent(), 13, QColor(0x99, 0x99, 0x99));
    m_lblStatus = DownloadRowViews::makeLabel(vContent(), 12, DownloadRowViews::green());
    m_lblStatus->setText(QStringLiteral("有更新"));
    m_lblStatus->setTextAlignment(Qt::AlignCenter);
    m_btnUpdate = new Button(QRectF(0, 0, 44, 36));
    m_btnUpdate->setImage(Image::named(QStringLiteral("download_update")));
    m_btnUpdate->setAccessibilityLabel(QStringLiteral("更新"));
    m_btnUpdate->addTarget(this, Control::TouchUpInside, [this](Control *) { update(); });
    vContent()->addSubview(m_btnUpdate);
    // They keep to the content's right edge while it narrows in the edit mode.
    m_lblTitle->setAutoresizingMask(FlexibleWidth);
    m_btnUpdate->setAutoresizingMask(FlexibleLeftMargin);
    m_lblStatus->setAutoresizingMask(FlexibleLeftMargin);
}

PackDownloadedCell::~PackDownloadedCell() = default;

void PackDownloadedCell::setDelegate(PackDownloadedCellDelegate *delegate)
{
    m_delegate.reset(delegate);
}

void PackDownloadedCell::update()
{
    // With no delegate, or before a model is set, the tap does nothing.
    if (PackDownloadedCellDelegate *delegate = m_delegate.get(); delegate && model())
        delegate->packDownloadedCell(this, model()->courseId);
}

void PackDownloadedCell::layoutSubviews()
{
    PackDownloadCell::layoutSubviews();
    const double width = vContent()->bounds().width();
    // The title ends 8 points left of the button: at a content width of 375 it spans 90 to 315 and
    // the button starts at 323.
    m_lblTitle->setFrame(QRectF(90, 12, width - 150, 22));
    m_lblCurrentSize->setFrame(QRectF(90, 46, 120, 20));
    m_btnUpdate->setFrame(QRectF(width - 52, 12, 44, 36));
    m_lblStatus->setFrame(QRectF(width - 60, 48, 60, 18));
    // Frames are set before this check, so with no model, or one of another kind, the cell is
    // still laid out but keeps the content it had.
    const auto downloaded = std::dynamic_pointer_cast<PackDownloadedCellModel>(model());
    if (!downloaded)
        return;
    DownloadRowViews::loadCover(m_ivCover, downloaded->coverUrl);
    m_lblTitle->setText(downloaded->title);
    m_lblCurrentSize->setAttributedText(DownloadRowViews::sizeText(downloaded->currentSize));
    const bool offer = downloaded->offersUpdate();
    // Set on each pass, both ways, because a reused cell still has the visibility its last row
    // left.
    m_btnUpdate->setHidden(!offer);
    m_lblStatus->setHidden(!offer);
}
