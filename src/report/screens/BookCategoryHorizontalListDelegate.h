#pragma once

#include "platform/ui/table/IndexPath.h"

#include <memory>
#include <optional>

class BookCategoryModel;
class BookItemView;

// What a category strip tells the list that shows it, and asks of it. Every operation is
// optional: the defaults do nothing and answer nothing.
class BookCategoryHorizontalListDelegate
{
public:
    virtual ~BookCategoryHorizontalListDelegate() = default;

    virtual void didSelectItemView(BookItemView *) {}
    virtual void didClickShowMore(const std::shared_ptr<BookCategoryModel> &) {}
    virtual void didScrollToX(double, const IndexPath &) {}
    // The offset to put the strip of the row back to; none leaves the strip where it is.
    virtual std::optional<double> cellLatstScroll(const IndexPath &) { return std::nullopt; }
};
