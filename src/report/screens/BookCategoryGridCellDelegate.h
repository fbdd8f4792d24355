#pragma once

class BookItemView;

// What a row of the category grid tells the grid screen.
class BookCategoryGridCellDelegate
{
public:
    virtual ~BookCategoryGridCellDelegate() = default;

    virtual void didSelectItemView(BookItemView *) {}
};
