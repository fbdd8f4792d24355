/*
 * Exercises the contact tree and the two pickers built around contacts against the test server.
 * Tests tap tree rows by their text, wait for the row count to change, and count sub-tree requests
 * to tell a department loaded from the server from one reopened out of memory. The pickers report
 * to a Picks object, which records what they pass on. The shared AddressBookManager keeps recent
 * contacts beyond a screen's life, so it is dropped after each test.
 */
#include "blog/BlogFixture.h"

#include "DevServer.h"
#include "blog/data/AddressBookManager.h"
#include "blog/data/DepartmentModel.h"
#include "blog/screens/ChooseToAtController.h"
#include "blog/screens/ContactSearchController.h"
#include "blog/screens/DepartmentCell.h"
#include "blog/screens/MultiContactsController.h"
#include "blog/screens/PersonnelCell.h"
#include "blog/screens/PersonnelObj.h"
#include "endpoints/Endpoints.h"
#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/dialog/ChooseToAtDelegate.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/tree/DepartmentObj.h"
#include "toolkit/tree/TZTreeView.h"

#include <QWidget>

using ControllerTest::Stage;

namespace {

const QString subTreePath = QStringLiteral("staff/listStaffAndDepartment");

// Stands in as delegate for both pickers. Single picks pile up in picked, while chosen holds only
// the latest confirmed list; cancels of either picker go into the same counter.
class Picks : public QObject, public ChooseToAtDelegate, public MultiContactsControllerDeleate
{
public:
    QList<ModelPtr> picked;
    QList<StaffModel::Ptr> chosen;
    int cancels = 0;

    void chooseToAtController(ViewController *, const ModelPtr &person) override { picked << person; }
    void chooseToAtControllerDidCancel(ViewController *) override { ++cancels; }
    void multiContactsController(MultiContactsController *, const QList<StaffModel::Ptr> &staffs) override
    {
        chosen = staffs;
    }
    void multiContactsControllerDidCancel(MultiContactsController *) override { ++cancels; }
};

class ContactsScreens : public BlogTest
{
protected:
    void SetUp() override
    {
        BlogTest::SetUp();
        resetAppScoped<ImageLoader>();
    }
    void TearDown() override
    {
        // Recent contacts live in the shared manager. One left over would break the test that
        // expects exactly one recent row.
        AddressBookManager::dropShared();
        resetAppScoped<ImageLoader>();
        BlogTest::TearDown();
    }

    // The tree's rows as their texts, top to bottom.
    static QStringList rows(TZTreeView *tree)
    {
        QStringList texts;
        TableView *table = tree->tableView();
        table->layoutIfNeeded();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            // A row outside the visible part may have no cell, so it is scrolled in and asked for
            // again. The table is therefore left at another offset than before, and callers must
            // not count on its position.
            TableViewCell *cell = table->cellForRow(IndexPath::forRow(row, 0));
            if (!cell) {
                table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, false);
                table->layoutIfNeeded();
                cell = table->cellForRow(IndexPath::forRow(row, 0));
            }
            // Only these two kinds of cell add a text. An index in the result equals a row number
            // as long as every row is one of them.
            if (auto *department = qobject_cast<DepartmentCell *>(cell))
                texts << department->lblDepartmentName()->text();
            else if (auto *person = qobject_cast<PersonnelCell *>(cell))
                texts << person->lblEmployeeName()->text();
        }
        return texts;
    }

    // Taps the first row with this text, so a name that occurs twice reaches the upper one only. A
    // missing text fails the ASSERT, which leaves this helper but not the calling test.
    static void tapRow(TZTreeView *tree, const QString &text)
    {
        TableView *table = tree->tableView();
        const QStringList texts = rows(tree);
        const int row = int(texts.indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        // Reading the texts may have scrolled the row away again, so it is brought back before the
        // click.
        table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::None, false);
        table->layoutIfNeeded();
        UiTest::click(table->cellForRow(IndexPath::forRow(row, 0)));
    }

    // Counts every request for a department's contents, whichever department it was for. Tests
    // compare it with an earlier value to see whether an opening asked the server.
    int subTrees() { return server().receivedCount(QStringLiteral("account"), subTreePath); }
};

} // namespace

