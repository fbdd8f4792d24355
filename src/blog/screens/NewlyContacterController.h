/*
 * Declares a table of recent contacts together with the interface that receives the chosen one.
 * The owner implements the delegate, sets it on the controller and is called back from
 * didSelectRow().
 */
#pragma once

#include "blog/data/StaffModel.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewController.h"

class NewlyContacterController;

class NewlyContacterDelegate
{
public:
    virtual ~NewlyContacterDelegate() = default;
    // The staff passed here is not null, since didSelectRow() drops a tap whose row has no entry.
    virtual void newlyContacterController(NewlyContacterController *controller, const StaffModel::Ptr &staff) = 0;
};

// The current user's recent contacts, newest first, read from the shared address book at
// every row query.
class NewlyContacterController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewlyContacterController)

public:
    explicit NewlyContacterController(QObject *parent = nullptr);
    ~NewlyContacterController() override;
    // The controller is created without a parent, so its lifetime is up to the caller.
    static NewlyContacterController *loadFromSB() { return new NewlyContacterController; }

    NewlyContacterDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(NewlyContacterDelegate *delegate) { m_delegate.reset(delegate); }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // May be null: didSelectRow() checks it at each tap and does nothing without a delegate.
    GuardedRef<NewlyContacterDelegate> m_delegate;
};
