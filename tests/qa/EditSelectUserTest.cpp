/*
 * Drives the screen on which colleagues are chosen: a grid of those chosen, a search whose results
 * can be ticked, and the result handed to a delegate. The fixture opens the chooser inside a
 * navigation controller, search() and tick() act as the user would, and ChooserHost records what
 * the chooser reports. Grid and search work on one list, usersArray, so ticks show in it at once
 * and the tests follow it through cancelling, confirming and deleting.
 */
#include "qa/QAFixture.h"

#include "blog/data/AddressBookManager.h"
#include "blog/screens/MultiContactsController.h"
#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/EditSelectUserController.h"
#include "qa/screens/EditSelectUserControllerDelegate.h"
#include "qa/screens/EditSelectedUserCell.h"
#include "toolkit/image/ImageLoader.h"

#include <QLineEdit>
#include <QWidget>

using ControllerTest::Stage;

namespace {

// Keeps every confirmed list, not just the last, so a test can tell a single confirmation from a
// repeated one, and an empty choice from no answer at all.
class ChooserHost : public QObject, public EditSelectUserControllerDelegate
{
public:
    QList<QList<StaffModel::Ptr>> done;
    int cancels = 0;
    void editSelectUserController(EditSelectUserController *, const QList<StaffModel::Ptr> &staffs) override
    {
        done.append(staffs);
    }
    void editSelectUserControllerDidCancel(EditSelectUserController *) override { ++cancels; }
};

// Sets only the id and the name; the other fields keep the defaults that create() gives them.
StaffModel::Ptr selectableStaff(qint64 accountId, const QString &name)
{
    auto staff = StaffModel::create();
    staff->account_id = accountId;
    staff->staff_name = name;
    return staff;
}

// Keeps the order of the list, so comparing ids also checks the order in which colleagues were
// chosen.
QList<qint64> qaAccountIds(const QList<StaffModel::Ptr> &staffs)
{
    QList<qint64> ids;
    for (const StaffModel::Ptr &staff : staffs)
        ids.append(staff->account_id);
    return ids;
}

class Chooser : public QATest
{
protected:
    void SetUp() override
    {
        QATest::SetUp();
        // The image loader is shared by the whole application; resetting it before and after each
        // test keeps one test's images out of the next.
        resetAppScoped<ImageLoader>();
    }
    void TearDown() override
    {
        // search() leaves the search field as first responder. It gives that up here, while the
        // fixture's members and the views still exist.
        if (View *responder = Application::shared()->firstResponder())
            responder->resignFirstResponder();
        AddressBookManager::dropShared();
        resetAppScoped<ImageLoader>();
        QATest::TearDown();
    }

    EditSelectUserController *open(const QList<StaffModel::Ptr> &staffs)
    {
        // The delegate and the starting list are set before the navigation controller takes the
        // chooser, so the first layout of the grid already has its colleagues.
        chooser = EditSelectUserController::loadFromSB();
        chooser->setDelegate(&host);
        chooser->setStaffs(staffs);
        navigation = new NavigationController(chooser);
        stage.setRoot(navigation);
        stage.settle();
        return chooser;
    }

    // Types a name into the search bar and searches, waiting for the results.
    void search(const QString &name)
    {
        TextField *field = chooser->searchBar();
        field->becomeFirstResponder();
        field->setText(name);
        // Setting the text is followed by an explicit change call, which drops the results of an
        // earlier text, so the wait below is for results of this search.
        chooser->searchTextChanged();
        chooser->searchBarSearchButtonClicked();
        // The wait asks for at least one result, so a name that finds nobody fails here.
        ASSERT_TRUE(waitUntil([this] { return !chooser->searchStaffs().isEmpty(); }));
        stage.settle();
    }

    // Calls the table's selection handler directly. The same call on a ticked row takes the tick
    // away again.
    void tick(int row)
    {
        chooser->didSelectRow(chooser->searchResultsTableView(), IndexPath::forRow(row, 0));
    }

    Stage stage;
    ChooserHost host;
    EditSelectUserController *chooser = nullptr;
    NavigationController *navigation = nullptr;
};

} // namespace

