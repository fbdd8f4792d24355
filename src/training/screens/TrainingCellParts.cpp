/*
 * Holds the small helpers the training cells use to make views, read a row's record, write dates
 * and fit labels to their text. They keep no state; the fit helpers change the frame of the label
 * passed in, so its text must be set first.
 */
#include "training/screens/TrainingCellParts.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"
#include "training/screens/TrainingDetailCellObj.h"

#include <algorithm>

namespace TrainingCellParts {

Label *label(const QRectF &frame, double fontSize, const QColor &colour)
{
    auto *result = new Label(frame);
    result->setFont(Font::systemFont(fontSize));
    result->setTextColor(colour);
    return result;
}

View *whiteBackground(const QRectF &frame)
{
    auto *view = new View(frame);
    view->setBackgroundColor(Qt::white);
    view->setAutoresizingMask(View::FlexibleWidth);
    return view;
}

View *dottedLine(const QRectF &frame)
{
    // The view starts without a pattern; TrainingDetailContactsCell sets the dot image when it
    // fills its row.
    auto *line = new View(frame);
    line->setAutoresizingMask(View::FlexibleWidth);
    return line;
}

TrainingDetailModel::Ptr detailOf(KWCellObject *object)
{
    // qobject_cast gives null both for a null object and for another row type, so callers need
    // only one check.
    auto *row = qobject_cast<TrainingDetailCellObj *>(object);
    return row ? row->model() : nullptr;
}

QString dayPeriod(const QDateTime &begin, const QDateTime &end)
{
    const auto day = [](const QDateTime &date) {
        return date.isValid() ? DateFormat::stringWithFormat(date, QStringLiteral("yyyy-MM-dd")) : QString();
    };
    // With both dates missing the result is just the separator with its spaces.
    return QStringLiteral("%1 ~ %2").arg(day(begin), day(end));
}

QString minuteText(const QDateTime &date)
{
    return date.isValid() ? DateFormat::stringWithFormat(date, QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

void fitHeight(Label *label, double minHeight)
{
    QRectF frame = label->frame();
    // The height of 1e6 stands for no limit, so the text wraps at the label's present width and
    // reports its full height.
    const QSizeF fitted = label->sizeThatFits(QSizeF(frame.width(), 1e6));
    frame.setHeight(std::max(minHeight, fitted.height()));
    label->setFrame(frame);
}

void fitWidth(Label *label)
{
    QRectF frame = label->frame();
    // Here the width is the open side, and there is no minimum as in fitHeight.
    frame.setWidth(label->sizeThatFits(QSizeF(1e6, frame.height())).width());
    label->setFrame(frame);
}

QString coursePlaceholder()
{
    return QStringLiteral("no_advertising_l");
}

} // namespace TrainingCellParts
