#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class ExamModel;

// What an exam row shows, taken from the exam when the row is made.
class ExamCellModel final
{
public:
    explicit ExamCellModel(const ExamModel &exam);

    QString examName;
    QDateTime beginTime;
    QDateTime endTime;
    qint64 status = 0;
    // Whole calendar days from today to the closing day; negative once it has passed, 0
    // without a closing time.
    qint64 restDay = 0;

    // Days from the first date's midnight to the second's, in local time; 0 when either date
    // is missing.
    static qint64 daysFromDate(const QDateTime &from, const QDateTime &to);
};
