/*
 * Builds a download row once in the constructor and, at each layout pass, places it and fills it
 * from the model. The model's state decides the state label and which of the two buttons shows,
 * and its progress drives both the bar and the megabyte text. Taps go through pause() or start()
 * to the delegate with the course id; the cell does not touch the download or its own state.
 */
#include "downloads/screens/DownloadingCell2.h"

#include "downloads/data/DownloadRowRules.h"
#include "downloads/screens/DownloadRowViews.h"
#include "downloads/screens/DownloadingCell2Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

DownloadingCell2::DownloadingCell2(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 80));
    m_ivCover = new ImageView(QRectF(10, 10, 80, 60));
    m_ivCover->setContentMode(ContentMode::ScaleAspectFill);
    m_ivCover->setClipsToBounds(true);
    contentView()->addSubview(m_ivCover);
    m_lblTitle = DownloadRowViews::makeLabel(contentView(), 15, QColor(0x33, 0x33, 0x33));
    m_lblProgress = DownloadRowViews::makeLabel(contentView(), 12, QColor(0x99, 0x99, 0x99));
    m_lblState = DownloadRowViews::makeLabel(contentView(), 12, DownloadRowViews::orange());
    m_pvDownload = new ProgressBar(QRectF(100, 62, 180, 2));
    m_pvDownload->setProgressTintColor(DownloadRowViews::green());
    contentView()->addSubview(m_pvDownload);
    m_btnPause = new Button(QRectF(0, 0, 56, 30));
    m_btnPause->setTitle(QStringLiteral("暂停"));
    m_btnStart = new Button(QRectF(0, 0, 56, 30));
    m_btnStart->setTitle(QStringLiteral("开始"));
    for (Button *button : {m_btnPause, m_btnStart}) {
        button->setTitleColor(DownloadRowViews::green());
        button->setBorderColor(DownloadRowViews::green());
        button->setBorderWidth(1);
        button->setCornerRadius(4);
        contentView()->addSubview(button);
    }
    m_btnPause->addTarget(this, Control::TouchUpInside, [this](Control *) { pause(); });
    m_btnStart->addTarget(this, Control::TouchUpInside, [this](Control *) { start(); });
    m_vBottomLine = new View;
    m_vBottomLine->setBackgroundColor(QColor(0xe5, 0xe5, 0xe5));
    contentView()->addSubview(m_vBottomLine);
}

DownloadingCell2::~DownloadingCell2() = default;

// Only stores the model and requests a layout pass; layoutSubviews carries its values into the
// views. New progress written into the same model needs another pass to show.
void DownloadingCell2::setModel(const DownloadingCell2Model::Ptr &model)
{
    m_model = model;
    setNeedsLayout();
}

// The buttons do not swap here. They do so when the cell is laid out with a model whose state has
// changed, so the row shows the model's state and not the tap.
void DownloadingCell2::pause()
{
    if (DownloadingCell2Delegate *delegate = m_delegate.get(); delegate && m_model)
        delegate->downloadingCell2Pause(this, m_model->courseId);
}

void DownloadingCell2::start()
{
    if (DownloadingCell2Delegate *delegate = m_delegate.get(); delegate && m_model)
        delegate->downloadingCell2Start(this, m_model->courseId);
}

void DownloadingCell2::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    // Title, progress text and bar end at the same edge, 10 points before the buttons. At a width
    // of 375 that edge is 295 and the buttons begin at 305.
    m_lblTitle->setFrame(QRectF(100, 10, width - 180, 22));
    m_lblState->setFrame(QRectF(100, 36, 60, 18));
    m_lblProgress->setFrame(QRectF(160, 36, width - 240, 18));
    m_pvDownload->setFrame(QRectF(100, 62, width - 180, 2));
    m_btnPause->setFrame(QRectF(width - 70, 25, 56, 30));
    // Both buttons share one frame, so exactly one of them may be visible; the running test below
    // sees to that.
    m_btnStart->setFrame(QRectF(width - 70, 25, 56, 30));
    m_vBottomLine->setFrame(QRectF(10, height - 1, width - 10, 1));
    if (!m_model)
        return;
    DownloadRowViews::loadCover(m_ivCover, m_model->coverUrl);
    m_lblTitle->setText(m_model->title);
    const int state = m_model->state;
    // A downloading row hides this label, since its progress speaks for it. The text is still set
    // to "已暂停" in that case but is not seen; of the visible states, all but Waiting read as
    // paused.
    m_lblState->setHidden(state == DownloadRowRules::Downloading);
    m_lblState->setText(state == DownloadRowRules::Waiting ? QStringLiteral("等待中") : QStringLiteral("已暂停"));
    // A waiting download counts as running, so it can be paused before it begins. Any other state
    // than these two offers the start button.
    const bool running = state == DownloadRowRules::Waiting || state == DownloadRowRules::Downloading;
    m_btnPause->setHidden(!running);
    m_btnStart->setHidden(running);
    m_pvDownload->setProgress(m_model->progress);
    // The arrived bytes are worked out from the total size and the same progress the bar shows, so
    // text and bar agree. The text reads arrived size, a slash, total size.
    const qint64 arrived = DownloadRowRules::downloadedBytes(m_model->totalSize, m_model->progress);
    m_lblProgress->setText(DownloadRowRules::megabytes(arrived) + QLatin1Char('/')
                           + DownloadRowRules::megabytes(m_model->totalSize));
    m_vBottomLine->setHidden(m_model->isLast);
}
