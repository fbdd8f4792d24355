/*
 * Answers questions about the device with fixed values, except for the camera, where it passes on
 * the answer of ImagePicker.
 */
#include "platform/ui/Device.h"

#include "platform/controllers/ImagePicker.h"

namespace Device {

QString systemVersion()
{
    return QStringLiteral("9.0");
}

bool isPhone()
{
    return true;
}

bool isPad()
{
    return false;
}

bool isCameraAvailable()
{
    return ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera);
}

QRectF screenBounds()
{
    return QRectF(0, 0, 375, 667);
}

double screenScale()
{
    return 1.0;
}

bool isPortrait()
{
    return true;
}

} // namespace Device
