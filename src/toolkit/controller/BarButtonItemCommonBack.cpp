#include "toolkit/controller/BarButtonItemCommonBack.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A back arrow the size of the bundle's, drawn in the bar's tint.
Image drawnBackArrow()
{
    QImage picture(24, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(18, 6);
    path.lineTo(5, 20);
    path.lineTo(18, 34);
    painter.drawPath(path);
    painter.end();
    return Image(picture, 2.0).withRenderingMode(Image::RenderingMode::AlwaysTemplate);
}

} // namespace

namespace BarButtonItemCommonBack {

Image backImage(bool pressed)
{
    const Image image = Image::named(pressed ? QStringLiteral("btn_back_off") : QStringLiteral("btn_back_on"));
    return image.isNull() ? drawnBackArrow() : image;
}

BarButtonItem *barButtonCommonBackWithTarget(QObject *target, std::function<void()> action)
{
    const Image image = backImage(false);
    auto *button = new Button(QRectF(QPointF(0, 0), image.size()));
    button->setImage(image);
    button->setImage(image, Control::Highlighted);
    button->setAccessibilityLabel(QStringLiteral("返回"));
    button->addTarget(target, Control::TouchUpInside, [action = std::move(action)](Control *) {
        if (action)
            action();
    });
    return new BarButtonItem(button);
}

} // namespace BarButtonItemCommonBack
