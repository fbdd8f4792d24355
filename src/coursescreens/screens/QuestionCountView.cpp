/*
 * Builds a bordered white tile with a large number above a small grey caption. The caption is
 * fixed at construction, while the number starts empty and is written by the host through
 * lblQuestionCount().
 */
#include "coursescreens/screens/QuestionCountView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

// Both labels take the frame's width and stretch with it later. The number spans 10 to 46 and the
// caption 50 to 70, so a height of 80 leaves 10 below.
QuestionCountView::QuestionCountView(const QString &title, const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::white);
    setBorderWidth(1);
    setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    setCornerRadius(6);
    m_lblQuestionCount = new Label(QRectF(0, 10, frame.width(), 36));
    m_lblQuestionCount->setAutoresizingMask(View::FlexibleWidth);
    m_lblQuestionCount->setTextAlignment(Qt::AlignCenter);
    m_lblQuestionCount->setFont(Font::boldSystemFont(26));
    m_lblQuestionCount->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289B62")));
    m_lblTitle = new Label(QRectF(0, 50, frame.width(), 20));
    m_lblTitle->setAutoresizingMask(View::FlexibleWidth);
    m_lblTitle->setTextAlignment(Qt::AlignCenter);
    m_lblTitle->setFont(Font::systemFont(13));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    m_lblTitle->setText(title);
    addSubview(m_lblQuestionCount);
    addSubview(m_lblTitle);
}

QuestionCountView::~QuestionCountView() = default;