TEST_F(ContactsScreens, TreeOpensDepartmentsOnceWithStaffFirst)
{
    Stage stage;
    auto *tree = new ContactsController;
    stage.setRoot(new NavigationController(tree));
    stage.settle();
    TZTreeView *view = tree->treeView();
    ASSERT_TRUE(waitUntil([&] { return view->numberOfRows() == 6; }));

    tapRow(view, QStringLiteral("研发中心"));
    // Six top-level departments plus the six rows of the opened one. It stands at row 1, so its
    // staff take rows 2 to 5 and its sub-departments rows 6 and 7.
    ASSERT_TRUE(waitUntil([&] { return view->numberOfRows() == 6 + 6; }));
    stage.settle();
    const QStringList opened = rows(view);
    // Four staff, then the two sub-departments.
    EXPECT_EQ(opened.at(2), QStringLiteral("李雷"));
    EXPECT_EQ(opened.at(6), QStringLiteral("客户端组"));
    EXPECT_EQ(opened.at(7), QStringLiteral("服务端组"));
    const auto *cell = qobject_cast<DepartmentCell *>(view->cellForItem(tree->data().at(1)));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->expended());
    EXPECT_EQ(cell->arrowAngle(), 0.0) << "an open department's arrow points down";
    auto *staffCell = qobject_cast<PersonnelCell *>(view->tableView()->cellForRow(IndexPath::forRow(2, 0)));
    ASSERT_TRUE(staffCell);
    EXPECT_EQ(staffCell->lblDeptName()->text(), QStringLiteral("研发中心"));
    // The plain tree offers no picking, so its staff rows show no check mark.
    EXPECT_TRUE(staffCell->ivChecked()->isHidden());

    // A second level is indented further than the first.
    tapRow(view, QStringLiteral("客户端组"));
    ASSERT_TRUE(waitUntil([&] { return view->numberOfRows() == 6 + 6 + 4; }));
    stage.settle();
    view->tableView()->layoutIfNeeded();
    const QImage picture = Application::shared()->mainWidget()->grab().toImage();
    EXPECT_TRUE(picture.save(UiTest::screenFile(QStringLiteral("address_book_tree.png"))));

    // Closing and reopening asks nothing more; a department with empty lists is asked once.
    const int asked = subTrees();
    tapRow(view, QStringLiteral("研发中心"));
    stage.settle();
    // Closing the outer department takes the open inner one's rows with it: 16 rows go back to 6.
    EXPECT_EQ(view->numberOfRows(), 6);
    tapRow(view, QStringLiteral("研发中心"));
    stage.settle();
    EXPECT_EQ(subTrees(), asked);
    const TZItem preparing = tree->data().at(4);
    tapRow(view, QStringLiteral("筹备组"));
    // An empty department adds no row, so the row count cannot show that the answer has come. The
    // list of children does: it is null until then and present, though empty, afterwards.
    ASSERT_TRUE(waitUntil([&] { return bool(preparing->children()); }));
    EXPECT_EQ(subTrees(), asked + 1);
    // The first tap closes the department and the second opens it again. An empty answer counts as
    // known, so no request may follow.
    tapRow(view, QStringLiteral("筹备组"));
    tapRow(view, QStringLiteral("筹备组"));
    stage.settle();
    EXPECT_EQ(subTrees(), asked + 1);

    // A department whose answer leaves its keys out is asked again at the next opening.
    const TZItem abroad = tree->data().at(5);
    tapRow(view, QStringLiteral("外派办事处"));
    ASSERT_TRUE(waitUntil([&] { return bool(abroad->children()); }));
    EXPECT_EQ(subTrees(), asked + 2);
    tapRow(view, QStringLiteral("外派办事处"));
    tapRow(view, QStringLiteral("外派办事处"));
    // The first opening made it asked + 2. The reopening adds one more, because an answer without
    // its keys does not count as an empty department.
    ASSERT_TRUE(waitUntil([&] { return subTrees() == asked + 3; }));
}

