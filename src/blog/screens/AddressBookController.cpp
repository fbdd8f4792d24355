/*
 * Builds the address book as a tab bar of three controllers: contacts first, then discussion
 * groups and colleague groups. The constructor sets the tabs, while the back button is added in
 * viewDidLoad().
 */
#include "blog/screens/AddressBookController.h"

#include "blog/screens/ColleagueGroupController.h"
#include "blog/screens/ContactsController.h"
#include "blog/screens/DiscussionGroupController.h"
#include "platform/controllers/NavigationItem.h"
#include "toolkit/controller/BarButtonItemCommonBack.h"

AddressBookController::AddressBookController(QObject *parent)
    : KvTabBarController(parent)
{
    setTitle(QStringLiteral("联系人"));
    setViewControllers({new ContactsController, DiscussionGroupController::loadFromSB(),
                        ColleagueGroupController::loadFromSB()});
}

AddressBookController::~AddressBookController() = default;

void AddressBookController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    navigationItem()->setLeftBarButtonItem(BarButtonItemCommonBack::barButtonCommonBackWithTarget(this, [this] {
        // Without a presenting controller there is nothing to dismiss, and the tap does nothing.
        if (ViewController *presenting = presentingViewController())
            presenting->dismissViewControllerAnimated(true);
    }));
}
