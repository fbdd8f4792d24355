/*
 * Draws one row of the downloading edit screen. The constructor makes the cover, labels and
 * progress bar once, and layoutSubviews both places them and fills them from the model held by the
 * base class. A new model therefore becomes visible only through a layout pass.
 */
#include "downloads/screens/DownloadingEditCell.h"

#include "downloads/data/DownloadRowRules.h"
#include "downloads/data/DownloadingEditCellModel.h"
#include "downloads/screens/DownloadRowViews.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

DownloadingEditCell::DownloadingEditCell(CellStyle style, const QString &reuseIdentifier)
    : DownloadEditCell(style, reuseIdentifier)
{
    // Only the left edge and the size given here matter for long: the cover is the one view that
    // layoutSubviews does not place again.
    m_ivCover = new ImageView(QRectF(contentLeft, 10, 80, 60));
    m_ivCover->setContentMode(ContentMode::ScaleAspectFill);
    m_ivCover->setClipsToBounds(true);
    contentView()->addSubview(m_ivCover);
    m_lblTitle = DownloadRowViews::makeLabel(contentView(), 15, QColor(0x33, 0x33, 0x33));
    m_lblState = DownloadRowViews::makeLabel(contentView(), 12, DownloadRowViews::orange());
    m_lblProgress = DownloadRowViews::makeLabel(contentView(), 12, QColor(0x99, 0x99, 0x99));
    m_pvDownload = new ProgressBar(QRectF(contentLeft + 90, 62, 150, 2));
    m_pvDownload->setProgressTintColor(DownloadRowViews::green());
    contentView()->addSubview(m_pvDownload);
}

DownloadingEditCell::~DownloadingEditCell() = default;

// The base class lays out its part first. The columns then start 90 points after contentLeft,
// which leaves 10 points beside the 80 wide cover.
void DownloadingEditCell::layoutSubviews()
{
    DownloadEditCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double left = contentLeft + 90;
    m_lblTitle->setFrame(QRectF(left, 10, width - left - 10, 22));
    m_lblState->setFrame(QRectF(left, 36, 60, 18));
    // Starts after the 60 wide state label and ends 10 points before the right edge: left + 60 +
    // (width - left - 70) = width - 10.
    m_lblProgress->setFrame(QRectF(left + 60, 36, width - left - 70, 18));
    m_pvDownload->setFrame(QRectF(left, 62, width - left - 20, 2));
    // With no model, or one of another type, only the frames are set.
    const auto downloading = std::dynamic_pointer_cast<DownloadingEditCellModel>(model());
    if (!downloading)
        return;
    DownloadRowViews::loadCover(m_ivCover, downloading->coverUrl);
    m_lblTitle->setText(downloading->title);
    // A running download shows no state text, so the choice below only has to tell waiting from
    // paused.
    m_lblState->setHidden(downloading->state == DownloadRowRules::Downloading);
    m_lblState->setText(downloading->state == DownloadRowRules::Waiting ? QStringLiteral("等待中")
                                                                         : QStringLiteral("已暂停"));
    m_pvDownload->setProgress(downloading->progress);
    // The arrived size is worked out from the total and the progress, so the label and the bar
    // agree with each other.
    const qint64 arrived = DownloadRowRules::downloadedBytes(downloading->totalSize, downloading->progress);
    m_lblProgress->setText(DownloadRowRules::megabytes(arrived) + QLatin1Char('/')
                           + DownloadRowRules::megabytes(downloading->totalSize));
}
