#pragma once

#include <QString>

class ExamModel;

// The description row of the exam detail, folded to `descRows` lines (0: all of it).
class ExamDetailDescCellModel final
{
public:
    ExamDetailDescCellModel(const ExamModel &exam, int descRows);

    int descRows = 0;
    QString desc;
};
