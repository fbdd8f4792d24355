/*
 * Draws one credit record as three labels in a fixed 38-high row. The setter only stores the model
 * and asks for layout; layoutSubviews then writes texts, colours and visibility from it. Until a
 * model is set, layout leaves the labels empty.
 */
#include "report/screens/CreditCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "report/data/CreditModel.h"
#include "toolkit/color/AppColor.h"

#include <cmath>

CreditCell::CreditCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_lblCourseName(new Label(QRectF(10, 0, 200, 38)))
    , m_lblTime(new Label(QRectF(212, 0, 90, 38)))
    , m_lblCredit(new Label(QRectF(300, 0, 65, 38)))
{
    m_lblCourseName->setFont(Font::systemFont(14));
    m_lblCourseName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblTime->setFont(Font::systemFont(12));
    m_lblTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblCredit->setFont(Font::systemFont(14));
    m_lblCredit->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    contentView()->addSubview(m_lblCourseName);
    contentView()->addSubview(m_lblTime);
    contentView()->addSubview(m_lblCredit);
    setSelectionStyle(SelectionStyle::None);
}

CreditCell::~CreditCell() = default;

void CreditCell::setCreditCellModel(const CreditCellModel &model)
{
    m_model = model;
    // Texts change at the next layout pass, so reading a label right after this call still gives
    // the old text.
    setNeedsLayout();
}

void CreditCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    if (!m_model)
        return;
    m_lblCourseName->setText(m_model->courseName);
    m_lblTime->setText(m_model->time);
    // Any state other than Passed counts as not passed. Both branches set the time's visibility
    // and the credit's colour, because a reused cell may last have shown the other state. As an
    // example of the cut, 3.9 credits show as "+3".
    if (m_model->state == CreditModel::Passed) {
        m_lblTime->setHidden(false);
        m_lblCredit->setTextColor(AppColor::colorWithHexString(QStringLiteral("#5cb225")));
        // Whole credits, cut towards zero.
        m_lblCredit->setText(QStringLiteral("+%1").arg(qint64(std::trunc(m_model->credit))));
    } else {
        m_lblTime->setHidden(true);
        m_lblCredit->setTextColor(AppColor::colorWithHexString(QStringLiteral("#f06c14")));
        m_lblCredit->setText(QStringLiteral("未通过"));
    }
    // Comes last, since it joins the texts the labels have just been given.
    setAccessibilityLabel(m_lblCourseName->text() + QLatin1Char(' ') + m_lblCredit->text());
}
