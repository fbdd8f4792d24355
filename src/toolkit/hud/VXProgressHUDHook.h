#pragma once

#include <QString>

// The error throttle of the message box. The throttle itself lives in VXProgressHUD, so
// every showErrorWithStatus in the process passes it; this group switches on its re-arming
// and gives its settings the names the screens use.
namespace VXProgressHUDHook {

// The notice that re-arms the throttle; posted before every screen's will-appear step.
inline const QString resetTimingNotification = QStringLiteral("VXPResetTimeingNotification");

// Starts re-arming the throttle on every reset notice. Once for the process; later calls
// change nothing.
void enableHook();
bool isHookEnabled();
void setHudInterval(double seconds);
// Re-arms the throttle: the next throttled error box is shown.
void resetTiming();
// The throttled error box (what showErrorWithStatus is for every caller).
void hook_showErrorWithStatus(const QString &status);
// The error box that is never throttled.
void showErrorNowWithStatus(const QString &status);
void hudEnable();
void hudDisable();

} // namespace VXProgressHUDHook
