#pragma once

#include "platform/ui/table/TableViewCell.h"

class BlessHistoryModel;
class Label;

// A birthday of the user with its lunar date and the number of wishes received, a row of a
// rounded card.
class WishCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WishCell)

public:
    static inline const QString kIdentifier = QStringLiteral("WishCell");
    static constexpr double rowHeight = 57;

    explicit WishCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~WishCell() override;

    void setupcellWithBlessHistoryModel(const BlessHistoryModel &history);
    void configBorderCorner(bool isFirst, bool isBottom);

    Label *lblTime() const { return m_lblTime; }
    Label *lblCount() const { return m_lblCount; }
    View *vBackground() const { return m_vBackground; }
    View *vBottomLine() const { return m_vBottomLine; }
    unsigned roundedCorners() const { return m_roundedCorners; }

    void layoutSubviews() override;

private:
    View *m_vBackground = nullptr;
    Label *m_lblTime = nullptr;
    Label *m_lblCount = nullptr;
    View *m_vBottomLine = nullptr;
    unsigned m_roundedCorners = 0;
};
