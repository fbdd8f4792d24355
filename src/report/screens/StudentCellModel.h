#pragma once

#include "report/data/StaffLoginModel.h"

#include <QString>
#include <QUrl>

// What a staff row of the student tree and search shows.
class StudentCellModel final
{
public:
    explicit StudentCellModel(const StaffLoginModel &staff);

    // The avatar's thumbnail; empty when the employee has none.
    QUrl headerUrl;
    QString name;
    QString postName;
};