TEST_F(Chooser, GridHasTheAddTileFirstAndDeletesTheRightColleague)
{
    open({selectableStaff(30001, QStringLiteral("张伟")), selectableStaff(30002, QStringLiteral("刘洋"))});
    CollectionView *grid = chooser->collectionView();
    grid->layoutIfNeeded();
    // Two colleagues and the add tile make three items.
    ASSERT_EQ(grid->numberOfItems(0), 3);
    auto *add = qobject_cast<EditSelectedUserCell *>(grid->cellForItem(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->btnDelete()->isHidden());
    // Item 1 is the first colleague, because the add tile takes item 0. Without that shift the
    // delete would hit 30002 and leave 30001.
    auto *second = qobject_cast<EditSelectedUserCell *>(grid->cellForItem(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(second);
    UiTest::click(second->btnDelete());
    EXPECT_EQ(qaAccountIds(chooser->usersArray()), (QList<qint64>{30002}));

    // The add tile opens the organisation tree; what it returns replaces the list.
    chooser->didSelectItem(grid, IndexPath::forRow(0, 0));
    stage.settle();
    auto *tree = qobject_cast<MultiContactsController *>(navigation->topViewController());
    ASSERT_TRUE(tree);
    // Plays the tree's part and returns an empty choice. 30002 must be gone afterwards, which
    // shows that the result replaces the list and is not added to it.
    chooser->multiContactsController(tree, {});
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), chooser);
    EXPECT_TRUE(chooser->usersArray().isEmpty());
    chooser->actionDone();
    // Confirming nobody is still an answer: one call with an empty list.
    ASSERT_EQ(host.done.size(), 1);
    EXPECT_TRUE(host.done.first().isEmpty());
}

TEST_F(Chooser, SearchTicksAreUndoneByCancelAndKeptByTheResultsButton)
{
    open({selectableStaff(30001, QStringLiteral("张伟"))});
    // Blanks alone count as no input: the chooser asks for some and does not search.
    chooser->searchBar()->setText(QStringLiteral("   "));
    chooser->searchBarSearchButtonClicked();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请输入内容"));

    search(QStringLiteral("王"));
    const QList<StaffModel::Ptr> found = chooser->searchStaffs();
    ASSERT_GE(found.size(), 2);
    tick(0);
    tick(1);
    // One colleague from the start and two ticks make three; the ticks are in the list before
    // anything is confirmed.
    EXPECT_EQ(chooser->usersArray().size(), 3);
    chooser->searchBarCancelButtonClicked();
    EXPECT_EQ(qaAccountIds(chooser->usersArray()), (QList<qint64>{30001}));
    EXPECT_TRUE(chooser->searchResultsTableView()->isHidden());

    search(QStringLiteral("王"));
    // Row 1 is ticked before row 0, so the order checked further down can only come from the order
    // of ticking, not from the order of the rows.
    tick(1);
    tick(0);
    // Ticking again undoes a tick: the same colleague is one entry.
    tick(0);
    // Row 0 has now been ticked, unticked and ticked again, so it must stand in the list once,
    // after row 1.
    tick(0);
    ASSERT_TRUE(chooser->resultsDoneButton());
    stage.settle();
    chooser->view()->layoutIfNeeded();
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_chooser_search.png"))));
    UiTest::click(chooser->resultsDoneButton());
    stage.settle();
    // The rows of the second search are looked up in the first search's results: both use the same
    // name and are taken to come in the same order.
    EXPECT_EQ(qaAccountIds(chooser->usersArray()),
              (QList<qint64>{30001, found.at(1)->account_id, found.at(0)->account_id}));
    EXPECT_TRUE(chooser->searchStaffs().isEmpty());
    chooser->collectionView()->layoutIfNeeded();
    // The add tile and three colleagues.
    EXPECT_EQ(chooser->collectionView()->numberOfItems(0), 4);
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_chooser.png"))));

    chooser->actionDone();
    ASSERT_EQ(host.done.size(), 1);
    EXPECT_EQ(qaAccountIds(host.done.first()), qaAccountIds(chooser->usersArray()));
    chooser->actionCancel();
    EXPECT_EQ(host.cancels, 1);
}

TEST_F(Chooser, SearchResultsAndTheirFooterSpanTheWindow)
{
    open({});
    search(QStringLiteral("王"));
    TableView *results = chooser->searchResultsTableView();
    results->layoutIfNeeded();
    QWidget *window = Application::shared()->mainWidget();
    const QList<TableViewCell *> rows = results->visibleCells();
    ASSERT_FALSE(rows.isEmpty());
    for (TableViewCell *row : rows) {
        // Mapping to the window, not to the table, also reveals a margin that one of the table's
        // parents adds.
        const QRect onWindow(row->mapTo(window, QPoint()), row->size());
        EXPECT_EQ(onWindow.left(), 0);
        EXPECT_EQ(onWindow.width(), window->width());
    }
    View *footer = results->tableFooterView();
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->width(), window->width());
    // The "确定" button sits in the middle, its margins alike on both sides.
    results->setContentOffset(results->maximumContentOffset());
    results->layoutIfNeeded();
    Button *done = chooser->resultsDoneButton();
    ASSERT_TRUE(done);
    const QRect button(done->mapTo(window, QPoint()), done->size());
    // QRect::right() is left + width - 1, hence the extra 1. In a window 375 wide, a button 345
    // wide at 15 has its right at 359, and 375 - 1 - 359 is 15 again.
    EXPECT_EQ(button.left(), window->width() - 1 - button.right());
    // The topmost widget at the button's centre must be the button or a part of it, otherwise
    // something covers it.
    QWidget *shown = window->childAt(button.center());
    EXPECT_TRUE(shown == done || done->isAncestorOf(shown));
}

TEST_F(Chooser, ChangingTheTextDropsTheResults)
{
    open({});
    search(QStringLiteral("李"));
    chooser->searchBar()->setText(QStringLiteral("李娜"));
    // No new search follows, so results for the shorter name would stand under a text they do not
    // belong to; the button that confirms them has to go as well.
    chooser->searchTextChanged();
    EXPECT_TRUE(chooser->searchStaffs().isEmpty());
    EXPECT_FALSE(chooser->resultsDoneButton());
    EXPECT_EQ(chooser->searchResultsTableView()->numberOfRows(0), 0);
}
