#pragma once

#include "blog/screens/DepartmentCell.h"

// A department row of the chat chooser.
class DepartmentChatCell : public DepartmentCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DepartmentChatCell)

public:
    static constexpr double height = 50;

    using DepartmentCell::DepartmentCell;
    ~DepartmentChatCell() override;
};
