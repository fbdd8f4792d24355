#pragma once

#include "report/data/StaffStudyModel.h"

#include <QString>

// What a row of the course completion list shows.
class StudentSelector2CellModel final
{
public:
    explicit StudentSelector2CellModel(const StaffStudyModel &staff);

    QString name;
    QString position;
    double needStudyCount = 0;
    double hasStudyCount = 0;
};
