/*
 * Builds and resizes the pieces of a table row, all placed by one shared inset. Each make function
 * adds its view to the content view and also returns it, so that the caller can keep it and hand
 * it to layoutRow when the row's size changes. The header label stands apart, with a fixed width
 * that layoutRow does not touch.
 */
#include "downloads/screens/CourseSearchRowParts.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

namespace CourseSearchRowParts {

View *makeCornerBackground(View *contentView, double height)
{
    auto *background = new View(QRectF(rowInset, 0, contentView->bounds().width() - 2 * rowInset, height));
    background->setBackgroundColor(Qt::white);
    contentView->addSubview(background);
    return background;
}

// In a row 375 wide the background spans 10 to 365, the divider 20 to 355 and this text 25 to 350.
Label *makeRowLabel(View *contentView, const QString &text, double height)
{
    auto *label = new Label(QRectF(2 * rowInset + 5, 0, contentView->bounds().width() - 4 * rowInset - 10, height));
    label->setFont(Font::systemFont(15));
    label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    label->setText(text);
    contentView->addSubview(label);
    return label;
}

ImageView *makeBottomLine(View *contentView, double height)
{
    auto *line = new ImageView(QRectF(2 * rowInset, height - 0.5, contentView->bounds().width() - 4 * rowInset, 0.5));
    line->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    contentView->addSubview(line);
    return line;
}

// Repeats the frames set by the make functions, so an inset changed there must be changed here
// too. A null part is skipped.
void layoutRow(View *contentView, View *background, Label *label, ImageView *line)
{
    const QRectF bounds = contentView->bounds();
    if (background)
        background->setFrame(QRectF(rowInset, 0, bounds.width() - 2 * rowInset, bounds.height()));
    if (label)
        label->setFrame(QRectF(2 * rowInset + 5, 0, bounds.width() - 4 * rowInset - 10, bounds.height()));
    if (line)
        line->setFrame(QRectF(2 * rowInset, bounds.height() - 0.5, bounds.width() - 4 * rowInset, 0.5));
}

Label *makeHeaderLabel(View *contentView, const QString &text, double height)
{
    auto *label = new Label(QRectF(rowInset + 5, 0, 200, height));
    label->setFont(Font::systemFont(13));
    label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    label->setText(text);
    label->setAccessibilityLabel(text);
    contentView->addSubview(label);
    return label;
}

} // namespace CourseSearchRowParts
