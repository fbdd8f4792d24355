/*
 * Draws one download task as a table row and passes its button taps on. configureDataWithModel
 * stores the task and shows it as finished, running or idle. A tap gives the cell itself to the
 * delegate, which reads the task back through fileDownload; the cell does not start or stop the
 * task on its own.
 */
#include "course/screens/KvDownloadCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace {

Button *rowButton(const QString &title)
{
    auto *button = new Button;
    button->setTitle(title);
    button->setTitleColor(QColor(0x28, 0x9b, 0x62));
    button->setTitleColor(QColor(0xc0, 0xc0, 0xc0), Control::Disabled);
    button->titleLabel()->setFont(Font::systemFont(14));
    return button;
}

} // namespace

KvDownloadCell::KvDownloadCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    m_fileNameLabel = new Label;
    m_fileNameLabel->setFont(Font::systemFont(14));
    m_progressView = new ProgressBar;
    m_startButton = rowButton(QStringLiteral("Start"));
    m_stopButton = rowButton(QStringLiteral("Stop"));
    m_readyLabel = new Label;
    m_readyLabel->setText(QStringLiteral("Ready"));
    m_readyLabel->setFont(Font::systemFont(14));
    m_readyLabel->setTextAlignment(Qt::AlignCenter);
    // Starts hidden because it takes the same place as the two buttons.
    m_readyLabel->setHidden(true);
    for (View *part : QList<View *>{m_fileNameLabel, m_progressView, m_startButton, m_stopButton, m_readyLabel})
        contentView()->addSubview(part);
    m_startButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { startButtonClicked(sender); });
    m_stopButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { stopButtonClicked(sender); });
}

KvDownloadCell::~KvDownloadCell() = default;

void KvDownloadCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const QRectF box = contentView()->bounds();
    const double buttons = 120;
    // At a width of 320 the name is 180 wide and ends at 192, 8 before the buttons at 200. The max
    // keeps a narrow row from getting a negative width.
    m_fileNameLabel->setFrame(QRectF(12, 4, std::max(0.0, box.width() - buttons - 20), 24));
    m_progressView->setFrame(QRectF(12, 34, std::max(0.0, box.width() - buttons - 20), 4));
    m_startButton->setFrame(QRectF(box.width() - buttons, 5, 60, 40));
    m_stopButton->setFrame(QRectF(box.width() - 60, 5, 56, 40));
    // Spans both buttons, from 200 to 316 at a width of 320.
    m_readyLabel->setFrame(QRectF(box.width() - buttons, 5, buttons - 4, 40));
}

void KvDownloadCell::configureDataWithModel(const CDDownloadTask::Ptr &task)
{
    // Stored before the null check, so a reused cell given null no longer hands its old task to
    // the delegate.
    m_fileDownload = task;
    if (!task)
        return;
    m_fileNameLabel->setText(task->fileName);
    m_progressView->setProgress(task->downloadProgress());
    // A reused cell may have shown a finished task, so the buttons come back before the state is
    // chosen.
    m_startButton->setHidden(false);
    m_stopButton->setHidden(false);
    m_readyLabel->setHidden(true);
    // Completion is tested first: a task flagged both complete and running shows as ready.
    if (task->downloadComplete()) {
        ui_finishDownload();
    } else if (task->isDownloading()) {
        ui_downloading();
    } else {
        // An identifier of -1 means not started: the row offers `Start` and Stop is disabled. Any
        // other value offers `Resume` with Stop enabled.
        const bool started = task->taskIdentifier() != -1;
        m_startButton->setTitle(started ? QStringLiteral("Resume") : QStringLiteral("Start"));
        m_startButton->setAccessibilityLabel(m_startButton->title());
        m_stopButton->setEnabled(started);
    }
}

// Restores the visibility of the buttons itself, so it also works when called on a row that shows
// the ready label.
void KvDownloadCell::ui_downloading()
{
    m_startButton->setTitle(QStringLiteral("Pause"));
    m_startButton->setAccessibilityLabel(m_startButton->title());
    m_stopButton->setEnabled(true);
    m_startButton->setHidden(false);
    m_stopButton->setHidden(false);
    m_readyLabel->setHidden(true);
}

void KvDownloadCell::ui_finishDownload()
{
    // Fills the bar whatever progress the task reports.
    m_progressView->setProgress(1.0);
    m_startButton->setHidden(true);
    m_stopButton->setHidden(true);
    m_readyLabel->setHidden(false);
}

void KvDownloadCell::startButtonClicked(QObject *)
{
    if (KvDownloadCellDelegate *d = m_delegate.get())
        d->KvDownloadCellDidStart(this);
}

void KvDownloadCell::stopButtonClicked(QObject *)
{
    if (KvDownloadCellDelegate *d = m_delegate.get())
        d->KvDownloadCellDidStop(this);
}
