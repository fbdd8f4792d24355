#pragma once

#include "downloads/screens/DownloadEditCell.h"

class Label;
class LPLabel;

// A downloaded course on the edit screen: cover, title, size; the new size beside the struck
// old one while an update is offered, "已失效" for a course no longer offered.
class DownloadedEditCell final : public DownloadEditCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedEditCell)

public:
    static inline const QString identifier = QStringLiteral("DownloadedEditCell");

    explicit DownloadedEditCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DownloadedEditCell() override;

    ImageView *ivCover() const { return m_ivCover; }
    Label *lblTitle() const { return m_lblTitle; }
    LPLabel *lblCurrentSize() const { return m_lblCurrentSize; }
    Label *lblNewlySize() const { return m_lblNewlySize; }

    void layoutSubviews() override;

private:
    ImageView *m_ivCover = nullptr;
    Label *m_lblTitle = nullptr;
    LPLabel *m_lblCurrentSize = nullptr;
    Label *m_lblNewlySize = nullptr;
};
