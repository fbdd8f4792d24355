/*
 * Declares a department tree that loads its branches on demand, and the interface through which it
 * reports taps. A tap on a person passes through selectPerson() to the delegate; a tap on a
 * department may start loadSubTree() and then reaches the delegate too.
 */
#pragma once

#include "blog/data/StaffModel.h"
#include "platform/GuardedRef.h"
#include "toolkit/tree/TZViewController.h"

class ContactsController;
class DepartmentObj;
class PersonnelObj;

// What the organisation tree tells its owner.
class ContactsDelegate
{
public:
    virtual ~ContactsDelegate() = default;
    virtual void contactsController(ContactsController *controller, const StaffModel::Ptr &staff) = 0;
    // Sent for each department tap, but without saying which department it was.
    virtual void contactsControllerSelectDepartment(ContactsController *controller) = 0;
};

// The organisation tree: the top departments, each loaded with its staff (first) and
// sub-departments the first time it is opened.
class ContactsController : public TZViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContactsController)

public:
    explicit ContactsController(QObject *parent = nullptr);
    ~ContactsController() override;

    ContactsDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ContactsDelegate *delegate) { m_delegate.reset(delegate); }

    void loadData() override;
    void registCell() override;
    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    std::optional<double> heightForRowForItem(TZTreeView *treeView, const TZItem &item,
                                              const TZTreeNodeInfo::Ptr &info) override;
    void didSelectRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didExpandRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didCollapseRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;

protected:
    // Called by loadSubTree() for each staff that is not null. An override has to set the staff as
    // the item's data, or the cell stays unfilled and selectPerson() reports nothing.
    virtual std::shared_ptr<PersonnelObj> buildPersonnelObj(const StaffModel::Ptr &staff);
    virtual void selectPerson(const std::shared_ptr<PersonnelObj> &person);
    // Returns without a request if the item carries no DepartmentModel or there is no tree view.
    void loadSubTree(const std::shared_ptr<DepartmentObj> &department);

private:
    GuardedRef<ContactsDelegate> m_delegate;
};
