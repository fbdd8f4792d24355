#pragma once

#include "platform/ReachabilityMonitor.h"

#include <QString>

class AlertView;

// What the app does when the network changes: downloads pause when the network goes and
// resume on Wi-Fi when the user wants that, a move to the cellular network asks before
// downloading on, and the last known state is kept in the app flags.
namespace ReachabilityReaction {

inline const QString QZNotiNetworkNotReachable = QStringLiteral("QZNotiNetworkNotReachable");

// Follows the shared reachability monitor from now on.
void install();
void react(ReachabilityMonitor::Status status);

void networkFromWifiTo3G();
void networkFromNoTo3G();
void networkFrom3GToWiFi();
void networkFromNoToWiFi();
void networkFrom3GToNo();
void networkFromWiFiToNo();

// The cellular prompt while it is on screen.
AlertView *cellularPrompt();

} // namespace ReachabilityReaction
