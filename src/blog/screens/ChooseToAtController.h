#pragma once

#include "blog/screens/ContactSearchController.h"
#include "blog/screens/ContactsController.h"
#include "blog/screens/NewlyContacterController.h"
#include "platform/GuardedRef.h"
#include "toolkit/container/KvTabBarController.h"

#include "toolkit/dialog/ChooseToAtDelegate.h"

// The @ picker: the recent contacts and the organisation tree as two tabs, and a search
// button. Every pick goes to the delegate unchanged; the delegate closes the picker.
class ChooseToAtController : public KvTabBarController,
                             public ContactsDelegate,
                             public NewlyContacterDelegate,
                             public ContactSearchDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChooseToAtController)

public:
    explicit ChooseToAtController(QObject *parent = nullptr);
    ~ChooseToAtController() override;

    ChooseToAtDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ChooseToAtDelegate *delegate) { m_delegate.reset(delegate); }

    // Pushes a staff search answering to this picker.
    void actionSearch();

    void contactsController(ContactsController *controller, const StaffModel::Ptr &staff) override;
    void contactsControllerSelectDepartment(ContactsController *controller) override;
    void newlyContacterController(NewlyContacterController *controller, const StaffModel::Ptr &staff) override;
    void contactSearchController(ContactSearchController *controller, const StaffModel::Ptr &staff) override;

protected:
    void viewDidLoad() override;

private:
    void picked(const StaffModel::Ptr &staff);

    GuardedRef<ChooseToAtDelegate> m_delegate;
};
