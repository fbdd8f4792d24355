#pragma once

#include "blog/data/StaffModel.h"
#include "toolkit/tree/IndentBaseCell.h"

class ImageView;
class Label;

// A staff row: avatar, name, department and a check mark that only the multi-select picker
// shows.
class PersonnelCell : public IndentBaseCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonnelCell)

public:
    explicit PersonnelCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~PersonnelCell() override;

    static double rowHeight() { return 60; }

    ImageView *vAvatar() const { return m_vAvatar; }
    Label *lblEmployeeName() const { return m_lblEmployeeName; }
    ImageView *ivChecked() const { return m_ivChecked; }
    Label *lblDeptName() const { return m_lblDeptName; }

    // The name, the avatar's thumbnail (placeholder while absent) and, when asked, the
    // department.
    void fillWithStaff(const StaffModel &staff, const QString &name, bool withDepartment);

private:
    ImageView *m_vAvatar = nullptr;
    Label *m_lblEmployeeName = nullptr;
    ImageView *m_ivChecked = nullptr;
    Label *m_lblDeptName = nullptr;
};
