#pragma once

#include <QString>

class CreditModel;

// What a credits row shows, copied from the row's record.
class CreditCellModel final
{
public:
    explicit CreditCellModel(const CreditModel &credit);

    QString courseName;
    QString time;
    double credit = 0;
    qint64 state = 0;
};
