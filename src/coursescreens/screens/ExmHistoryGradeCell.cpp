/*
 * Builds a row of three labels and fills it from a history record wrapped in a cell object. The
 * constructor places the labels once, and shouldUpdateCellWithObject rewrites their texts for each
 * object it is given. The grade goes through ExmRankingCell::gradeText, so history and ranking
 * write scores alike.
 */
#include "coursescreens/screens/ExmHistoryGradeCell.h"

#include "coursescreens/screens/ExamHistoryCellObj.h"
#include "coursescreens/screens/ExmRankingCell.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

ExmHistoryGradeCell::ExmHistoryGradeCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, kRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_lblExmDate = new Label(QRectF(15, 15, 170, 20));
    m_lblExmDate->setFont(Font::systemFont(14));
    contentView()->addSubview(m_lblExmDate);
    m_lblExmDuration = new Label(QRectF(190, 15, 90, 20));
    m_lblExmDuration->setFont(Font::systemFont(13));
    m_lblExmDuration->setTextColor(QColor(0x99, 0x99, 0x99));
    contentView()->addSubview(m_lblExmDuration);
    m_lblExmGrade = new Label(QRectF(280, 15, 80, 20));
    m_lblExmGrade->setFont(Font::boldSystemFont(15));
    m_lblExmGrade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    contentView()->addSubview(m_lblExmGrade);
}

ExmHistoryGradeCell::~ExmHistoryGradeCell() = default;

bool ExmHistoryGradeCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<ExamHistoryCellObj *>(object);
    const ExamHistoryModel::Ptr history = row ? row->examHistory() : nullptr;
    // An object of another class, or one without a record, leaves the earlier texts in place and
    // still counts as handled.
    if (!history)
        return true;
    m_lblExmDate->setText(history->end_time);
    m_lblExmDuration->setText(history->time_spend);
    m_lblExmGrade->setText(ExmRankingCell::gradeText(history->score) + QStringLiteral("分"));
    setAccessibilityLabel(history->end_time + QLatin1Char(' ') + m_lblExmGrade->text());
    return true;
}
