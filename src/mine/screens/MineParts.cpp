/*
 * Small helpers for making labels and hairlines and for fitting label frames to their text.
 */
#include "mine/screens/MineParts.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace MineParts {

QColor tableBackground()
{
    return QColor(235, 235, 241);
}

Label *label(const QRectF &frame, double fontSize, const QColor &colour, bool bold)
{
    auto *result = new Label(frame);
    result->setFont(bold ? Font::boldSystemFont(fontSize) : Font::systemFont(fontSize));
    result->setTextColor(colour);
    return result;
}

View *line(const QRectF &frame)
{
    auto *rule = new View(frame);
    rule->setBackgroundColor(QColor(0xe0, 0xe0, 0xe3));
    rule->setAutoresizingMask(View::FlexibleWidth);
    return rule;
}

QString priceText(double coins, const QString &unit)
{
    return QString::asprintf("%.0f", coins) + unit;
}

void fitHeight(Label *label, double minHeight)
{
    QRectF frame = label->frame();
    // The width stays fixed and the height offered, 1e6, is practically unlimited, so the text's
    // own height comes back. A text 18 high with a minimum of 20 gives 20.
    frame.setHeight(std::max(minHeight, label->sizeThatFits(QSizeF(frame.width(), 1e6)).height()));
    label->setFrame(frame);
}

void placeAfter(Label *first, Label *next, double gap)
{
    QRectF frame = first->frame();
    // Here the width is the practically unlimited side, so the label shrinks or grows to its text
    // on one line.
    frame.setWidth(first->sizeThatFits(QSizeF(1e6, frame.height())).width());
    first->setFrame(frame);
    QRectF following = next->frame();
    // moveLeft shifts the frame and keeps its width. If `first` starts at 15 and its text is 24
    // wide, a gap of 6 puts `next` at 45.
    following.moveLeft(frame.right() + gap);
    next->setFrame(following);
}

} // namespace MineParts
