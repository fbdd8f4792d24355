#pragma once

#include "downloads/screens/PackDownloadCell.h"

class Label;
class ProgressBar;

// A package being downloaded: cover, title, megabytes arrived of the whole, a progress bar and
// what a tap on the row does.
class PackDownloadingCell final : public PackDownloadCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PackDownloadingCell)

public:
    static inline const QString identifier = QStringLiteral("PackDownloadingCell");

    explicit PackDownloadingCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~PackDownloadingCell() override;

    ImageView *ivCover() const { return m_ivCover; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblProgress() const { return m_lblProgress; }
    ProgressBar *pvDownload() const { return m_pvDownload; }
    Label *lblState() const { return m_lblState; }
    ImageView *ivStatus() const { return m_ivStatus; }

    void layoutSubviews() override;

private:
    ImageView *m_ivCover = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblProgress = nullptr;
    ProgressBar *m_pvDownload = nullptr;
    Label *m_lblState = nullptr;
    ImageView *m_ivStatus = nullptr;
};
