/*
 * Builds a dimmed layer over the given frame with a white box in it, and turns a tap on the box's
 * button into a call to the delegate. The constructor lays out all the parts once, in fixed
 * coordinates inside the box. The holder then moves the bar through progressView() and takes the
 * panel down itself, since nothing here hides it. The kept pointers to the parts turn null if a
 * part is destroyed.
 */
#include "toolkit/hud/AlertViewProgressView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "toolkit/color/AppColor.h"

namespace {

constexpr double progressBoxWidth = 274;
constexpr double progressBoxHeight = 120;
// The box is placed as if it were this high, then moved 20 down.
constexpr double placedHeight = 147;

QColor ruleColour()
{
    return QColor::fromRgbF(0.86f, 0.85f, 0.86f);
}

} // namespace

AlertViewProgressView::AlertViewProgressView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::transparent);
    const double width = frame.width();
    const double height = frame.height();

    auto *backdrop = new View(frame);
    backdrop->setBackgroundColor(QColor::fromRgbF(0.6f, 0.6f, 0.6f));
    backdrop->setAlpha(0.2);
    addSubview(backdrop);

    // In a 320 by 480 frame the box lands at x = (320 - 274) / 2 = 23 and y = (480 - 147) / 2 + 20
    // = 186.5, which is 6.5 lower than true centring of its 120 height.
    auto *box = new View(QRectF((width - progressBoxWidth) / 2, (height - placedHeight) / 2 + 20, progressBoxWidth,
                                progressBoxHeight));
    box->setBorderWidth(1);
    box->setBorderColor(ruleColour());
    box->setCornerRadius(15);
    box->setBackgroundColor(Qt::white);
    addSubview(box);
    m_box = box;

    auto *title = new Label(QRectF(97, 18, 80, 20));
    title->setText(QStringLiteral("正在下载"));
    title->setFont(Font::fontWithName(QStringLiteral("Helvetica-Bold"), 15));
    title->setTextColor(Qt::black);
    box->addSubview(title);

    // A bar 2 high drawn three times as high about its middle.
    auto *bar = new ProgressBar(QRectF(35, 55 - 2, 203, 2 * 3));
    bar->setProgressTintColor(AppColor::navBgGreenColor());
    box->addSubview(bar);
    m_progressView = bar;

    auto *rule = new View(QRectF(0, 75, progressBoxWidth, 1));
    rule->setBackgroundColor(ruleColour());
    box->addSubview(rule);

    // Fills the box from the rule at 75 down to its bottom edge at 120. It lies over the rule,
    // which shows through because the button's background is transparent.
    auto *button = new Button(QRectF(0, 75, progressBoxWidth, 45));
    button->setBackgroundColor(Qt::transparent);
    button->setTitle(QStringLiteral("取消下载"));
    button->titleLabel()->setFont(Font::fontWithName(QStringLiteral("Helvetica-Bold"), 15));
    button->setTitleColor(QColor::fromRgbF(0, 0.5f, 0.97f));
    button->setAccessibilityLabel(QStringLiteral("取消下载"));
    button->addTarget(this, Control::TouchUpInside, [this](Control *sender) { btnCancle(sender); });
    box->addSubview(button);
    m_cancelButton = button;
}

AlertViewProgressView::~AlertViewProgressView() = default;

ProgressBar *AlertViewProgressView::progressView() const
{
    return m_progressView;
}

View *AlertViewProgressView::box() const
{
    return m_box;
}

Button *AlertViewProgressView::cancelButton() const
{
    return m_cancelButton;
}

void AlertViewProgressView::btnCancle(Control *)
{
    // Without a delegate the tap does nothing. With one, the panel stays up until its holder
    // removes it.
    if (AlertViewProgressViewDelegate *target = delegate())
        target->cancleDownload();
}
