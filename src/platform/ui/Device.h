#pragma once

#include <QRectF>
#include <QString>

// The facts of the one device this build runs as: a phone in portrait, 375 × 667 points at
// one pixel per point, on system version 9.0, without a camera.
namespace Device {

QString systemVersion();
bool isPhone();
bool isPad();
bool isCameraAvailable();
// The screen in points; also the frame of a full-size window.
QRectF screenBounds();
double screenScale();
bool isPortrait();

} // namespace Device
