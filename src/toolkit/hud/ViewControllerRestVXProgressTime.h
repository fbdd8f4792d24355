#pragma once

// Re-arms the message box's error throttle whenever a screen comes into view.
namespace ViewControllerRestVXProgressTime {

// From now on, every screen's will-appear step first posts the throttle's reset notice.
// Once for the process; later calls change nothing.
void resetVXProgressShowErrorTimeBeforeViewWillAppear();

} // namespace ViewControllerRestVXProgressTime
