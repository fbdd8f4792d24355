/*
 * Brings three sources of staff, a recent list, a contacts tree and a search, to one exit. The
 * constructor builds the first two as tabs and names itself their delegate; actionSearch does the
 * same for each search it pushes. Their callbacks all end in picked, which drops the source and
 * passes the staff on with this picker as the sender.
 */
#include "blog/screens/ChooseToAtController.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/dialog/ChooseToAtDelegate.h"

ChooseToAtController::ChooseToAtController(QObject *parent)
    : KvTabBarController(parent)
{
    setTitle(QStringLiteral("选择要@的人"));
    auto *recent = NewlyContacterController::loadFromSB();
    recent->setDelegate(this);
    auto *tree = new ContactsController;
    tree->setDelegate(this);
    setViewControllers({recent, tree});
}

ChooseToAtController::~ChooseToAtController() = default;

void ChooseToAtController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("搜索"), BarButtonItem::Style::Plain, this,
                                                              [this](BarButtonItem *) { actionSearch(); }));
    // The picker is the root of the stack its caller presented: the back button dismisses it
    // without a word to the delegate.
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void ChooseToAtController::actionSearch()
{
    // Checked before the search is made, so no screen is created that nothing would show or own.
    if (!navigationController())
        return;
    auto *search = new ContactSearchController;
    search->setDelegate(this);
    navigationController()->pushViewController(search, true);
}

void ChooseToAtController::picked(const StaffModel::Ptr &staff)
{
    // Without a delegate the pick is dropped and the picker stays as it is.
    if (ChooseToAtDelegate *target = delegate())
        target->chooseToAtController(this, staff);
}

void ChooseToAtController::contactsController(ContactsController *, const StaffModel::Ptr &staff)
{
    picked(staff);
}

// Choosing a department picks no person, so nothing is passed on.
void ChooseToAtController::contactsControllerSelectDepartment(ContactsController *) {}

void ChooseToAtController::newlyContacterController(NewlyContacterController *, const StaffModel::Ptr &staff)
{
    picked(staff);
}

void ChooseToAtController::contactSearchController(ContactSearchController *, const StaffModel::Ptr &staff)
{
    picked(staff);
}
