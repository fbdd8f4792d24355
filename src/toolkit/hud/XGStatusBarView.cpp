/*
 * Holds the strip's icon, text and activity indicator, which their accessors build on first call
 * and add as subviews. Layout calls the accessors of the icon and the label, so both exist after
 * the first pass, while the indicator is placed only if it was asked for before.
 */
#include "toolkit/hud/XGStatusBarView.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QFontMetricsF>

#include <cmath>

XGStatusBarView::XGStatusBarView(const QRectF &frame)
    : View(frame)
{
    // Told before anything asks what the strip is: its kind is decided once.
    AccessibleViews::markAsNotification(this);
}

XGStatusBarView::~XGStatusBarView() = default;

Label *XGStatusBarView::textLabel()
{
    // The QPointer turns null if the label is deleted elsewhere, and the next call then builds a
    // new one.
    if (!m_textLabel) {
        auto *label = new Label;
        label->setBackgroundColor(Qt::transparent);
        label->setBaselineAdjustment(Label::BaselineAdjustment::AlignCenters);
        label->setTextAlignment(Qt::AlignLeft);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setClipsToBounds(true);
        addSubview(label);
        m_textLabel = label;
    }
    return m_textLabel;
}

ImageView *XGStatusBarView::icon()
{
    if (!m_icon) {
        auto *image = new ImageView(Image::named(QStringLiteral("SettingIcon")));
        image->setCornerRadius(2);
        image->setClipsToBounds(true);
        addSubview(image);
        m_icon = image;
    }
    return m_icon;
}

ActivityIndicator *XGStatusBarView::activityIndicatorView()
{
    if (!m_activityIndicatorView) {
        auto *indicator = new ActivityIndicator(ActivityIndicator::Style::White);
        indicator->setTransform(QTransform::fromScale(0.7, 0.7));
        indicator->setHidesWhenStopped(true);
        addSubview(indicator);
        m_activityIndicatorView = indicator;
    }
    return m_activityIndicatorView;
}

void XGStatusBarView::setTextVerticalPositionAdjustment(double adjustment)
{
    m_textVerticalPositionAdjustment = adjustment;
    // The adjustment is read only in layoutSubviews, so the text does not move until a layout
    // runs.
    setNeedsLayout();
}

void XGStatusBarView::layoutSubviews()
{
    View::layoutSubviews();
    const QRectF area = bounds();
    icon()->setFrame(QRectF(3, 5, 10, 10));
    Label *label = textLabel();
    // The icon ends at 3 + 10 = 13, so the text starts two points after it. One point down and one
    // point shorter, the unadjusted label ends at the strip's bottom edge.
    label->setFrame(QRectF(15, m_textVerticalPositionAdjustment + 1, area.width() - 15, area.height() - 1));
    // The member is read directly, because the accessor would create an indicator on every strip.
    if (ActivityIndicator *indicator = m_activityIndicatorView) {
        const QSizeF size = indicator->frame().size();
        const double textWidth = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        const double x = std::round((area.width() - textWidth) / 2) - size.width() - 8;
        // A height of 20 with an indicator of 14 gives ceil(3 + 1) = 4.
        const double y = std::ceil((area.height() - size.height()) / 2 + 1);
        indicator->setFrame(QRectF(QPointF(x, y), size));
    }
}
