/*
 * Builds the bar's contents once, in the constructor, and passes taps on to the delegate. The
 * button's target calls doneButtonTapped, which looks the delegate up at that moment, so a
 * delegate set after construction still hears of taps.
 */
#include "platform/pdf/ThumbsMainToolbar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

ThumbsMainToolbar::ThumbsMainToolbar(const QRectF &frame, const QString &title)
    : PdfToolbarBase(frame)
{
    const double width = bounds().width();
    const QString cancel = QStringLiteral("取消");
    const QFont font = Font::systemFont(15);
    // The width comes from the same font the title is given below, plus 24 points of room.
    const double buttonWidth = Label::sizeWithFont(cancel, font, QSizeF(), Label::LineBreakMode::Clip).width() + 24;
    m_doneButton = addBarButton(QRectF(8, 0, buttonWidth, 64), cancel);
    m_doneButton->setTitle(cancel);
    m_doneButton->titleLabel()->setFont(font);
    m_doneButton->setContentEdgeInsets(QMarginsF(0, 15, 0, 0));
    m_doneButton->setTitleColor(QColor(0, 0, 0), Control::Normal);
    m_doneButton->setTitleColor(QColor(255, 255, 255), Control::Highlighted);
    m_doneButton->addTarget(this, Control::TouchUpInside, [this](Control *) { doneButtonTapped(m_doneButton); });
    if (Device::isPad()) {
        // The label ends 8 points from the bar's right edge. In a bar 768 wide with a 54-point
        // button it starts at 70 and is 690 wide, so it ends at 760. On other devices m_titleLabel
        // stays null.
        m_titleLabel = new Label(QRectF(buttonWidth + 16, 13, width - 16 - (buttonWidth + 8), 28));
        m_titleLabel->setTextAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(Font::systemFont(19));
        m_titleLabel->setAutoresizingMask(FlexibleWidth);
        m_titleLabel->setBaselineAdjustment(Label::BaselineAdjustment::AlignCenters);
        m_titleLabel->setTextColor(Qt::black);
        m_titleLabel->setAdjustsFontSizeToFitWidth(true);
        m_titleLabel->setMinimumScaleFactor(0.75);
        m_titleLabel->setText(title);
        addSubview(m_titleLabel);
    }
}

ThumbsMainToolbar::~ThumbsMainToolbar() = default;

void ThumbsMainToolbar::doneButtonTapped(Button *button)
{
    if (ThumbsMainToolbarDelegate *delegate = m_delegate.get())
        delegate->tappedInToolbarDoneButton(this, button);
}

void ThumbsMainToolbar::showControlTapped(Control *control)
{
    if (ThumbsMainToolbarDelegate *delegate = m_delegate.get())
        delegate->tappedInToolbarShowControl(this, control);
}
