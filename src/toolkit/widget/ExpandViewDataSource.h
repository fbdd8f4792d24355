#pragma once

#include <optional>

class ExpandCell;
class ExpandView;

// What an ExpandView shows.
class ExpandViewDataSource
{
public:
    virtual ~ExpandViewDataSource() = default;
    virtual int expandViewNumberOfViews() = 0;
    virtual ExpandCell *expandView(ExpandView *view, int index) = 0;
    // The gap between cells; none: they touch.
    virtual std::optional<double> expandViewPaddingForSubView();
};
