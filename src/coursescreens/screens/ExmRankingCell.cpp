/*
 * Lays out one ranking row and fills it in two independent steps. configWithExamRankModel writes
 * the name, time and grade, while setRanking decides between medal and number and colours the
 * grade. A row needs both calls, since the record does not supply the place.
 */
#include "coursescreens/screens/ExmRankingCell.h"

#include "coursescreens/screens/ExamNumberText.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

ExmRankingCell::ExmRankingCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, kRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_mgvRanking = new ImageView(QRectF(15, 12, 26, 26));
    contentView()->addSubview(m_mgvRanking);
    m_lblExmRank = new Label(QRectF(15, 15, 26, 20));
    m_lblExmRank->setFont(Font::boldSystemFont(15));
    m_lblExmRank->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_lblExmRank);
    m_lblExamineeName = new Label(QRectF(56, 15, 120, 20));
    m_lblExamineeName->setFont(Font::systemFont(15));
    contentView()->addSubview(m_lblExamineeName);
    m_lblExmDuration = new Label(QRectF(180, 15, 90, 20));
    m_lblExmDuration->setFont(Font::systemFont(13));
    m_lblExmDuration->setTextColor(QColor(0x99, 0x99, 0x99));
    contentView()->addSubview(m_lblExmDuration);
    m_lblExmGrade = new Label(QRectF(280, 15, 80, 20));
    m_lblExmGrade->setFont(Font::boldSystemFont(15));
    m_lblExmGrade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    contentView()->addSubview(m_lblExmGrade);
}

ExmRankingCell::~ExmRankingCell() = default;

QString ExmRankingCell::gradeText(const QVariant &score)
{
    const QString text = ExamNumberText::decimalText(score);
    // 85.25 has five characters and stays as it is; 85.126 has six and becomes "85.13", and 100000
    // becomes "100000.00". A long text that is no number would read "0.00".
    return text.size() >= 6 ? QString::asprintf("%.2f", score.toDouble()) : text;
}

void ExmRankingCell::configWithExamRankModel(const ExamRankModel::Ptr &rank)
{
    if (!rank)
        return;
    m_lblExamineeName->setText(rank->staff_name);
    m_lblExmDuration->setText(rank->time_spend);
    m_lblExmDuration->sizeToFit();
    m_lblExmGrade->setText(gradeText(rank->score));
    setAccessibilityLabel(rank->staff_name + QLatin1Char(' ') + m_lblExmGrade->text());
}

void ExmRankingCell::setRanking(qint64 place)
{
    if (place <= 0)
        return;
    if (place <= 3) {
        // A reused cell may still show the other form, so both branches set the visibility of
        // medal and number as well as the grade's colour.
        m_mgvRanking->setHidden(false);
        static const QStringList medals{QStringLiteral("courses_no1"), QStringLiteral("courses_no2"),
                                        QStringLiteral("courses_no3")};
        // Places start at 1 and the list at 0, so place 3 takes index 2.
        m_mgvRanking->setImage(Image::named(medals.at(place - 1)));
        m_lblExmRank->setHidden(true);
        m_lblExmGrade->setTextColor(Qt::red);
        return;
    }
    m_mgvRanking->setHidden(true);
    m_lblExmRank->setHidden(false);
    m_lblExmRank->setText(QString::number(place));
    m_lblExmRank->sizeToFit();
    // Fitting the label to its digits changes its size, so its vertical centre is set to the
    // name's again.
    m_lblExmRank->setCenter(QPointF(m_lblExmRank->center().x(), m_lblExamineeName->center().y()));
    m_lblExmGrade->setTextColor(Qt::darkGray);
}
