#include "toolkit/view/ViewScreenShot.h"

#include "platform/ui/View.h"

#include <QBuffer>
#include <QImage>

namespace ViewScreenShot {

QImage screenshot(View *view)
{
    if (!view)
        return {};
    const QImage drawn = view->screenshot();
    if (drawn.isNull())
        return {};
    // Through JPEG at full quality and back, so the picture has no transparency.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawn.save(&buffer, "JPEG", 100);
    return QImage::fromData(bytes, "JPEG");
}

} // namespace ViewScreenShot
