#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/Adjustable.h"
#include "platform/ui/View.h"


class StarRatingViewDelegate;

// A row of stars: grey ones with gold ones over them, cut at the rating's share of the
// width. A touch moved over the stars, or lifted, sets the gold width to the touch's place
// (in hundredths of the width) and tells the delegate the level; the rating itself changes
// only in code. The keyboard and assistive tools rate as a touch does, a star at a time: the
// arrows move the level by one, Home and End to none and to all.
class VRStarRatingView : public View, public Adjustable
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VRStarRatingView)

public:
    explicit VRStarRatingView(const QRectF &frame = QRectF(), int numberOfStar = 5);
    ~VRStarRatingView() override;

    float rating() const { return m_rating; }
    // A value outside 0 … 1 changes nothing.
    void setRating(float rating);
    void setRating(float rating, bool animate);
    int numberOfStar() const { return m_numberOfStar; }

    // Not owned; one that is a QObject is forgotten when it is destroyed.
    StarRatingViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(StarRatingViewDelegate *delegate);

    View *starBackgroundView() const { return m_starBackgroundView; }
    View *starForegroundView() const { return m_starForegroundView; }

    // The level (0 to 5) as a rating of level / 5.
    void setStarLevel(float level, bool animate);
    float totalStar() const { return 5; }

    // The stars take the whole touch: the view under them does not see it.
    void touchesBegan(const Touch &touch) override;
    void touchesMoved(const Touch &touch) override;
    void touchesEnded(const Touch &touch) override;
    void touchesCancelled(const Touch &touch) override;

    // The level the gold stars show, 0 to 5.
    double adjustableValue() const override;
    double adjustableMinimum() const override { return 0; }
    double adjustableMaximum() const override { return totalStar(); }
    double adjustableStep() const override { return 1; }
    // Stars that take no touches only show a rating.
    bool isAdjustable() const override;
    void adjustTo(double level) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupStarsUI();
    View *buildStarRow(const Image &image);
    void rateAt(const QPointF &point);
    // Shows the gold stars up to `ratio` of the width and tells the delegate the level.
    void rate(float ratio);

    float m_rating = 0;
    int m_numberOfStar = 5;
    GuardedRef<StarRatingViewDelegate> m_delegate;
    View *m_starBackgroundView = nullptr;
    View *m_starForegroundView = nullptr;
};
