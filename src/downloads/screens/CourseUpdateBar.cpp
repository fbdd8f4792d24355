/*
 * Lays out a label and a button in a bar and passes the button's tap through actionUpdate to the
 * block its owner has set.
 */
#include "downloads/screens/CourseUpdateBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CourseUpdateBar::CourseUpdateBar(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0xff, 0xf8, 0xe1));
    // In a bar 375 wide the label ends at 280 and the button runs from 290 to 360. A wider bar
    // stretches the label, while the button keeps its 15 from the right edge.
    auto *label = new Label(QRectF(15, 0, frame.width() - 110, frame.height()));
    label->setText(QStringLiteral("课程有新版本"));
    label->setAccessibilityLabel(label->text());
    label->setFont(Font::systemFont(14));
    label->setAutoresizingMask(View::FlexibleWidth);
    addSubview(label);
    m_btnUpdate = new Button(QRectF(frame.width() - 85, (frame.height() - 30) / 2, 70, 30));
    m_btnUpdate->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnUpdate->setTitle(QStringLiteral("更新"));
    m_btnUpdate->setAccessibilityLabel(QStringLiteral("更新"));
    m_btnUpdate->setTitleColor(Qt::white);
    m_btnUpdate->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("289B62")));
    m_btnUpdate->setCornerRadius(4);
    addSubview(m_btnUpdate);
    m_btnUpdate->addTarget(this, Control::TouchUpInside, [this](Control *) { actionUpdate(); });
}

void CourseUpdateBar::actionUpdate()
{
    if (m_updateCourseBlock)
        m_updateCourseBlock();
}