TEST_F(ContactsScreens, OpenCloseOpenBeforeTheAnswerShowsTheRowsOnce)
{
    // Holds the answers back long enough for all three taps to fall before the first one arrives.
    Endpoints::addressBookSwitches(server()).subTreeDelayMs = 300;
    Stage stage;
    auto *tree = new ContactsController;
    stage.setRoot(new NavigationController(tree));
    stage.settle();
    TZTreeView *view = tree->treeView();
    ASSERT_TRUE(waitUntil([&] { return view->numberOfRows() == 6; }));
    // Open, close, open: the first and third tap each ask the server, so two answers for the same
    // department are on their way.
    tapRow(view, QStringLiteral("市场部"));
    tapRow(view, QStringLiteral("市场部"));
    tapRow(view, QStringLiteral("市场部"));
    // Forty-seven staff and two sub-departments, whichever answer came last.
    ASSERT_TRUE(waitUntil([&] { return subTrees() == 2 && view->numberOfRows() == 6 + 49; }));
    const auto department = std::dynamic_pointer_cast<DepartmentModel>(tree->data().at(2)->data());
    ASSERT_TRUE(waitUntil([&] { return department->staffs && department->staffs->size() == 47; }));
    QTest::qWait(0);
    stage.settle();
    EXPECT_EQ(subTrees(), 2);
    EXPECT_EQ(view->numberOfRows(), 6 + 49);
    // A sub-department added by both answers would be listed twice.
    EXPECT_EQ(rows(view).count(QStringLiteral("华东区")), 1);
}

TEST_F(ContactsScreens, MultiPickerNamesColleaguesByAccountId)
{
    Stage stage;
    Picks picks;
    // Chosen before: 王伟 (account 5001) as a record that differs from the tree's, and
    // someone whose department is never opened.
    auto given = StaffModel::create();
    // The account id is the only thing this record shares with the tree's 王伟; the name differs on
    // purpose.
    given->account_id = 5001;
    given->staff_name = QStringLiteral("王伟（旧）");
    auto elsewhere = StaffModel::create();
    elsewhere->account_id = 9999;
    auto *picker = new MultiContactsController;
    picker->setMultiDelegate(&picks);
    picker->setStaffs({given, elsewhere});
    stage.setRoot(new NavigationController(picker));
    stage.settle();
    TZTreeView *view = picker->treeView();
    ASSERT_TRUE(waitUntil([&] { return view->numberOfRows() == 6; }));
    tapRow(view, QStringLiteral("总经办"));
    ASSERT_TRUE(waitUntil([&] { return view->numberOfRows() == 6 + 2; }));
    stage.settle();
    // Reads from the first top-level department, 总经办, whose children exist only after it has been
    // opened.
    const auto person = [&](int index) {
        return std::dynamic_pointer_cast<PersonnelObj>(picker->data().at(0)->children()->at(index));
    };
    // The tree shows its own record's name, not the older one handed in, while the check mark
    // still carries over by account.
    ASSERT_EQ(person(0)->name(), QStringLiteral("王伟"));
    EXPECT_TRUE(person(0)->checked());
    EXPECT_FALSE(person(1)->checked());
    auto *cell = qobject_cast<PersonnelCell *>(view->cellForItem(person(0)));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->ivChecked()->isHidden());

    // The ids in the order checkedStaffs gives them, so the comparisons below check order as well
    // as membership.
    const auto accounts = [&] {
        QList<qint64> ids;
        for (const auto &staff : picker->checkedStaffs())
            ids << staff->account_id;
        return ids;
    };
    tapRow(view, QStringLiteral("王伟"));
    // Unpicking removes the record handed in, although it is not the tree's object. 9999 stays,
    // even though no row for it was ever loaded.
    EXPECT_EQ(accounts(), (QList<qint64>{9999}));
    // Three taps turn the pick on, off and on again, which must leave 李伟 in the list once.
    for (int i = 0; i < 3; ++i)
        tapRow(view, QStringLiteral("李伟"));
    EXPECT_EQ(accounts(), (QList<qint64>{9999, 5002}));
    tapRow(view, QStringLiteral("王伟"));
    // A person picked again goes to the end and does not return to the old place.
    EXPECT_EQ(accounts(), (QList<qint64>{9999, 5002, 5001}));
    picker->actionConfirm();
    EXPECT_EQ(picks.chosen.size(), 3);
    picker->actionCancel();
    EXPECT_EQ(picks.cancels, 1);
}

