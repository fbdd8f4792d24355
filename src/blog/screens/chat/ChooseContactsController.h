/*
 * Declares the chooser and the interface through which its result leaves. The chooser is itself
 * the delegate of its footer: a confirm arrives in ChooseGroupFooterConfirm and goes out as
 * chooseContactsController with the checked records. It does not dismiss itself in either case, so
 * whoever implements the interface must.
 */
#pragma once

#include "blog/screens/ContactsController.h"
#include "blog/screens/chat/ChooseGroupFooter.h"

class ChooseContactsController;

class ChooseContactsControllerDelegate
{
public:
    virtual ~ChooseContactsControllerDelegate() = default;
    // The confirm button works with nobody checked, so the chosen list can be empty.
    virtual void chooseContactsController(ChooseContactsController *chooser, const ModelList &chosen) = 0;
    virtual void chooseContactsControllerDidCancel(ChooseContactsController *chooser) = 0;
};

// "发起聊天": people checked in a fixed demo organisation, counted in a floating footer whose
// confirm button hands them over. Nothing is asked of a server.
class ChooseContactsController : public ContactsController, public ChooseGroupFooterDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChooseContactsController)

public:
    explicit ChooseContactsController(QObject *parent = nullptr);
    ~ChooseContactsController() override;

    // Hears of confirm and cancel, while department taps go to the inherited delegate().
    ChooseContactsControllerDelegate *chooseDelegate() const { return m_chooseDelegate.get(); }
    void setChooseDelegate(ChooseContactsControllerDelegate *delegate) { m_chooseDelegate.reset(delegate); }
    const ModelList &arrCheckedPeoples() const { return m_arrCheckedPeoples; }
    ChooseGroupFooter *vCheckedFooter() const { return m_vCheckedFooter; }

    void loadData() override;
    void registCell() override;
    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    std::optional<double> heightForRowForItem(TZTreeView *treeView, const TZItem &item,
                                              const TZTreeNodeInfo::Ptr &info) override;
    void didSelectRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    std::optional<bool> shouldItemBeExpandedAfterDataReload(TZTreeView *treeView, const TZItem &item,
                                                            qint64 treeDepthLevel) override;
    void ChooseGroupFooterConfirm(ChooseGroupFooter *footer) override;

protected:
    void viewDidLoad() override;

private:
    GuardedRef<ChooseContactsControllerDelegate> m_chooseDelegate;
    // Kept in the order of checking: a person unchecked and checked again moves to the end.
    ModelList m_arrCheckedPeoples;
    // Null until viewDidLoad creates the footer, and null again once that view is destroyed.
    QPointer<ChooseGroupFooter> m_vCheckedFooter;
};
