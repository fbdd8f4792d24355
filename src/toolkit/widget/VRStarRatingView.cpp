#include "toolkit/widget/VRStarRatingView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "toolkit/widget/StarRatingViewDelegate.h"

#include <algorithm>

VRStarRatingView::VRStarRatingView(const QRectF &frame, int numberOfStar)
    : View(frame)
    , m_numberOfStar(std::max(1, numberOfStar))
{
    setupStarsUI();
}

VRStarRatingView::~VRStarRatingView() = default;

View *VRStarRatingView::buildStarRow(const Image &image)
{
    auto *row = new View(bounds());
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
    addSubview(m_starForegroundView);
    setBackgroundColor(Qt::transparent);
}

void VRStarRatingView::setRating(float rating)
{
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
    const QPointF point = touch.locationInView(this);
    Animator::animate(0.2, [this, point] { rateAt(point); });
}

void VRStarRatingView::rateAt(const QPointF &point)
{
    const double width = bounds().width();
    const double x = std::clamp(point.x(), 0.0, width);
    // Hundredths of the width, as a two-decimal text would round it.
    const float ratio = width > 0 ? QString::asprintf("%0.2f", x / width).toFloat() : 0.0f;
    m_starForegroundView->setFrame(QRectF(0, 0, double(ratio) * width, bounds().height()));
    if (StarRatingViewDelegate *d = delegate())
        d->starRatingView(this, ratio * totalStar());
}
