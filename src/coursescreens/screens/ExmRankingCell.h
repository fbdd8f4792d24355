#pragma once

#include "course/data/records/ExamRankModel.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;

// One place of a course exam's ranking: a medal for the first three, else the number, the
// name, the time taken and the grade (red on the podium).
class ExmRankingCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExmRankingCell)

public:
    static constexpr double kRowHeight = 50;

    explicit ExmRankingCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExmRankingCell() override;

    // A score as sent, or with two decimals when its text has six characters or more.
    static QString gradeText(const QVariant &score);

    void configWithExamRankModel(const ExamRankModel::Ptr &rank);
    // The place, 1 for the first; 0 or less changes nothing.
    void setRanking(qint64 place);

    ImageView *mgvRanking() const { return m_mgvRanking; }
    Label *lblExmRank() const { return m_lblExmRank; }
    Label *lblExamineeName() const { return m_lblExamineeName; }
    Label *lblExmDuration() const { return m_lblExmDuration; }
    Label *lblExmGrade() const { return m_lblExmGrade; }

private:
    ImageView *m_mgvRanking = nullptr;
    Label *m_lblExmRank = nullptr;
    Label *m_lblExamineeName = nullptr;
    Label *m_lblExmDuration = nullptr;
    Label *m_lblExmGrade = nullptr;
};
