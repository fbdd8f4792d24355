/*
 * Lays a centred box over a host view and controls how long it stays up. Showing calls off a
 * waiting hide and notes the time; hiding works out how much of the minimum time is left and
 * either fades at once or sets a timer. The shown flag drops as the fade begins, so the fade's end
 * can tell whether the box was shown again. Layout both sizes the box and runs the spinner, so it
 * follows each change of mode, text or state.
 */
#include "platform/controllers/ProgressBoxView.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewSlot.h"

#include <algorithm>

namespace {

constexpr double progressBoxPadding = 16;
constexpr double spacing = 8;

} // namespace

ProgressBoxView::ProgressBoxView(View *host)
    : View(host ? host->bounds() : QRectF())
{
    setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_box = new View;
    m_box->setBackgroundColor(QColor(0, 0, 0, 204));
    m_box->setCornerRadius(10);
    addSubview(m_box);
    m_spinner = new ActivityIndicator(ActivityIndicator::Style::WhiteLarge);
    m_box->addSubview(m_spinner);
    m_label = new Label;
    m_label->setFont(Font::boldSystemFont(16));
    m_label->setTextColor(Qt::white);
    m_label->setTextAlignment(Qt::AlignHCenter);
    m_box->addSubview(m_label);
    setHidden(true);
    if (host)
        host->addSubview(this);
}

ProgressBoxView::~ProgressBoxView()
{
    cancelTimers();
}

void ProgressBoxView::setMode(Mode mode)
{
    m_mode = mode;
    setNeedsLayout();
    layoutSubviews();
}

QString ProgressBoxView::labelText() const
{
    return m_label->text();
}

void ProgressBoxView::setLabelText(const QString &text)
{
    m_label->setText(text);
    m_label->setAccessibilityLabel(text);
    // The outer view carries the text too, as it is the view that show() announces.
    setAccessibilityLabel(text);
    layoutSubviews();
}

void ProgressBoxView::setCustomView(View *view)
{
    if (!ViewSlot::replaceDeleting(m_customView, view))
        return;
    if (view)
        m_box->addSubview(view);
    layoutSubviews();
}

void ProgressBoxView::setMinSize(const QSizeF &size)
{
    m_minSize = size;
    layoutSubviews();
}

void ProgressBoxView::cancelTimers()
{
    if (m_hideTimer) {
        Clock::current()->cancel(m_hideTimer);
        m_hideTimer = 0;
    }
}

void ProgressBoxView::show(bool animated)
{
    // A hide still waiting from before would otherwise take down the box shown now.
    cancelTimers();
    Animator::removeAllAnimations(this);
    if (View *host = superview()) {
        // The host may have changed size while the box was hidden.
        setFrame(host->bounds());
        host->bringSubviewToFront(this);
    }
    m_shown = true;
    // Showing a box that is already up starts its minimum time afresh.
    m_shownAt = Clock::current()->now();
    setHidden(false);
    // Needs the shown flag set above, as layout starts the spinner only for a shown box.
    layoutSubviews();
    AccessibleViews::announce(this);
    if (animated) {
        setAlpha(0);
        Animator::animate(animationDuration, [this] { setAlpha(1); });
    } else {
        setAlpha(1);
    }
}

void ProgressBoxView::hide(bool animated)
{
    hide(animated, 0);
}

void ProgressBoxView::hide(bool animated, double afterDelay)
{
    if (!m_shown)
        return;
    // The latest request replaces a waiting one, even when it asks for a shorter delay.
    cancelTimers();
    const double shownFor = Clock::current()->now() - m_shownAt;
    // With a minimum of 1.0 s and a box up for 0.3 s, a plain hide waits 0.7 s and one delayed by
    // 2 s waits 2 s; after 1.5 s up, a plain hide gives 0 and runs at once.
    const double wait = std::max(afterDelay, m_minShowTime - shownFor);
    if (wait <= 0) {
        hideNow(animated);
        return;
    }
    m_hideTimer = Clock::current()->schedule(wait, this, [this, animated] {
        m_hideTimer = 0;
        hideNow(animated);
    });
}

void ProgressBoxView::hideNow(bool animated)
{
    if (!m_shown)
        return;
    m_shown = false;
    QPointer<ProgressBoxView> self(this);
    auto done = [self](bool) {
        // A show during the fade sets the flag again, and the box must then stay.
        if (!self || self->m_shown)
            return;
        self->setHidden(true);
        self->m_spinner->stopAnimating();
    };
    if (animated)
        Animator::animate(animationDuration, [this] { setAlpha(0); }, done);
    else
        done(true);
}

void ProgressBoxView::layoutSubviews()
{
    const bool spinning = m_mode == Mode::Indeterminate;
    // An indeterminate box that is no longer shown is left alone here, so its spinner keeps
    // turning through the fade until hideNow() stops it.
    if (spinning && m_shown)
        m_spinner->startAnimating();
    else if (!spinning)
        m_spinner->stopAnimating();
    m_spinner->setHidden(!spinning);
    if (m_customView)
        m_customView->setHidden(spinning);
    const View *indicator = spinning ? static_cast<View *>(m_spinner) : m_customView.data();
    // The indicator keeps its own size, so a custom view needs one before it is set.
    const QSizeF top = indicator ? indicator->frame().size() : QSizeF();
    const bool hasText = !m_label->text().isEmpty();
    const QSizeF text = hasText ? m_label->sizeThatFits(QSizeF()) : QSizeF();
    // A 40 × 40 indicator over an 80 × 20 text gives 40 + 20 + 8 = 68; the box stays at its 120 ×
    // 120 minimum, the indicator starts at y = 26 and the label at 74.
    const double contentHeight = top.height() + text.height() + (hasText && !top.isEmpty() ? spacing : 0);
    const double width =
        std::max({m_minSize.width(), text.width() + 2 * progressBoxPadding, top.width() + 2 * progressBoxPadding});
    const double height = std::max(m_minSize.height(), contentHeight + 2 * progressBoxPadding);
    const QRectF b = bounds();
    m_box->setFrame(QRectF(b.center().x() - width / 2, b.center().y() - height / 2, width, height));
    double y = (height - contentHeight) / 2;
    if (indicator) {
        const_cast<View *>(indicator)->setFrame(QRectF((width - top.width()) / 2, y, top.width(), top.height()));
        y += top.height() + (hasText ? spacing : 0);
    }
    m_label->setFrame(QRectF((width - text.width()) / 2, y, text.width(), text.height()));
}
