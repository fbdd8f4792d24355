#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// A row of the course drawer's menu: a name on the menu's dark ground, lighter while chosen.
class MenuBranchCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBranchCell)

public:
    static constexpr double kRowHeight = 44;

    explicit MenuBranchCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MenuBranchCell() override;

    static double rowHeight() { return kRowHeight; }

    Label *lblName() const { return m_lblName; }
    bool selected_() const { return m_selected; }
    // Stores the flag and lays the row out again.
    void setSelected_(bool selected);

    void layoutSubviews() override;

private:
    Label *m_lblName = nullptr;
    bool m_selected = false;
};
