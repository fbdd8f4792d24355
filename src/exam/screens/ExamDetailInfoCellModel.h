#pragma once

#include <QString>
#include <QVariant>

class ExamModel;

// The facts row of the exam detail, and the texts it shows.
class ExamDetailInfoCellModel final
{
public:
    explicit ExamDetailInfoCellModel(const ExamModel &exam);

    qint64 duration = 0;
    QVariant totalScore;
    QVariant passScore;
    QVariant bestScore;
    qint64 totalCount = 0;
    qint64 exerciseCount = 0;
    qint64 singleChoiceCount = 0;
    qint64 multiChoiceCount = 0;
    qint64 judgementCount = 0;

    // "不限", or whole minutes.
    QString durationText() const;
    // "不限", or the attempts allowed.
    QString examCountText() const;
    // The questions and, in brackets, how many of each type.
    QString exerciseText() const;
    // A score as "%1分" with the number as sent.
    static QString scoreText(const QVariant &score);
};
