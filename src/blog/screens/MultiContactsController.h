#pragma once

#include "blog/screens/ContactsController.h"

class MultiContactsController;

class MultiContactsControllerDeleate
{
public:
    virtual ~MultiContactsControllerDeleate() = default;
    virtual void multiContactsController(MultiContactsController *controller, const QList<StaffModel::Ptr> &staffs) = 0;
    virtual void multiContactsControllerDidCancel(MultiContactsController *controller) = 0;
};

// The organisation tree with check marks: staff rows tick and untick; "确定" hands back the
// chosen colleagues (those given beforehand first, in the caller's order). A colleague is
// one entry, named by `account_id`.
class MultiContactsController : public ContactsController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultiContactsController)

public:
    explicit MultiContactsController(QObject *parent = nullptr);
    ~MultiContactsController() override;

    MultiContactsControllerDeleate *multiDelegate() const { return m_multiDelegate.get(); }
    void setMultiDelegate(MultiContactsControllerDeleate *delegate) { m_multiDelegate.reset(delegate); }
    void setStaffs(const QList<StaffModel::Ptr> &staffs) { m_checked = staffs; }
    const QList<StaffModel::Ptr> &checkedStaffs() const { return m_checked; }

    void actionConfirm();
    void actionCancel();

    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    std::optional<TableViewCell::EditingStyle> editingStyleForRowForItem(TZTreeView *treeView, const TZItem &item,
                                                                         const TZTreeNodeInfo::Ptr &info) override;

protected:
    void viewDidLoad() override;
    std::shared_ptr<PersonnelObj> buildPersonnelObj(const StaffModel::Ptr &staff) override;
    void selectPerson(const std::shared_ptr<PersonnelObj> &person) override;

private:
    bool isChecked(qint64 accountId) const;

    GuardedRef<MultiContactsControllerDeleate> m_multiDelegate;
    QList<StaffModel::Ptr> m_checked;
};
