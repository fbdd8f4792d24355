#pragma once

#include "blog/data/StaffModel.h"
#include "platform/ui/table/CollectionViewCell.h"

#include <functional>

class Button;
class ImageView;
class Label;

// A tile of the invitee chooser's grid: a chosen colleague's avatar with a delete button, or
// the add tile that opens the organisation tree.
class EditSelectedUserCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditSelectedUserCell)

public:
    static inline const QString reuseIdentifier = QStringLiteral("EditSelectedUserCell");
    static constexpr double side = 56;

    explicit EditSelectedUserCell(const QRectF &frame = QRectF(0, 0, side, side + 20));
    ~EditSelectedUserCell() override;

    ImageView *ivStaffHead() const { return m_ivStaffHead; }
    Button *btnDelete() const { return m_btnDelete; }
    Label *lblName() const { return m_lblName; }
    std::function<void(EditSelectedUserCell *cell)> deleteStaffInCell;

    void setupCellWithStaff(const StaffModel &staff);
    void markCellAsAddStaffButton();
    void actionDeleteUser();

private:
    ImageView *m_ivStaffHead = nullptr;
    Button *m_btnDelete = nullptr;
    Label *m_lblName = nullptr;
};
