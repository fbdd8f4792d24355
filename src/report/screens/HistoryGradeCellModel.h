#pragma once

#include <QString>

class GradeModel;

// What a grade row shows, copied from the row's record.
class HistoryGradeCellModel final
{
public:
    explicit HistoryGradeCellModel(const GradeModel &grade);

    double score = 0;
    QString time;
    QString courseName;
};
