#pragma once

#include <functional>

class BarButtonItem;
class Image;
class QObject;

// The back item for screens that handle going back themselves.
namespace BarButtonItemCommonBack {

// An item whose button shows "btn_back_on" in both states and runs `action` on a tap while
// `target` lives.
BarButtonItem *barButtonCommonBackWithTarget(QObject *target, std::function<void()> action);

// "btn_back_off" (pressed) or "btn_back_on"; a drawn back arrow when the bundle lacks it.
Image backImage(bool pressed);

} // namespace BarButtonItemCommonBack
