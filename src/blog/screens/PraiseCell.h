/*
 * Declares the row for one praise, which keeps the record it shows and a callback for taps on the
 * person. The owner sets both, in either order.
 */
#pragma once

#include "blog/data/PraiseModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class Control;
class ImageView;
class Label;

// One praise of a post: who praised, their department and when.
class PraiseCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PraiseCell)

public:
    // Static, so a table can give the row height without having a cell; the constructor uses the
    // same value for the frame and the tap area.
    static constexpr double height = 50;

    explicit PraiseCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~PraiseCell() override;

    ImageView *vAvatar() const { return m_vAvatar; }
    Label *lblName() const { return m_lblName; }
    Label *lblTimeStamp() const { return m_lblTimeStamp; }
    Label *lblDepartment() const { return m_lblDepartment; }
    Control *btnIndex() const { return m_btnIndex; }

    PraiseModel::Ptr praise() const { return m_praise; }
    void setPraise(const PraiseModel::Ptr &praise);
    // Replaces the previous block; an empty one makes taps do nothing.
    void setIndexBlock(std::function<void(Control *)> block) { m_doIndex = std::move(block); }

    void layoutSubviews() override;

private:
    ImageView *m_vAvatar = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblTimeStamp = nullptr;
    Label *m_lblDepartment = nullptr;
    Control *m_btnIndex = nullptr;
    // Null until setPraise() is given a record, so praise() can return null.
    PraiseModel::Ptr m_praise;
    std::function<void(Control *)> m_doIndex;
};
