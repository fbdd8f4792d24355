/*
 * Runs a picker over one working list, m_usersArray, which the grid, the search results and the
 * organisation tree read or change. viewDidLoad fills it from m_staffs and actionDone gives it to
 * the delegate. A search first stores a snapshot in m_backupUsersArray, and row taps then edit the
 * working list directly. The search ends either by dropping the snapshot, which keeps the ticks,
 * or by restoring it, which undoes them. Row taps do not reload the grid, so both endings do.
 */
#include "qa/screens/EditSelectUserController.h"

#include "blog/data/AddressBookManager.h"
#include "blog/screens/PersonnelCell.h"
#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/EditSelectUserControllerDelegate.h"
#include "qa/screens/EditSelectedUserCell.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"

namespace {

const QString kSearchResultCell = QStringLiteral("PersonnelCell");
constexpr double kUserSearchBarHeight = 44;

} // namespace

EditSelectUserController::EditSelectUserController(QObject *parent)
    : ViewController(parent)
{
}

EditSelectUserController::~EditSelectUserController()
{
    // Base class destructors run after this body, so a table still alive then could otherwise call
    // into a half-destroyed controller. The pointer is null if the view was never loaded.
    if (m_results) {
        m_results->setDataSource(nullptr);
        m_results->setDelegate(nullptr);
    }
}

EditSelectUserController *EditSelectUserController::loadFromSB()
{
    return new EditSelectUserController;
}

CollectionView *EditSelectUserController::collectionView()
{
    // Asking for the view makes loadView run if it has not yet, so the pointer is filled before it
    // is returned. The two accessors below rely on the same step.
    view();
    return m_collectionView;
}

TextField *EditSelectUserController::searchBar()
{
    view();
    return m_searchBar;
}

TableView *EditSelectUserController::searchResultsTableView()
{
    view();
    return m_results;
}

void EditSelectUserController::loadView()
{
    auto *root = new ControllerView(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);

    auto *bar = new View(QRectF(0, 0, 375, kUserSearchBarHeight));
    bar->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#efeff4")));
    m_searchBar = new TextField(QRectF(8, 7, 359, 30));
    m_searchBar->setPlaceholder(QStringLiteral("搜索同事姓名"));
    m_searchBar->setAccessibilityLabel(QStringLiteral("搜索同事姓名"));
    m_searchBar->setBackgroundColor(Qt::white);
    m_searchBar->setCornerRadius(5);
    TextField::Delegate fieldDelegate;
    fieldDelegate.didBeginEditing = [this](TextField *) { searchBarTextDidBeginEditing(); };
    // The search is started here, and false keeps the field from handling the return key itself.
    fieldDelegate.shouldReturn = [this](TextField *) {
        searchBarSearchButtonClicked();
        return false;
    };
    m_searchBar->setDelegate(this, fieldDelegate);
    m_searchBar->addTarget(this, Control::EditingChanged, [this](Control *) { searchTextChanged(); });
    m_searchCancel = new Button(QRectF(319, 7, 52, 30));
    m_searchCancel->setTitle(QStringLiteral("取消"));
    m_searchCancel->setTitleColor(AppColor::navBgGreenColor());
    m_searchCancel->setAccessibilityLabel(QStringLiteral("取消"));
    m_searchCancel->addTarget(this, Control::TouchUpInside, [this](Control *) { searchBarCancelButtonClicked(); });
    m_searchCancel->setHidden(true);
    bar->addSubview(m_searchBar);
    bar->addSubview(m_searchCancel);
    root->addSubview(bar);

    auto *layout = new CollectionViewFlowLayout;
    // The extra 20 holds the name under the 56 square. Five tiles fit on a line: 5 * 56 + 4 * 12 =
    // 328 of the 345 between the insets, while a sixth would need 396.
    layout->setItemSize(QSizeF(EditSelectedUserCell::side, EditSelectedUserCell::side + 20));
    layout->setMinimumInteritemSpacing(12);
    layout->setMinimumLineSpacing(12);
    layout->setSectionInset(QMarginsF(15, 15, 15, 15));
    // The grid takes what the search bar leaves, 603 - 44 = 559, and the results table below uses
    // the same frame.
    m_collectionView = new CollectionView(QRectF(0, kUserSearchBarHeight, 375, 603 - kUserSearchBarHeight), layout);
    m_collectionView->setBackgroundColor(Qt::white);
    m_collectionView->setAccessibilityLabel(QStringLiteral("已选同事"));
    m_collectionView->registerNib([] { return new EditSelectedUserCell; }, EditSelectedUserCell::reuseIdentifier);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    root->addSubview(m_collectionView);

    // The search display: its results lie over the grid while a search is on.
    m_results = new TableView(QRectF(0, kUserSearchBarHeight, 375, 603 - kUserSearchBarHeight));
    m_results->setAccessibilityLabel(QStringLiteral("搜索结果"));
    m_results->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_results->setShowsVerticalScrollIndicator(false);
    m_results->registerNib([] { return new PersonnelCell; }, kSearchResultCell);
    m_results->setDataSource(this);
    m_results->setDelegate(this);
    m_results->setHidden(true);
    root->addSubview(m_results);
    setView(root);
}

