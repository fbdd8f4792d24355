/*
 * Draws one course package that is still on its way. The constructor builds the subviews, and each
 * layout pass places them and reads title, cover, state and progress from the model. The cell
 * keeps no copy of that state and handles no taps, so fresh progress appears only when the model
 * changes and a layout follows.
 */
#include "downloads/screens/PackDownloadingCell.h"

#include "downloads/data/DownloadRowRules.h"
#include "downloads/data/PackDownloadingCellModel.h"
#include "downloads/screens/DownloadRowViews.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

PackDownloadingCell::PackDownloadingCell(CellStyle style, const QString &reuseIdentifier)
    : PackDownloadCell(style, reuseIdentifier)
{
    m_ivCover = new ImageView(QRectF(0, 10, 80, 60));
    m_ivCover->setContentMode(ContentMode::ScaleAspectFill);
    m_ivCover->setClipsToBounds(true);
    vContent()->addSubview(m_ivCover);
    m_lblTitle = DownloadRowViews::makeLabel(vContent(), 15, QColor(0x33, 0x33, 0x33));
    m_lblProgress = DownloadRowViews::makeLabel(vContent(), 12, QColor(0x99, 0x99, 0x99));
    // This width lasts only until the first layout pass, which derives it from the content width.
    m_pvDownload = new ProgressBar(QRectF(90, 62, 150, 2));
    m_pvDownload->setProgressTintColor(DownloadRowViews::green());
    vContent()->addSubview(m_pvDownload);
    m_lblState = DownloadRowViews::makeLabel(vContent(), 12, QColor(0x66, 0x66, 0x66));
    m_lblState->setTextAlignment(Qt::AlignCenter);
    m_ivStatus = new ImageView(QRectF(0, 0, 20, 20));
    vContent()->addSubview(m_ivStatus);
    // They keep to the content's right edge while it narrows in the edit mode.
    m_lblTitle->setAutoresizingMask(FlexibleWidth);
    m_lblProgress->setAutoresizingMask(FlexibleWidth);
    m_pvDownload->setAutoresizingMask(FlexibleWidth);
    m_ivStatus->setAutoresizingMask(FlexibleLeftMargin);
    m_lblState->setAutoresizingMask(FlexibleLeftMargin);
}

PackDownloadingCell::~PackDownloadingCell() = default;

void PackDownloadingCell::layoutSubviews()
{
    PackDownloadCell::layoutSubviews();
    const double width = vContent()->bounds().width();
    m_lblTitle->setFrame(QRectF(90, 12, width - 160, 22));
    m_lblProgress->setFrame(QRectF(90, 38, width - 160, 18));
    m_pvDownload->setFrame(QRectF(90, 62, width - 170, 2));
    // Icon and state text share the centre line width - 40: at a width of 375 the icon spans 325
    // to 345 and the text 305 to 365. The bar stops at 295, clear of both.
    m_ivStatus->setFrame(QRectF(width - 50, 18, 20, 20));
    m_lblState->setFrame(QRectF(width - 70, 44, 60, 18));
    const auto downloading = std::dynamic_pointer_cast<PackDownloadingCellModel>(model());
    if (!downloading)
        return;
    DownloadRowViews::loadCover(m_ivCover, downloading->coverUrl);
    m_lblTitle->setText(downloading->title);
    // The text names what a tap will do, not the state itself: a running download offers to pause,
    // a paused one to start.
    switch (downloading->state) {
    case DownloadRowRules::Downloading:
        m_ivStatus->setImage(Image::named(QStringLiteral("list_continue")));
        m_lblState->setText(QStringLiteral("点击暂停"));
        break;
    case DownloadRowRules::Paused:
        m_ivStatus->setImage(Image::named(QStringLiteral("list_pause")));
        m_lblState->setText(QStringLiteral("点击开始"));
        break;
    // States other than these two read as connecting and show the icon of a running download.
    default:
        m_ivStatus->setImage(Image::named(QStringLiteral("list_continue")));
        m_lblState->setText(QStringLiteral("正在连接"));
        break;
    }
    m_pvDownload->setProgress(downloading->progress);
    // The byte count is derived from the same total and progress that feed the bar, so the text
    // and the bar agree.
    const qint64 arrived = DownloadRowRules::downloadedBytes(downloading->totalSize, downloading->progress);
    m_lblProgress->setAttributedText(DownloadRowViews::progressText(arrived, downloading->totalSize));
}
