/*
 * Supplies the colours, labels and lines shared by the personal pages, and the current user's id
 * as text. Each label or line is a new view without a superview, which the caller has to place.
 */
#include "home/screens/PersonalParts.h"

#include "core/account/AccountValues.h"
#include "core/session/UserModel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

namespace PersonalParts {

QColor tableBackground()
{
    return QColor(235, 235, 241);
}

QColor darkText()
{
    return QColor(0x33, 0x33, 0x33);
}

QColor greyText()
{
    return QColor(0x8d, 0x8d, 0x8d);
}

Label *label(const QRectF &frame, double fontSize, const QColor &colour)
{
    auto *result = new Label(frame);
    result->setFont(Font::systemFont(fontSize));
    result->setTextColor(colour);
    return result;
}

Label *valueLabel(const QRectF &frame)
{
    Label *value = label(frame, 15, greyText());
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The left margin takes up extra width, so the value keeps its distance from the right edge:
    // in a row widened from 375 to 414 it moves 39 points right.
    value->setAutoresizingMask(View::FlexibleLeftMargin);
    return value;
}

View *line(const QRectF &frame)
{
    auto *rule = new View(frame);
    rule->setBackgroundColor(QColor(0xe0, 0xe0, 0xe3));
    rule->setAutoresizingMask(View::FlexibleWidth);
    return rule;
}

QString currentUserIdText()
{
    const UserModel::Ptr user = UserModel::currentUser();
    // An invalid variant stands for "no id", so a valid 0 would still give "0" and not an empty
    // text.
    const QVariant id = user ? AccountValues::idNumber(user->userId) : QVariant();
    return id.isValid() ? QString::number(id.toLongLong()) : QString();
}

} // namespace PersonalParts
