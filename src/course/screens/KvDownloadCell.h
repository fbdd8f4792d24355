/*
 * Declares the download row and the delegate its two buttons report to. The page gives the cell a
 * delegate and a task; a tap then hands the cell back to the delegate, which asks fileDownload for
 * the task to act on.
 */
#pragma once

#include "course/data/download/CDDownloadTask.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewCell.h"

class Button;
class KvDownloadCell;
class Label;
class ProgressBar;

// What a file row's buttons ask of the page; both optional.
class KvDownloadCellDelegate
{
public:
    virtual ~KvDownloadCellDelegate() = default;
    virtual void KvDownloadCellDidStart(KvDownloadCell *) {}
    virtual void KvDownloadCellDidStop(KvDownloadCell *) {}
};

// One download record: its name, its progress, "Start" / "Resume" / "Pause" and "Stop", or
// once complete a ready label in place of the buttons.
class KvDownloadCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvDownloadCell)

public:
    // The table must register and dequeue the cell under this same value.
    static inline const QString identifier = QStringLiteral("KvDownloadCell");

    explicit KvDownloadCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = identifier);
    ~KvDownloadCell() override;

    KvDownloadCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(KvDownloadCellDelegate *delegate) { m_delegate.reset(delegate); }

    // The task last given to configureDataWithModel, or null if there was none.
    CDDownloadTask::Ptr fileDownload() const { return m_fileDownload; }
    void configureDataWithModel(const CDDownloadTask::Ptr &task);
    // This and ui_finishDownload change the controls only; the stored task stays as it was, and
    // the next configureDataWithModel draws from it again.
    void ui_downloading();
    void ui_finishDownload();

    Label *fileNameLabel() const { return m_fileNameLabel; }
    ProgressBar *progressView() const { return m_progressView; }
    Button *startButton() const { return m_startButton; }
    Button *stopButton() const { return m_stopButton; }
    Label *readyLabel() const { return m_readyLabel; }

    void startButtonClicked(QObject *sender);
    void stopButtonClicked(QObject *sender);

protected:
    void layoutSubviews() override;

private:
    // May give null from get(), so each tap handler tests it before calling.
    GuardedRef<KvDownloadCellDelegate> m_delegate;
    CDDownloadTask::Ptr m_fileDownload;
    Label *m_fileNameLabel = nullptr;
    ProgressBar *m_progressView = nullptr;
    Button *m_startButton = nullptr;
    Button *m_stopButton = nullptr;
    Label *m_readyLabel = nullptr;
};
