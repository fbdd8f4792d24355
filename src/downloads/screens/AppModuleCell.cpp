/*
 * Builds a grid item once and refills it for each module shown. The constructor creates the icon
 * and title and tags them; showModule() keeps no pointers and finds both again by those tags.
 */
#include "downloads/screens/AppModuleCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <QVariantMap>

AppModuleCell::AppModuleCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    setBackgroundColor(Qt::white);
    // Centres the 40-wide icon: (125 - 40) / 2 puts its left edge at 42.5.
    auto *icon = new ImageView(QRectF((itemWidth - 40) / 2, 16, 40, 40));
    icon->setTag(2);
    auto *title = new Label(QRectF(0, 62, itemWidth, 22));
    title->setTag(1);
    title->setTextAlignment(Qt::AlignCenter);
    title->setFont(Font::systemFont(14));
    title->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    contentView()->addSubview(icon);
    contentView()->addSubview(title);
}

void AppModuleCell::showModule(const QVariantMap &module)
{
    // Title and icon are both written on each call, so a reused cell keeps nothing of its former
    // module; a missing key reads as an empty string.
    const QString title = module.value(QStringLiteral("title")).toString();
    if (auto *label = qobject_cast<Label *>(contentView()->viewWithTag(1)))
        label->setText(title);
    const QString iconName = module.value(QStringLiteral("icon")).toString();
    if (auto *icon = qobject_cast<ImageView *>(contentView()->viewWithTag(2)))
        icon->setImage(Image::named(iconName));
    setAccessibilityLabel(title);
}
