/*
 * Builds the preset looks by name. A preset starts from the field defaults of the class, gets the
 * 12 point system font and then overrides only what differs. Each call makes a new object, so
 * changing one result leaves the others alone.
 */
#include "toolkit/hud/XGStatusBarStyle.h"

#include "platform/ui/Device.h"
#include "platform/ui/Font.h"

namespace {

QColor rgb(double red, double green, double blue)
{
    // Channels run from 0 to 1; 0.588 is about 150 of 255.
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

} // namespace

std::shared_ptr<XGStatusBarStyle> XGStatusBarStyle::defaultStyleWithName(const QString &name)
{
    auto style = std::make_shared<XGStatusBarStyle>();
    style->font = Font::systemFont(12);
    // At a screen scale of 2 this is 1.5, at 3 about 1.33.
    const double thin = 1 + 1 / Device::screenScale();
    if (name == XGStatusBarStyleDefault)
        return style;
    if (name == QLatin1String("XGStatusBarStyleError")) {
        style->barColor = rgb(0.588, 0.118, 0.0);
        style->textColor = Qt::white;
        style->progressBarColor = Qt::red;
        style->progressBarHeight = 2;
    } else if (name == QLatin1String("XGStatusBarStyleWarning")) {
        style->barColor = rgb(0.900, 0.734, 0.034);
        style->textColor = Qt::darkGray;
        style->progressBarColor = Qt::darkGray;
    } else if (name == QLatin1String("XGStatusBarStyleSuccess")) {
        style->barColor = rgb(0.588, 0.797, 0.0);
        style->textColor = Qt::white;
        style->progressBarColor = rgb(0.106, 0.594, 0.319);
        style->progressBarHeight = thin;
    } else if (name == XGStatusBarStyleDark) {
        // No progress colour is set here, so the class default, green, stays.
        style->barColor = rgb(0.050, 0.078, 0.120);
        style->textColor = QColor::fromRgbF(0.95f, 0.95f, 0.95f);
        style->progressBarHeight = thin;
    } else if (name == QLatin1String("XGStatusBarStyleMatrix")) {
        style->barColor = Qt::black;
        style->textColor = Qt::green;
        style->font = Font::fontWithName(QStringLiteral("Courier-Bold"), 14);
        style->progressBarHeight = 2;
    } else {
        return nullptr;
    }
    return style;
}

QStringList XGStatusBarStyle::allDefaultStyleIdentifier()
{
    // XGStatusBarStyleDefault is not listed. A name added here needs its own branch in
    // defaultStyleWithName, which otherwise answers null for it.
    return {QStringLiteral("XGStatusBarStyleError"), QStringLiteral("XGStatusBarStyleWarning"),
            QStringLiteral("XGStatusBarStyleSuccess"), QStringLiteral("XGStatusBarStyleMatrix"), XGStatusBarStyleDark};
}
