#pragma once

#include <QRectF>
#include <QString>

// The stand-in for the on-screen keyboard: a text input that becomes first responder posts
// the will-show notice, and the keyboard going away posts the will-hide notice, on the
// default notification centre with this user information.
namespace Keyboard {

inline const QString willShowNotification = QStringLiteral("keyboardWillShow");
inline const QString willHideNotification = QStringLiteral("keyboardWillHide");

// QRectF in top-level coordinates.
inline const QString frameEndKey = QStringLiteral("endFrame");
// Seconds, double.
inline const QString animationDurationKey = QStringLiteral("duration");
// The animation curve's number, int (see Animator::curveFromNumber).
inline const QString animationCurveKey = QStringLiteral("curve");

// Where the keyboard rests when shown, and where it goes when hidden.
inline QRectF shownFrame() { return QRectF(0, 451, 375, 216); }
inline QRectF hiddenFrame() { return QRectF(0, 667, 375, 216); }
inline constexpr double animationDuration = 0.25;
inline constexpr int animationCurve = 7;

} // namespace Keyboard
