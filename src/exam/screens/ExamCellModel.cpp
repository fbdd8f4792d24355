#include "exam/screens/ExamCellModel.h"

#include "exam/data/ExamModel.h"
#include "toolkit/foundation/DateFormat.h"

ExamCellModel::ExamCellModel(const ExamModel &exam)
    : examName(exam.examName)
    , beginTime(exam.beginTime)
    , endTime(exam.endTime)
    , status(exam.examStatus)
    , restDay(daysFromDate(DateFormat::now(), exam.endTime))
{
}

qint64 ExamCellModel::daysFromDate(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // Calendar days, not 24-hour spans: 23:50 to 00:10 the next day is one day.
    return from.toLocalTime().date().daysTo(to.toLocalTime().date());
}
