#pragma once

#include <QString>

class AlertView;

namespace AlertViewTovak {

// A notice with one button "确定", no title and no callback, shown at once.
AlertView *alert(const QString &message);

} // namespace AlertViewTovak
