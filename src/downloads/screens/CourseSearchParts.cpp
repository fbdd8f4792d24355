/*
 * Assembles two pieces of screen for the course searches, a search bar and a no-result cover. Both
 * functions only create and style views: the caller has to add the result to its own view, connect
 * the search button and decide when the cover shows.
 */
#include "downloads/screens/CourseSearchParts.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "toolkit/color/AppColor.h"

namespace CourseSearchParts {

// Returns the bar with its field and button already inside, plus pointers to both for the caller
// to wire.
SearchBar makeSearchBar()
{
    SearchBar parts;
    parts.bar = new View(QRectF(0, 0, 375, searchBarHeight));
    parts.bar->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    parts.bar->setAutoresizingMask(View::FlexibleWidth);
    // Spans 10 to 300, with the button from 310 to 365. The field stretches and the button moves
    // with the right edge, so on a 425-point bar they are 10 to 350 and 360 to 415, and the gap
    // stays 10.
    parts.field = new TextField(QRectF(10, 7, 290, 30));
    parts.field->setPlaceholder(QStringLiteral("请输入课程名称"));
    parts.field->setAccessibilityLabel(QStringLiteral("搜索课程"));
    parts.field->setBackgroundColor(Qt::white);
    parts.field->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e1e0de")));
    parts.field->setBorderWidth(0.5);
    parts.field->setCornerRadius(4);
    parts.field->setAutoresizingMask(View::FlexibleWidth);
    parts.bar->addSubview(parts.field);
    parts.searchButton = new Button(QRectF(310, 7, 55, 30));
    parts.searchButton->setTitle(QStringLiteral("搜索"));
    parts.searchButton->setAccessibilityLabel(QStringLiteral("搜索"));
    parts.searchButton->setTitleColor(Qt::white);
    parts.searchButton->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("289B62")));
    parts.searchButton->setCornerRadius(4);
    parts.searchButton->setAutoresizingMask(View::FlexibleLeftMargin);
    parts.bar->addSubview(parts.searchButton);
    return parts;
}

View *makeNoResultView(const QRectF &frame, const QColor &background)
{
    auto *cover = new View(frame);
    cover->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    cover->setBackgroundColor(background);
    // As wide as the cover and stretching with it, so the centred text stays in the middle after a
    // resize.
    auto *noResult = new Label(QRectF(0, 120, frame.width(), 24));
    noResult->setAutoresizingMask(View::FlexibleWidth);
    noResult->setText(QStringLiteral("没有找到相关课程"));
    noResult->setAccessibilityLabel(noResult->text());
    noResult->setTextAlignment(Qt::AlignCenter);
    noResult->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    cover->addSubview(noResult);
    // Hidden from the start, so adding it over a list covers nothing until the caller unhides it.
    cover->setHidden(true);
    return cover;
}

} // namespace CourseSearchParts
