/*
 * Fills hook slots of the profile and training subsystems with factories for home screens, which
 * hand them back as plain ViewController pointers. A factory runs only when its hook is called,
 * and the account id or signature is set before the screen is returned, so the opener needn't know
 * the concrete type.
 */
#include "home/screens/HomeScreensStartup.h"

#include "blog/screens/ProfileScreenHooks.h"
#include "home/screens/AnnouncementHomeController.h"
#include "home/screens/PersonalSignEditController.h"
#include "home/screens/UserViewController.h"
#include "training/screens/TrainingScreenHooks.h"

void installHomeScreenHooks()
{
    ProfileScreenHooks &profile = ProfileScreenHooks::shared();
    profile.userDetail = [](const QString &accountId) -> ViewController * {
        auto *details = UserViewController::loadFromSB();
        details->setAccountId(accountId);
        return details;
    };
    profile.signEditor = [](const QString &sign) -> ViewController * {
        auto *editor = PersonalSignEditController::loadFromSB();
        editor->setSign(sign);
        return editor;
    };
    TrainingScreenHooks::shared().announcementHome = []() -> ViewController * {
        return AnnouncementHomeController::loadFromSB();
    };
}
