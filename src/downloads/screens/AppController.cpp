/*
 * Sets up a tab container in one step: the constructor calls setupStuff(), which gives the
 * controller its title and tab item and then hands it three freshly made pages in display order.
 */
#include "downloads/screens/AppController.h"

#include "coursescreens/screens/RelatedCourseController.h"
#include "downloads/data/SystemVersion.h"
#include "downloads/screens/CourseController.h"
#include "downloads/screens/TrainController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"

AppController::AppController(QObject *parent)
    : KvTabBarController(parent)
{
    setupStuff();
}

void AppController::setupStuff()
{
    setTitle(QStringLiteral("应用"));
    setTabBarItem(new TabBarItem(QStringLiteral("应用"), Image::named(QStringLiteral("tabIcon_modules")), Image(), this));
    setViewControllers({TrainController::loadFromSB(), CourseController::loadFromSB(), RelatedCourseController::loadFromSB()});
    // With no version set, isAtLeast() answers true; the call is left out only after an older
    // version, such as "6.1", has been set.
    if (SystemVersion::isAtLeast(QStringLiteral("7.0")))
        setEdgesForExtendedLayout(0);
}
