// The app's log for the fuzz targets: a fuzz run sets no log up, so the log takes nothing, and
// these stand in for it without its files, crash records and notifications.
#include "core/log/LogUtil.h"

void LogUtil::debug(const QString &) {}
void LogUtil::error(const QString &) {}