void EditSelectUserController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("邀请回答"));
    // This copies the list but not the people: the entries are pointers, so adding and removing
    // here leaves the caller's list alone while the StaffModel objects stay shared.
    m_usersArray = m_staffs;
    auto *leave = new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, this,
                                    [this](BarButtonItem *) { actionCancel(); });
    NavigationBar::markAsBack(leave);
    navigationItem()->setLeftBarButtonItem(leave);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("确定"), BarButtonItem::Style::Done, this,
                                                              [this](BarButtonItem *) { actionDone(); }));
}

void EditSelectUserController::actionDone()
{
    // The working list goes over as it stands at this moment. Without a delegate the tap does
    // nothing.
    if (EditSelectUserControllerDelegate *target = delegate())
        target->editSelectUserController(this, m_usersArray);
}

void EditSelectUserController::actionCancel()
{
    if (EditSelectUserControllerDelegate *target = delegate())
        target->editSelectUserControllerDidCancel(this);
}

qsizetype EditSelectUserController::indexOfChosen(qint64 accountId) const
{
    // People are compared by account_id and not by pointer, because a search can return another
    // StaffModel object for someone already chosen. Null entries are skipped, and -1 means not
    // chosen.
    for (qsizetype i = 0; i < m_usersArray.size(); ++i) {
        if (m_usersArray.at(i) && m_usersArray.at(i)->account_id == accountId)
            return i;
    }
    return -1;
}

void EditSelectUserController::removeChosenAt(qsizetype index)
{
    // The grid's delete closure passes the item number minus one, so the add tile would give -1.
    // An index outside the list is ignored.
    if (index < 0 || index >= m_usersArray.size())
        return;
    m_usersArray.removeAt(index);
    if (m_collectionView)
        m_collectionView->reloadData();
}

void EditSelectUserController::searchBarTextDidBeginEditing()
{
    // The snapshot is taken only once per search. Editing can begin again after some rows were
    // ticked, and a second snapshot would include those ticks, so that cancel could no longer undo
    // them.
    if (!m_backupUsersArray)
        m_backupUsersArray = m_usersArray;
    // The field shrinks from 359 to 305 and now ends at 313, which leaves 6 before the cancel
    // button at 319.
    m_searchBar->setFrame(QRectF(8, 7, 305, 30));
    m_searchCancel->setHidden(false);
    m_results->setHidden(false);
}

