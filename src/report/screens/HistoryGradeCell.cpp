/*
 * Shows one past result as a course title, a score and a time. Setting a model only stores a copy
 * and asks for a layout pass; the labels get their text in layoutSubviews, so they lag behind the
 * model until that pass has run.
 */
#include "report/screens/HistoryGradeCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <cmath>

HistoryGradeCell::HistoryGradeCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_lblCourseName(new Label(QRectF(15, 10, 345, 24)))
    , m_lblScore(new Label(QRectF(15, 44, 170, 22)))
    , m_lblTime(new Label(QRectF(185, 44, 175, 22)))
{
    m_lblCourseName->setFont(Font::systemFont(16));
    m_lblCourseName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblScore->setFont(Font::systemFont(14));
    m_lblScore->setTextColor(AppColor::colorWithHexString(QStringLiteral("#f06c14")));
    m_lblTime->setFont(Font::systemFont(13));
    m_lblTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    contentView()->addSubview(m_lblCourseName);
    contentView()->addSubview(m_lblScore);
    contentView()->addSubview(m_lblTime);
    setSelectionStyle(SelectionStyle::None);
}

HistoryGradeCell::~HistoryGradeCell() = default;

void HistoryGradeCell::setGradeCellModel(const HistoryGradeCellModel &model)
{
    m_model = model;
    // Several models set before the next pass cost one refresh, and the last one set is shown.
    setNeedsLayout();
}

void HistoryGradeCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // A layout pass can come before any model is set; the labels then stay as they are.
    if (!m_model)
        return;
    const QString name = m_model->courseName.trimmed();
    // A name of blanks only gives an empty label, not an empty pair of 《》. The trimmed copy serves
    // this test alone; the name is shown with its own spaces.
    m_lblCourseName->setText(name.isEmpty() ? QString() : QStringLiteral("《%1》").arg(m_model->courseName));
    // Whole points, cut towards zero.
    m_lblScore->setText(QStringLiteral("得分：%1分").arg(qint64(std::trunc(m_model->score))));
    m_lblTime->setText(m_model->time);
    setAccessibilityLabel(m_lblCourseName->text() + QLatin1Char(' ') + m_lblScore->text());
}
