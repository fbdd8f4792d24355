#pragma once

#include "blog/screens/MultiContactsController.h"
#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "platform/ui/Button.h"
#include "qa/screens/EditSelectUserControllerDelegate.h"

#include <QPointer>

#include <optional>

class CollectionView;
class TableView;
class TextField;

// Where the user picks the colleagues invited to answer: a grid of those chosen so far (the
// first tile adds from the organisation tree), and a search by name whose results tick and
// untick. It edits its own copy of the caller's list; done hands the copy over. A colleague
// is one entry, named by `account_id`.
class EditSelectUserController : public ViewController,
                                 public CollectionViewDataSource,
                                 public CollectionViewDelegate,
                                 public TableViewDataSource,
                                 public TableViewDelegate,
                                 public MultiContactsControllerDeleate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditSelectUserController)

public:
    explicit EditSelectUserController(QObject *parent = nullptr);
    ~EditSelectUserController() override;
    static EditSelectUserController *loadFromSB();

    EditSelectUserControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(EditSelectUserControllerDelegate *delegate) { m_delegate.reset(delegate); }
    // The starting list; read when the view loads.
    void setStaffs(const QList<StaffModel::Ptr> &staffs) { m_staffs = staffs; }

    const QList<StaffModel::Ptr> &usersArray() const { return m_usersArray; }
    const QList<StaffModel::Ptr> &searchStaffs() const { return m_searchStaffs; }
    bool isSearching() const { return m_backupUsersArray.has_value(); }
    CollectionView *collectionView();
    TextField *searchBar();
    TableView *searchResultsTableView();
    // The results footer's "确定"; none while there are no results.
    Button *resultsDoneButton() const { return m_resultsDone; }

    void actionDone();
    void actionCancel();
    // The search bar: editing begins (the chosen list is kept aside), the search key, any
    // change of the text, and its cancel button (the list kept aside comes back).
    void searchBarTextDidBeginEditing();
    void searchBarSearchButtonClicked();
    void searchTextChanged();
    void searchBarCancelButtonClicked();
    // The results footer's "确定": the ticks stay, the search ends.
    void didFinishSelectUser();
    void openOrganisationTree();
    void removeChosenAt(qsizetype index);

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    void multiContactsController(MultiContactsController *controller, const QList<StaffModel::Ptr> &staffs) override;
    void multiContactsControllerDidCancel(MultiContactsController *controller) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    qsizetype indexOfChosen(qint64 accountId) const;
    void setResults(const QList<StaffModel::Ptr> &results);
    void endSearchDisplay();

    GuardedRef<EditSelectUserControllerDelegate> m_delegate;
    QList<StaffModel::Ptr> m_staffs;
    QList<StaffModel::Ptr> m_usersArray;
    QList<StaffModel::Ptr> m_searchStaffs;
    std::optional<QList<StaffModel::Ptr>> m_backupUsersArray;
    QPointer<CollectionView> m_collectionView;
    QPointer<TextField> m_searchBar;
    QPointer<Button> m_searchCancel;
    QPointer<TableView> m_results;
    QPointer<Button> m_resultsDone;
    // Answers of a search that a newer one (or a change of the text) superseded are dropped.
    quint64 m_searchGeneration = 0;
};