TEST_F(ContactsScreens, AtPickerPassesPicksOnFromEveryList)
{
    // Keeps pages to ten people, so the search needs a second page.
    Endpoints::addressBookSwitches(server()).searchPageLimit = 10;
    auto recent = StaffModel::create();
    recent->staff_id = 1001;
    recent->staff_name = QStringLiteral("王伟");
    // Added before the picker is built, so the recent list has its one row when it opens.
    AddressBookManager::defaultManager()->addNewlyStaffs(recent);

    Stage stage;
    Picks picks;
    // The picker is presented from a host, so that the end of the test can see whether it is still
    // up.
    auto *host = new ViewController;
    stage.setRoot(new NavigationController(host));
    stage.settle();
    auto *picker = new ChooseToAtController;
    picker->setDelegate(&picks);
    auto *navigation = new NavigationController(picker);
    host->presentViewController(navigation, false);
    stage.settle();
    EXPECT_EQ(picker->title(), QStringLiteral("选择要@的人"));
    ASSERT_EQ(picker->viewControllers().size(), 2);
    auto *recentList = qobject_cast<NewlyContacterController *>(picker->viewControllers().first());
    ASSERT_TRUE(recentList);
    EXPECT_EQ(recentList->tableView()->numberOfRows(0), 1);
    recentList->didSelectRow(recentList->tableView(), IndexPath::forRow(0, 0));
    ASSERT_EQ(picks.picked.size(), 1);

    picker->actionSearch();
    stage.settle();
    auto *search = qobject_cast<ContactSearchController *>(navigation->topViewController());
    ASSERT_TRUE(search);
    search->tfSearch()->setText(QString());
    search->search();
    ASSERT_TRUE(waitUntil([&] { return search->staffs().size() == 10; }));
    EXPECT_FALSE(search->footer()->isHidden());
    // More after the text was edited asks with the new text, after the last row.
    search->tfSearch()->setText(QStringLiteral("周"));
    search->loadMore();
    // The second answer is added below the ten rows already there and does not replace them,
    // although the text has changed.
    ASSERT_TRUE(waitUntil([&] { return search->staffs().size() > 10; }));
    const QString query =
        server().lastReceived(QStringLiteral("account"), QStringLiteral("staff/listStaffByStaffName"))->query;
    // 2010 is the id of the tenth row, so the request goes on from the list shown.
    EXPECT_TRUE(query.contains(QStringLiteral("last_item_id=2010")));
    EXPECT_TRUE(search->footer()->isHidden());
    EXPECT_EQ(search->tableView()->numberOfRows(0), int(search->staffs().size()));

    // Row 10 is the first of the second page. Its name starts with the new search text, which
    // shows that the page was asked for with it.
    search->didSelectRow(search->tableView(), IndexPath::forRow(10, 0));
    ASSERT_EQ(picks.picked.size(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<StaffModel>(picks.picked.last())->staff_name.left(1), QStringLiteral("周"));
    // The picker never closes itself.
    EXPECT_EQ(host->presentedViewController(), navigation);
    host->dismissViewControllerAnimated(false);
    stage.settle();
}
