#pragma once

#include "core/model/BaseModel.h"
#include "toolkit/list/CalculateHeightCell.h"

class ImageView;
class Label;

// A colleague's row in a list of people: round avatar, name and department over a thin line,
// and the time of what the colleague did. The praisers and invitees fill it from their cell
// objects; other lists of people fill it from a person's record. In a list drawn as a card,
// the first row rounds the card's top corners and the last its bottom ones and leaves its
// line out.
class PraiseUserTableViewCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PraiseUserTableViewCell)

public:
    static constexpr double kRowHeight = 60;
    static constexpr double kCornerRadius = 2;
    // Where the praisers' and invitees' rows start their name and department.
    static constexpr double kPeopleTextLeft = 56;
    static inline const QString kReuseIdentifier = QStringLiteral("PraiseUserTableViewCell");

    explicit PraiseUserTableViewCell(CellStyle style = CellStyle::Default,
                                     const QString &reuseIdentifier = kReuseIdentifier);
    ~PraiseUserTableViewCell() override;

    void configBorderCorner(bool isFirst, bool isBottom);
    // Avatar from "header_url", name "staff_name", department "dept_name" of the person's
    // record, whatever its class; the time and the positions stay as they are.
    void setupCellWithBlessMePersonModel(const ModelPtr &person);
    // A praiser or an invitee; any other object changes nothing.
    void updateCellWithObject(KWCellObject *object) override;

    ImageView *ivAvatar() const { return m_ivAvatar; }
    Label *lblName() const { return m_lblName; }
    Label *lblDept() const { return m_lblDept; }
    Label *lblTime() const { return m_lblTime; }
    View *vLine() const { return m_vLine; }
    View *vBackground() const { return m_vBackground; }

    void layoutSubviews() override;

private:
    void showPerson(const QUrl &avatar, const QString &name, const QString &department);

    View *m_vBackground = nullptr;
    ImageView *m_ivAvatar = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblDept = nullptr;
    Label *m_lblTime = nullptr;
    View *m_vLine = nullptr;
    unsigned m_roundedCorners = 0;
};
