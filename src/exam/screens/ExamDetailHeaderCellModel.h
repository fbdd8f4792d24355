#pragma once

#include <QDateTime>
#include <QString>

class ExamModel;

// The header row of the exam detail: title, passed stamp and times.
class ExamDetailHeaderCellModel final
{
public:
    explicit ExamDetailHeaderCellModel(const ExamModel &exam);

    QString name;
    qint64 status = 0;
    QDateTime startTime;
    QDateTime endTime;
};