void EditSelectUserController::searchBarSearchButtonClicked()
{
    const QString text = m_searchBar->text();
    // Trimming serves only this check; the search gets the text as typed.
    if (StringUtil::trim(text).isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请输入内容"));
        return;
    }
    // A search started without editing having begun still needs the snapshot and the visible
    // results before rows can be tapped.
    if (!m_backupUsersArray)
        searchBarTextDidBeginEditing();
    // Each request remembers its own number. If a search takes 1, typing raises the counter to 2
    // and the next search takes 3, a late answer carrying 1 no longer matches and leaves the
    // results alone.
    const quint64 generation = ++m_searchGeneration;
    VXProgressHUD::show();
    const QPointer<EditSelectUserController> self(this);
    AddressBookManager::defaultManager()->searchStaffs(
        text, std::nullopt,
        [self, generation](RequestOperation *, const QList<StaffModel::Ptr> &staffs) {
            // Done before the check, so the progress display also goes away when the controller is
            // gone or the answer is dropped.
            VXProgressHUD::dismiss();
            if (self && generation == self->m_searchGeneration)
                self->setResults(staffs);
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // A missing error object gives an empty message instead of a null access.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void EditSelectUserController::searchTextChanged()
{
    // The old results no longer match the text. Raising the counter as well keeps an answer for
    // the former text from refilling the table just emptied.
    ++m_searchGeneration;
    setResults({});
}

void EditSelectUserController::setResults(const QList<StaffModel::Ptr> &results)
{
    // m_resultsDone also serves as the sign that the footer is in place: it is built for the first
    // non-empty results and kept while further ones arrive. Empty results remove it and reset the
    // pointer, so the next non-empty results build a new one whether or not the old button still
    // exists.
    m_searchStaffs = results;
    if (results.isEmpty()) {
        m_results->setTableFooterView(nullptr);
        m_resultsDone = nullptr;
    } else if (!m_resultsDone) {
        // As wide as the results, the button keeping its margins on both sides.
        const double width = m_results->bounds().width();
        auto *footer = new View(QRectF(0, 0, width, 50));
        auto *line = new View(QRectF(0, 0, width, 1));
        line->setBackgroundColor(QColor(227, 227, 227));
        footer->addSubview(line);
        m_resultsDone = new Button(QRectF(20, 5, width - 40, 44));
        m_resultsDone->setBackgroundColor(AppColor::navBgGreenColor());
        m_resultsDone->setBorderColor(Qt::white);
        m_resultsDone->setBorderWidth(1);
        m_resultsDone->setCornerRadius(6);
        m_resultsDone->setClipsToBounds(true);
        m_resultsDone->setTitle(QStringLiteral("确定"));
        m_resultsDone->setTitleColor(Qt::white);
        m_resultsDone->setAccessibilityLabel(QStringLiteral("确定"));
        m_resultsDone->addTarget(this, Control::TouchUpInside, [this](Control *) { didFinishSelectUser(); });
        footer->addSubview(m_resultsDone);
        m_results->setTableFooterView(footer);
    }
    m_results->reloadData();
}

void EditSelectUserController::didFinishSelectUser()
{
    // The ticks are already in m_usersArray, so keeping them takes no copying: the grid is redrawn
    // and the snapshot is dropped further down.
    m_collectionView->reloadData();
    ++m_searchGeneration;
    m_searchBar->setText(QString());
    setResults({});
    m_backupUsersArray.reset();
    endSearchDisplay();
}

void EditSelectUserController::searchBarCancelButtonClicked()
{
    ++m_searchGeneration;
    // With A chosen before the search and B ticked during it, the list is A, B, and this brings
    // back A alone. The restore has to come before the snapshot is reset and before the grid
    // reloads.
    if (m_backupUsersArray)
        m_usersArray = *m_backupUsersArray;
    m_backupUsersArray.reset();
    m_searchBar->setText(QString());
    setResults({});
    endSearchDisplay();
    m_collectionView->reloadData();
}

void EditSelectUserController::endSearchDisplay()
{
    // Only the look of the search is undone here; both callers settle the chosen list and the
    // snapshot themselves.
    m_searchBar->resignFirstResponder();
    m_searchBar->setFrame(QRectF(8, 7, 359, 30));
    m_searchCancel->setHidden(true);
    m_results->setHidden(true);
}

void EditSelectUserController::openOrganisationTree()
{
    auto *tree = new MultiContactsController;
    tree->setMultiDelegate(this);
    tree->setStaffs(m_usersArray);
    // The navigation stack takes the tree over. Without one nobody would, so it is deleted at
    // once.
    if (NavigationController *stack = navigationController())
        stack->pushViewController(tree, true);
    else
        delete tree;
}

void EditSelectUserController::multiContactsController(MultiContactsController *, const QList<StaffModel::Ptr> &staffs)
{
    if (NavigationController *stack = navigationController())
        stack->popViewControllerAnimated(true);
    // The returned list replaces the chosen one and is not merged with it. The tree was opened
    // with the current list, so whoever is absent from its answer is no longer chosen.
    m_usersArray = staffs;
    if (m_collectionView)
        m_collectionView->reloadData();
}

void EditSelectUserController::multiContactsControllerDidCancel(MultiContactsController *)
{
    // The working list is left untouched, since the tree was given its list by value of setStaffs
    // and reports changes only through the other callback.
    if (NavigationController *stack = navigationController())
        stack->popViewControllerAnimated(true);
}

int EditSelectUserController::numberOfItems(CollectionView *, int)
{
    // The add tile takes item 0, so the person at index i sits at item i + 1: three people make
    // four items.
    return int(m_usersArray.size()) + 1;
}

CollectionViewCell *EditSelectUserController::cellForItem(CollectionView *grid, const IndexPath &indexPath)
{
    // The cast holds because loadView registers EditSelectedUserCell under this identifier.
    auto *cell = static_cast<EditSelectedUserCell *>(
        grid->dequeueReusableCell(EditSelectedUserCell::reuseIdentifier, indexPath));
    if (indexPath.item() == 0) {
        cell->markCellAsAddStaffButton();
        // Tiles are reused, so a handler left from a person's tile has to be cleared.
        cell->deleteStaffInCell = nullptr;
        return cell;
    }
    // value() gives a null pointer for an index past the end, and the tile is then not filled.
    if (const StaffModel::Ptr staff = m_usersArray.value(indexPath.item() - 1))
        cell->setupCellWithStaff(*staff);
    const QPointer<EditSelectUserController> self(this);
    // The position is looked up at the tap and not captured, because a removal shifts the people
    // after it: once item 2 is deleted, the former item 3 is item 2.
    cell->deleteStaffInCell = [self](EditSelectedUserCell *tapped) {
        if (!self || !self->m_collectionView)
            return;
        if (const auto path = self->m_collectionView->indexPathForCell(tapped))
            self->removeChosenAt(path->item() - 1);
    };
    return cell;
}

void EditSelectUserController::didSelectItem(CollectionView *grid, const IndexPath &indexPath)
{
    grid->deselectItem(indexPath, false);
    // Only the add tile acts on a tap; people leave the grid through their delete button.
    if (indexPath.item() == 0)
        openOrganisationTree();
}

int EditSelectUserController::numberOfRows(TableView *, int)
{
    return int(m_searchStaffs.size());
}

TableViewCell *EditSelectUserController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<PersonnelCell *>(table->dequeueReusableCell(kSearchResultCell, indexPath));
    const StaffModel::Ptr staff = m_searchStaffs.value(indexPath.row);
    if (!staff)
        return cell;
    cell->fillWithStaff(*staff, staff->staff_name, true);
    // The tick comes from the working list, so people chosen before the search also show as
    // ticked.
    cell->ivChecked()->setHidden(false);
    cell->ivChecked()->setImage(Image::named(indexOfChosen(staff->account_id) >= 0 ? QStringLiteral("组织结构2_24")
                                                                                    : QStringLiteral("组织结构2_15")));
    return cell;
}

std::optional<double> EditSelectUserController::heightForRow(TableView *, const IndexPath &)
{
    return PersonnelCell::rowHeight();
}

void EditSelectUserController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    table->deselectRow(indexPath, false);
    const StaffModel::Ptr staff = m_searchStaffs.value(indexPath.row);
    if (!staff)
        return;
    // A tap toggles: someone already chosen is removed, anyone else is added at the end. This
    // keeps a person from being entered twice.
    const qsizetype at = indexOfChosen(staff->account_id);
    if (at >= 0)
        m_usersArray.removeAt(at);
    else
        m_usersArray.append(staff);
    // Only the tapped cell is redrawn. The index was taken before the change, so at >= 0 now means
    // unticked, which is why the two images stand in the opposite order to cellForRow. Without a
    // cell for the row nothing is drawn, and cellForRow works out the tick when it is next asked.
    if (auto *cell = qobject_cast<PersonnelCell *>(table->cellForRow(indexPath)))
        cell->ivChecked()->setImage(Image::named(at >= 0 ? QStringLiteral("组织结构2_15") : QStringLiteral("组织结构2_24")));
}
