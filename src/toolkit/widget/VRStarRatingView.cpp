/*
 * Shows a rating as two rows of stars, gold over grey, where the width of the gold row is the
 * rated share. Touches, keys and adjustTo() all end in rate(), which sets that width, announces
 * the change and tells the delegate. setRating() and setStarLevel() move the gold row without
 * telling the delegate. The adjustable value is read back from the gold row's frame, so it follows
 * both routes.
 */
#include "toolkit/widget/VRStarRatingView.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "toolkit/widget/StarRatingViewDelegate.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <optional>

VRStarRatingView::VRStarRatingView(const QRectF &frame, int numberOfStar)
    : View(frame)
    , m_numberOfStar(std::max(1, numberOfStar))
{
    // Reached by Tab while it takes touches: the keyboard rates as a finger does.
    setFocusPolicy(Qt::TabFocus);
    setupStarsUI();
}

VRStarRatingView::~VRStarRatingView() = default;

View *VRStarRatingView::buildStarRow(const Image &image)
{
    auto *row = new View(bounds());
    // Clipping makes a narrower row cut its stars off: with five stars across 100, a row 50 wide
    // shows two and a half.
    row->setClipsToBounds(true);
    const double width = bounds().width();
    const double height = bounds().height();
    for (int i = 0; i < m_numberOfStar; ++i) {
        auto *star = new ImageView(QRectF(width * i / m_numberOfStar, 0, width / m_numberOfStar, height));
        star->setImage(image);
        star->setContentMode(ContentMode::ScaleAspectFit);
        row->addSubview(star);
    }
    return row;
}

void VRStarRatingView::setupStarsUI()
{
    m_starBackgroundView = buildStarRow(Image::named(QStringLiteral("stars_gray_m")));
    m_starForegroundView = buildStarRow(Image::named(QStringLiteral("stars_gold_m")));
    addSubview(m_starBackgroundView);
    // Added second so that the gold row lies over the grey one.
    addSubview(m_starForegroundView);
    setBackgroundColor(Qt::transparent);
}

void VRStarRatingView::setRating(float rating)
{
    // A rating out of range is ignored, not clamped: 1.2 leaves the earlier one standing.
    if (rating > 1 || rating < 0)
        return;
    m_rating = rating;
    m_starForegroundView->setFrame(QRectF(0, 0, double(rating) * bounds().width(), bounds().height()));
}

void VRStarRatingView::setRating(float rating, bool animate)
{
    if (!animate) {
        setRating(rating);
        return;
    }
    Animator::animate(0.3, [this, rating] { setRating(rating); });
}

void VRStarRatingView::setDelegate(StarRatingViewDelegate *delegate)
{
    m_delegate.reset(delegate);
}

void VRStarRatingView::setStarLevel(float level, bool animate)
{
    // With a total of 5, level 2.5 becomes the rating 0.5.
    setRating(level / totalStar(), animate);
}

void VRStarRatingView::touchesBegan(const Touch &)
{
}

void VRStarRatingView::touchesCancelled(const Touch &)
{
}

void VRStarRatingView::touchesMoved(const Touch &touch)
{
    const QPointF point = touch.locationInView(this);
    const QRectF area(QPointF(), bounds().size());
    if (area.contains(point))
        rateAt(point);
}

void VRStarRatingView::touchesEnded(const Touch &touch)
{
    // Unlike a move, a touch that ends outside the view still rates, as rateAt() clamps it to the
    // nearer edge.
    const QPointF point = touch.locationInView(this);
    Animator::animate(0.2, [this, point] { rateAt(point); });
}

void VRStarRatingView::rateAt(const QPointF &point)
{
    const double width = bounds().width();
    // At x = 50 of 150 the share 0.333 is rounded to 0.33, which is level 1.65 with a total of 5.
    const double x = std::clamp(point.x(), 0.0, width);
    // Hundredths of the width, as a two-decimal text would round it.
    rate(width > 0 ? QString::asprintf("%0.2f", x / width).toFloat() : 0.0f);
}

void VRStarRatingView::rate(float ratio)
{
    // The frame is set first because adjustableValue() reads it, so a listener that asks for the
    // value gets the new one.
    m_starForegroundView->setFrame(QRectF(0, 0, double(ratio) * bounds().width(), bounds().height()));
    AccessibleViews::valueChanged(this);
    if (StarRatingViewDelegate *d = delegate())
        d->starRatingView(this, ratio * totalStar());
}

double VRStarRatingView::adjustableValue() const
{
    const double width = bounds().width();
    if (width <= 0)
        return 0;
    // Hundredths of a star: what the gold width shows, as a touch rounds it.
    return std::round(m_starForegroundView->frame().width() / width * totalStar() * 100) / 100;
}

bool VRStarRatingView::isAdjustable() const
{
    // One ancestor with interaction off is enough to refuse keys and adjustTo().
    for (const View *view = this; view; view = view->superview()) {
        if (!view->isUserInteractionEnabled())
            return false;
    }
    return isEnabled();
}

void VRStarRatingView::adjustTo(double level)
{
    if (!isAdjustable())
        return;
    // Lets a key step past the ends: Left at level 0 asks for -1 and gets 0.
    const double clamped = std::clamp(level, 0.0, double(totalStar()));
    rate(float(clamped / totalStar()));
}

void VRStarRatingView::keyPressEvent(QKeyEvent *event)
{
    // Keys move by whole stars from the nearest one: at 3.3 the level counts as 3, so Right asks
    // for 4 and Left for 2.
    const double level = std::round(adjustableValue());
    std::optional<double> wanted;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: wanted = level - 1; break;
    case Qt::Key_Right:
    case Qt::Key_Up: wanted = level + 1; break;
    case Qt::Key_Home: wanted = 0; break;
    case Qt::Key_End: wanted = totalStar(); break;
    default: break;
    }
    // Keypad arrows carry their own modifier, so that one is let through; other keys and
    // combinations go to the base class.
    if (!wanted || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        View::keyPressEvent(event);
        return;
    }
    event->accept();
    adjustTo(*wanted);
}
