/*
 * Shows a section title on a grey strip; setTitle() keeps the stored string, the label and the
 * accessibility text in step.
 */
#include "qa/screens/QASearchHeaderView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

QASearchHeaderView::QASearchHeaderView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f5f5f5")));
    // The label ends at x = 212, short of the clear button that the history page places at 240.
    m_titleLabel = new Label(QRectF(12, 0, 200, height));
    m_titleLabel->setFont(Font::systemFont(14));
    m_titleLabel->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    addSubview(m_titleLabel);
}

QASearchHeaderView::~QASearchHeaderView() = default;

void QASearchHeaderView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    m_titleLabel->setAccessibilityLabel(title);
}
