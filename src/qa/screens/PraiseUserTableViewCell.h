#pragma once

#include "core/model/BaseModel.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;

// A colleague's row in a list of people: round avatar, name and department over a thin line.
// In a list drawn as a card, the first row rounds the card's top corners and the last its
// bottom ones and leaves its line out.
class PraiseUserTableViewCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PraiseUserTableViewCell)

public:
    static constexpr double kRowHeight = 60;
    static constexpr double kCornerRadius = 2;
    static inline const QString kReuseIdentifier = QStringLiteral("PraiseUserTableViewCell");

    explicit PraiseUserTableViewCell(CellStyle style = CellStyle::Default,
                                     const QString &reuseIdentifier = kReuseIdentifier);
    ~PraiseUserTableViewCell() override;

    void configBorderCorner(bool isFirst, bool isBottom);
    // Avatar from "header_url", name "staff_name", department "dept_name" of the person's
    // record, whatever its class.
    void setupCellWithBlessMePersonModel(const ModelPtr &person);

    ImageView *ivAvatar() const { return m_ivAvatar; }
    Label *lblName() const { return m_lblName; }
    Label *lblDept() const { return m_lblDept; }
    View *vLine() const { return m_vLine; }
    View *vBackground() const { return m_vBackground; }

    void layoutSubviews() override;

private:
    View *m_vBackground = nullptr;
    ImageView *m_ivAvatar = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblDept = nullptr;
    View *m_vLine = nullptr;
    unsigned m_roundedCorners = 0;
};
