#pragma once

#include "platform/ui/table/TableViewCell.h"

class ImageView;

// A row of the drawer menu: its icon and title on black, a line along its bottom; selected
// or highlighted, the row turns dark blue ("#073850") and the line goes.
class LeftMenuCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeftMenuCell)

public:
    static constexpr double rowHeight = 44;

    explicit LeftMenuCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~LeftMenuCell() override;

    // A row with that icon (a bundle picture name; none when empty) and title.
    static LeftMenuCell *row(const QString &iconName, const QString &title);

    ImageView *bottomLine() const { return m_bottomLine; }
    View *backView() const { return m_backView; }

    // The corners of the row's background that are rounded (ViewRoundCorner's corners),
    // radius 5, at whatever width the row is laid out.
    void setBackCorners(unsigned corners);

    void setSelected(bool selected, bool animated = false) override;
    void layoutSubviews() override;
    void setHighlighted(bool highlighted, bool animated = false) override;

private:
    void updateLook();

    ImageView *m_bottomLine = nullptr;
    View *m_backView = nullptr;
    unsigned m_backCorners = 0;
};
