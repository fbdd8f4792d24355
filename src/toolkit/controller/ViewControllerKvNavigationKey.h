#pragma once

#include <QString>

class ViewController;

namespace ViewControllerKvNavigationKey {

// A screen's key in a KvNavigationController: its class name.
QString navigationKey(const ViewController *controller);

} // namespace ViewControllerKvNavigationKey
