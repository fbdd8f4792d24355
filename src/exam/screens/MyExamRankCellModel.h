/*
 * Holds the row's values apart from the record; the cell formats the score itself.
 */
#pragma once

#include <QString>
#include <QVariant>

class MyExamRankModel;

// What a ranking row shows.
class MyExamRankCellModel final
{
public:
    explicit MyExamRankCellModel(const MyExamRankModel &rank);

    qint64 rank = 0;
    QString name;
    QString spentTime;
    QVariant score;
};
