/*
 * Builds the pieces the dialogs are assembled from, each a new view with no superview yet, so the
 * caller has to add it to one.
 */
#include "toolkit/dialog/DialogParts.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

namespace DialogParts {

View *panel(const QRectF &frame)
{
    auto *view = new View(frame);
    view->setBackgroundColor(Qt::white);
    view->setCornerRadius(8);
    // Without clipping, child views would paint over the rounded corners.
    view->setClipsToBounds(true);
    AccessibleViews::markAsAlert(view);
    return view;
}

Label *label(const QRectF &frame, const QString &text, double fontSize, bool bold, bool centred)
{
    auto *view = new Label(frame);
    view->setText(text);
    view->setFont(bold ? Font::boldSystemFont(fontSize) : Font::systemFont(fontSize));
    view->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    // With word wrap, this lets a long text run over several lines, which the fitting of dialogs
    // to their text needs.
    view->setNumberOfLines(0);
    view->setLineBreakMode(Label::LineBreakMode::WordWrap);
    view->setTextAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    return view;
}

Button *button(const QRectF &frame, const QString &title, bool emphasised)
{
    auto *view = new Button(frame);
    view->setTitle(title);
    view->setTitleColor(emphasised ? AppColor::navBgGreenColor() : AppColor::colorWithHexString(QStringLiteral("#666666")));
    view->setTitleColor(Qt::lightGray, 1u);
    view->titleLabel()->setFont(Font::systemFont(16));
    // Copied once: code that changes the title later has to set this again, as
    // PromptDialog::setCloseBtn() does.
    view->setAccessibilityLabel(title);
    return view;
}

View *rule(const QRectF &frame)
{
    auto *view = new View(frame);
    view->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    return view;
}

} // namespace DialogParts
