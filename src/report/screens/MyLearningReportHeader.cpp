/*
 * Puts one bold label on a grey strip and lets it stretch with the view; setupTitle() gives the
 * same text to the label and to accessibility.
 */
#include "report/screens/MyLearningReportHeader.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

MyLearningReportHeader::MyLearningReportHeader(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(235, 235, 241));
    // Leaves 15 points on either side: a frame 375 wide gives a label of 345.
    m_lblTitle = new Label(QRectF(15, 0, frame.width() - 30, frame.height()));
    m_lblTitle->setFont(Font::boldSystemFont(15));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblTitle->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    addSubview(m_lblTitle);
}

MyLearningReportHeader::~MyLearningReportHeader() = default;

void MyLearningReportHeader::setupTitle(const QString &title)
{
    m_lblTitle->setText(title);
    setAccessibilityLabel(title);
}
