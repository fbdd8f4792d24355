/*
 * Stores a landscape mark on a screen in SideStorage and lets it override the orientations the
 * screen itself reports. A screen that was never marked counts as not landscape.
 */
#include "toolkit/controller/ViewControllerOrientation.h"

#include "platform/controllers/ViewController.h"
#include "platform/ui/SideStorage.h"

namespace {

const QString landscapeKey = QStringLiteral("toolkit.controller.isLandscape");

} // namespace

namespace ViewControllerOrientation {

bool isLandscape(const ViewController *controller)
{
    const bool *landscape = SideStorage::find<bool>(controller, landscapeKey);
    return landscape && *landscape;
}

void setIsLandscape(ViewController *controller, bool landscape)
{
    if (controller)
        SideStorage::setValue(controller, landscapeKey, landscape);
}

unsigned supportedInterfaceOrientations(const ViewController *controller)
{
    // Zero is an empty mask: no screen, no orientation.
    if (!controller)
        return 0;
    // The mark replaces the screen's own mask and is not combined with it.
    if (isLandscape(controller))
        return ViewController::OrientationLandscape;
    return controller->supportedInterfaceOrientations();
}

} // namespace ViewControllerOrientation
