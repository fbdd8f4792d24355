#pragma once

#include "report/data/StaffLoginModel.h"

#include <QString>
#include <QUrl>

#include <optional>

// What an employee row of the latest-login tree shows.
class StaffLoginCellModel final
{
public:
    explicit StaffLoginCellModel(const StaffLoginModel &staff);

    // The avatar's thumbnail; empty when the employee has none.
    QUrl headerUrl;
    QString name;
    QString positioin;
    // "yyyy-MM-dd HH:mm"; none for an employee who never logged in.
    std::optional<QString> loginTime;
};
