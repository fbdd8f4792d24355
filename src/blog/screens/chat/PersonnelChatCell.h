/*
 * Declares a person row whose check mark is set from outside; tapping the row does not change it
 * until the owner calls setIsChecked.
 */
#pragma once

#include "blog/screens/PersonnelCell.h"

class Button;

// A person row of the chat chooser, with a check box.
class PersonnelChatCell : public PersonnelCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonnelChatCell)

public:
    // The check box is placed for this height, so changing it means moving the box too.
    static constexpr double height = 60;

    explicit PersonnelChatCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~PersonnelChatCell() override;

    Button *vChecked() const { return m_vChecked; }
    bool isChecked() const { return m_isChecked; }
    void setIsChecked(bool checked);
    void prepareForReuse() override;

private:
    Button *m_vChecked = nullptr;
    bool m_isChecked = false;
};
