/*
 * Declares a fixed-size cell that is built once and then given a new name through
 * configureCellWithStaff for each staff member it shows.
 */
#pragma once

#include "blog/data/StaffModel.h"
#include "platform/ui/table/CollectionViewCell.h"

class Label;

// A chosen invitee's name in the compose screen's read-only grid.
class SelectedUserCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectedUserCell)

public:
    static inline const QString reuseIdentifier = QStringLiteral("SelectedUserCell");
    // The constructor takes the label's width from this, 72 after a margin of 4 on each side.
    static constexpr double width = 80;
    static constexpr double height = 28;

    explicit SelectedUserCell(const QRectF &frame = QRectF(0, 0, width, height));
    ~SelectedUserCell() override;

    Label *lblName() const { return m_lblName; }
    void configureCellWithStaff(const StaffModel &staff);

private:
    Label *m_lblName = nullptr;
};
