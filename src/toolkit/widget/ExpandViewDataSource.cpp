/*
 * Supplies the default padding answer, no value, which ExpandView reads as 0.
 */
#include "toolkit/widget/ExpandViewDataSource.h"

std::optional<double> ExpandViewDataSource::expandViewPaddingForSubView()
{
    return std::nullopt;
}
