#pragma once

#include <QColor>
#include <QRectF>

class Button;
class TextField;
class View;

// What the course searches share on screen: the bar with the search field and its button,
// and the no-result view that covers the list.
namespace CourseSearchParts {

constexpr double searchBarHeight = 44;

struct SearchBar
{
    View *bar = nullptr;
    TextField *field = nullptr;
    Button *searchButton = nullptr;
};

// The bar across the top of a 375-point-wide screen.
SearchBar makeSearchBar();
// "没有找到相关课程" on the background colour, hidden.
View *makeNoResultView(const QRectF &frame, const QColor &background);

} // namespace CourseSearchParts
