/*
 * Drives a strip that starts hidden, shows one notice at a time and hides itself when a
 * single-shot timer fires. Showing a notice fills the label, raises and lays out the strip, tells
 * it to assistive tools and starts the countdown, so a later notice reuses the same view.
 */
#include "toolkit/html5/PageAlertBanner.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

PageAlertBanner::PageAlertBanner(const QRectF &frame)
    : View(frame)
{
    // Told before anything asks what the strip is: its kind is decided once.
    AccessibleViews::markAsAlert(this);
    setBackgroundColor(QColor(0xe6, 0x43, 0x40));
    auto *label = new Label;
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(Qt::white);
    label->setFont(Font::boldSystemFont(15));
    label->setTextAlignment(Qt::AlignCenter);
    label->setNumberOfLines(2);
    addSubview(label);
    m_label = label;
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kShownMs);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] { setHidden(true); });
    setHidden(true);
}

PageAlertBanner::~PageAlertBanner() = default;

QString PageAlertBanner::text() const
{
    return m_label ? m_label->text() : QString();
}

// Starting a running timer begins its countdown again: with a second notice 3 s after the first,
// the strip hides at 8 s, not 5 s. The text is set and the strip unhidden before the announcement,
// so what is told matches what is seen.
void PageAlertBanner::showText(const QString &text)
{
    if (m_label)
        m_label->setText(text);
    setAccessibilityLabel(text);
    if (View *parent = superview())
        parent->bringSubviewToFront(this);
    setHidden(false);
    layoutSubviews();
    AccessibleViews::announce(this);
    m_hideTimer.start();
}

void PageAlertBanner::layoutSubviews()
{
    View::layoutSubviews();
    if (m_label)
        m_label->setFrame(bounds().adjusted(12, 4, -12, -4));
}
