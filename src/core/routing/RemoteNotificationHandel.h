#pragma once

#include <QString>
#include <QVariant>

// Opens the screen a push names: "announcement" (with its id), "coursetraining" or
// "welfare". Module names are compared exactly; anything else opens nothing.
namespace RemoteNotificationHandel {

void handleNotificationWithModule(const QString &module, const QVariant &moduleID);

} // namespace RemoteNotificationHandel
