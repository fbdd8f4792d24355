#pragma once

class VRStarRatingView;

// Told the level, 0 to 5, when the user rates with a touch.
class StarRatingViewDelegate
{
public:
    virtual ~StarRatingViewDelegate() = default;
    virtual void starRatingView(VRStarRatingView *view, float starLevel) = 0;
};
