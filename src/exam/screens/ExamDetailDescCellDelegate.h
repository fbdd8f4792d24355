#pragma once

class ExamDetailDescCell;

// Told when the user unfolds the exam description.
class ExamDetailDescCellDelegate
{
public:
    virtual ~ExamDetailDescCellDelegate() = default;
    virtual void showMoreInExamDetailDescCell(ExamDetailDescCell *cell) = 0;
};
