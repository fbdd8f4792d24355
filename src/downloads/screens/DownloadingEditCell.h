/*
 * Declares the edit screen's row for a course still downloading. It adds its own views to those of
 * DownloadEditCell and takes its data from the base class's model at layout time.
 */
#pragma once

#include "downloads/screens/DownloadEditCell.h"

class Label;
class ProgressBar;

// A downloading course on the edit screen: cover, title, state and progress, no buttons.
class DownloadingEditCell final : public DownloadEditCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingEditCell)

public:
    // The table must register the cell under this same text before it can dequeue one.
    static inline const QString identifier = QStringLiteral("DownloadingEditCell");

    explicit DownloadingEditCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DownloadingEditCell() override;

    ImageView *ivCover() const { return m_ivCover; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblProgress() const { return m_lblProgress; }
    ProgressBar *pvDownload() const { return m_pvDownload; }
    Label *lblState() const { return m_lblState; }

    void layoutSubviews() override;

private:
    // Set once in the constructor and kept for the cell's life, while reuse changes only what they
    // show.
    ImageView *m_ivCover = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblProgress = nullptr;
    ProgressBar *m_pvDownload = nullptr;
    Label *m_lblState = nullptr;
};
