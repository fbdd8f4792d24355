#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;
class MyExpModel;

// An entry of the experience list: what it was for, "+ %ld 经验" and the short date, over a
// bottom line that the last row hides.
class MyExpCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyExpCell)

public:
    static constexpr double rowHeight = 64;

    explicit MyExpCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MyExpCell() override;

    void setupCellWithMyExpModel(const MyExpModel &model);
    void hideBottomLine(bool hide);

    Label *lblName() const { return m_lblName; }
    Label *lblExp() const { return m_lblExp; }
    Label *lblDate() const { return m_lblDate; }
    View *vBottom() const { return m_vBottom; }

private:
    Label *m_lblName = nullptr;
    Label *m_lblExp = nullptr;
    Label *m_lblDate = nullptr;
    View *m_vBottom = nullptr;
};
