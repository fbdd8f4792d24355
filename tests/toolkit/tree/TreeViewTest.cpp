/*
 * Drives a tree view through a real screen and checks the visible rows together with the calls the
 * screen receives. `TreeStage` puts a `SampleTree` on a stage; the tests then tap, press keys, use
 * the accessibility interface or call the tree directly, and compare `rows` and the screen's log
 * with what they expect. Because the log and the open states build up during a test, many checks
 * clear the log first and depend on the steps before them. The last tests cover the screen's
 * defaults, its required hooks and the indented cell on its own.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/NotImplemented.h"
#include "toolkit/tree/DepartmentObj.h"
#include "toolkit/tree/IndentBaseCell.h"
#include "toolkit/tree/TZTreeNodeCollectionController.h"
#include "toolkit/tree/TZTreeView.h"
#include "toolkit/tree/TZViewController.h"

#include <QAccessible>
#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// With no children given, the item is still a department with an empty list, so its row can be
// opened although nothing appears beneath it.
TZItem dept(const QString &name, const QList<TZItem> &children = {})
{
    return std::make_shared<DepartmentObj>(name, children);
}

// The missing child list, as opposed to an empty one, makes this a leaf whose row cannot be
// opened.
TZItem person(const QString &name)
{
    return TZDataObject::dataObjectWithName(name, std::nullopt);
}

// A tree screen over a fixed list, writing down what its tree tells it.
class SampleTree : public TZViewController
{
public:
    explicit SampleTree(const QList<TZItem> &items)
        : m_items(items)
    {
    }

    QStringList log;
    // Each of these answers for the hook it is named after in the overrides below. While one is
    // unset, the first two hooks return no answer and the last falls back to the base class, so a
    // test changes only the decision it sets.
    std::function<std::optional<bool>(const TZItem &)> shouldExpand;
    std::function<std::optional<TZItem>(const TZItem &)> willSelect;
    std::function<std::optional<bool>(const TZItem &, qint64)> startsOpen;

    void loadData() override { setData(m_items); }
    void registCell() override
    {
        // The identifier has to match the one `cellForItem` dequeues with, since that method uses
        // the returned cell without checking it.
        treeView()->registerNib(TableView::nibOfClass<IndentBaseCell>(), QStringLiteral("Cell"));
    }
    TableViewCell *cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &) override
    {
        TableViewCell *cell = tree->dequeueReusableCellWithIdentifier(QStringLiteral("Cell"));
        cell->textLabel()->setText(item->name());
        return cell;
    }
    void didSelectRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &) override
    {
        log << QStringLiteral("select ") + item->name();
    }
    std::optional<bool> shouldExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &) override
    {
        return shouldExpand ? shouldExpand(item) : std::nullopt;
    }
    void willExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &) override
    {
        log << QStringLiteral("willExpand ") + item->name();
    }
    void didExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override
    {
        // The flag is formatted as a number, so an entry reads "didExpand A 1". It records that
        // the node's state has already changed by the time of this call; the matching collapse
        // entry ends in 0.
        log << QStringLiteral("didExpand %1 %2").arg(item->name()).arg(info->isExpanded());
    }
    void willCollapseRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &) override
    {
        log << QStringLiteral("willCollapse ") + item->name();
    }
    void didCollapseRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override
    {
        log << QStringLiteral("didCollapse %1 %2").arg(item->name()).arg(info->isExpanded());
    }
    std::optional<TZItem> willSelectRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &) override
    {
        // Three answers are possible: no value, a value holding a null item, and a value holding
        // an item. The selection test uses the last two.
        return willSelect ? willSelect(item) : std::nullopt;
    }
    // The record each row's height was last asked with, by the row's name.
    QHash<QString, TZTreeNodeInfo::Ptr> heightRecords;
    std::optional<double> heightForRowForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override
    {
        // A later request for the same name replaces the earlier record, so names must be unique
        // within a tree whose records are looked up.
        heightRecords.insert(item->name(), info);
        return TZViewController::heightForRowForItem(tree, item, info);
    }
    std::optional<bool> shouldItemBeExpandedAfterDataReload(TZTreeView *tree, const TZItem &item, qint64 depth) override
    {
        return startsOpen ? startsOpen(item, depth) : TZViewController::shouldItemBeExpandedAfterDataReload(tree, item, depth);
    }

private:
    QList<TZItem> m_items;
};

// The texts of the rows as the table shows them.
QStringList rows(TZTreeView *tree)
{
    TableView *table = tree->tableView();
    // Rows may have changed since the last layout, so pending layout is done first; otherwise the
    // cells read below could belong to the earlier rows.
    table->layoutIfNeeded();
    QStringList texts;
    for (int row = 0; row < table->numberOfRows(0); ++row) {
        TableViewCell *cell = table->cellForRow(IndexPath::forRow(row, 0));
        // A row without a cell still adds an entry, which keeps list positions equal to row
        // numbers.
        texts << (cell ? cell->textLabel()->text() : QStringLiteral("?"));
    }
    return texts;
}

// The row must have a cell once the table is laid out, as the click goes to that cell's widget.
void tapRow(TZTreeView *tree, int row)
{
    tree->tableView()->layoutIfNeeded();
    UiTest::click(tree->tableView()->cellForRow(IndexPath::forRow(row, 0)));
}

// Fetch the interface again after rows come or go, because it belongs to the cell that showed the
// row at the time: row 1 is B while A is closed and a1 once A is open.
QAccessibleInterface *rowInterface(TZTreeView *tree, int row)
{
    tree->tableView()->layoutIfNeeded();
    return QAccessible::queryAccessibleInterface(tree->tableView()->cellForRow(IndexPath::forRow(row, 0)));
}

struct TreeStage
{
    // `stage` is declared before `screen`, so it already exists when the screen is created. The
    // screen becomes the root before settling, so a test starts with the rows in place.
    explicit TreeStage(const QList<TZItem> &items)
        : screen(new SampleTree(items))
    {
        stage.setRoot(screen);
        stage.settle();
    }
    TZTreeView *tree() const { return screen->treeView(); }

    Stage stage;
    SampleTree *screen;
};

} // namespace

TEST(TreeView, OpeningAndClosingInsertAndDeleteTheChildRows)
{
    const TZItem a = dept(QStringLiteral("A"), {person(QStringLiteral("a1")), person(QStringLiteral("a2"))});
    const TZItem b = dept(QStringLiteral("B"));
    TreeStage t({a, b});
    TZTreeView *tree = t.tree();
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // The index is a position among visible rows, not among the top items: it is 1 here and
    // becomes 3 once a1 and a2 stand between A and B.
    EXPECT_EQ(tree->treeNodeCollectionController()->indexForItem(b), 1);

    // A screen reader hears a department's row as closed, and opens it with a press.
    QAccessibleInterface *row = rowInterface(tree, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->state().expandable);
    EXPECT_TRUE(row->state().collapsed);
    ASSERT_NE(row->actionInterface(), nullptr);
    // The press takes the same route as a tap, which is why the log checked below starts with
    // "select A" before the opening calls.
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    t.stage.settle();
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("A"), QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("B")}));
    EXPECT_TRUE(rowInterface(tree, 0)->state().expanded);
    EXPECT_FALSE(rowInterface(tree, 1)->state().expandable) << "a person's row opens nothing";
    EXPECT_EQ(tree->treeNodeCollectionController()->indexForItem(b), 3);
    EXPECT_EQ(t.screen->log, (QStringList{QStringLiteral("select A"), QStringLiteral("willExpand A"), QStringLiteral("didExpand A 1")}));

    t.screen->log.clear();
    tapRow(tree, 0);
    t.stage.settle();
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(rowInterface(tree, 0)->state().collapsed);
    EXPECT_EQ(t.screen->log, (QStringList{QStringLiteral("select A"), QStringLiteral("willCollapse A"), QStringLiteral("didCollapse A 0")}));

    // An empty department still opens and says so; a person row only reports the tap.
    t.screen->log.clear();
    tapRow(tree, 1);
    EXPECT_EQ(t.screen->log, (QStringList{QStringLiteral("select B"), QStringLiteral("willExpand B"), QStringLiteral("didExpand B 1")}));
    // A is opened again so that row 1 is now a1 instead of B; the log is cleared afterwards to
    // leave only the tap on the person.
    tapRow(tree, 0);
    t.stage.settle();
    t.screen->log.clear();
    tapRow(tree, 1);
    EXPECT_EQ(t.screen->log, QStringList{QStringLiteral("select a1")});
    // The rows are A, a1, a2 and B. B is open too but has no children to add.
    EXPECT_EQ(tree->numberOfRows(), 4);
}

TEST(TreeView, ClosingANodeClosesItsDescendantsAndAReloadOpensTheAncestorsOfAnOpenItem)
{
    const TZItem grandchild = person(QStringLiteral("g"));
    const TZItem child = dept(QStringLiteral("C"), {grandchild});
    const TZItem top = dept(QStringLiteral("T"), {child});
    TreeStage t({top, dept(QStringLiteral("U"))});
    TZTreeView *tree = t.tree();

    // The parent has to open first: C is not a visible row until then, and expanding an item
    // without a row does nothing.
    tree->expandRowForItem(top);
    tree->expandRowForItem(child);
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("g"), QStringLiteral("U")}));
    tree->collapseRowForItem(top);
    t.stage.settle();
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("T"), QStringLiteral("U")}));
    tree->expandRowForItem(top);
    t.stage.settle();
    // C is back but g is not, so closing T also closed C instead of merely hiding it.
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("U")}));

    // Operations on items that are not visible rows change nothing.
    tree->expandRowForItem(grandchild);
    tree->collapseRowForItem(person(QStringLiteral("stranger")));
    // T is visible but already open, so opening it again must not insert its children a second
    // time: the count stays at 3.
    tree->expandRowForItem(top);
    EXPECT_EQ(tree->numberOfRows(), 3);
    EXPECT_EQ(tree->cellForItem(grandchild), nullptr);

    // A full reload forgets the states and asks again, with the depth of each level.
    QList<qint64> depths;
    t.screen->startsOpen = [&](const TZItem &item, qint64 depth) -> std::optional<bool> {
        depths << depth;
        // Only g answers true. T and C answer false, yet both end up open, because an open item
        // needs its ancestors open to be seen.
        return item == grandchild;
    };
    tree->reloadData();
    // Items are asked parent first, then down through the children: T at 0, C at 1, g at 2, then U
    // at 0. Closed nodes are descended into as well, otherwise g would not be asked.
    EXPECT_EQ(depths, (QList<qint64>{0, 1, 2, 0}));
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("g"), QStringLiteral("U")}));
}

TEST(TreeView, TapsAskBeforeOpeningAndWillSelectMayNameAnotherRow)
{
    const TZItem a = dept(QStringLiteral("A"), {person(QStringLiteral("a1"))});
    const TZItem b = dept(QStringLiteral("B"));
    TreeStage t({a, b});
    TZTreeView *tree = t.tree();

    // An explicit false refuses the opening, while no value would leave the decision to the tree.
    // The tap itself is still reported as a selection. The refusal stays in force for the rest of
    // the test, so A and B keep rows 0 and 1.
    t.screen->shouldExpand = [](const TZItem &) { return false; };
    tapRow(tree, 0);
    EXPECT_EQ(t.screen->log, QStringList{QStringLiteral("select A")});
    EXPECT_EQ(tree->numberOfRows(), 2);

    // None keeps the tapped row; an item moves the selection to its row.
    t.screen->willSelect = [](const TZItem &) { return std::optional<TZItem>(TZItem()); };
    // The hook's answer holds a null item, which leaves the selection on the tapped row, B.
    tapRow(tree, 1);
    EXPECT_EQ(tree->itemForSelectedRow(), b);
    t.screen->willSelect = [a](const TZItem &) { return std::optional<TZItem>(a); };
    // The tap lands on B again, but the hook names A, so A's row is the one selected.
    tapRow(tree, 1);
    EXPECT_EQ(tree->itemForSelectedRow(), a);
}

TEST(TreeView, RightOpensLeftClosesAndReturnTapsTheRowTheKeyboardIsOn)
{
    const TZItem a = dept(QStringLiteral("A"), {person(QStringLiteral("a1")), person(QStringLiteral("a2"))});
    const TZItem b = dept(QStringLiteral("B"), {person(QStringLiteral("b1"))});
    TreeStage t({a, b});
    TZTreeView *tree = t.tree();
    TableView *table = tree->tableView();
    QWidget *main = Application::shared()->mainWidget();
    main->activateWindow();
    // Keyboard focus takes effect only in an active window, so the test stops here if activation
    // does not happen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    table->setFocus(Qt::TabFocusReason);
    // Taking focus by Tab puts the keyboard on the first row, which is the starting point the
    // steps below rely on.
    ASSERT_EQ(table->keyboardRow(), IndexPath::forRow(0, 0));
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(table, k);
        t.stage.settle();
    };

    // One key press with the state expected after it: the visible rows, the row the keyboard is
    // on, and the calls made by that press alone.
    struct Step
    {
        Qt::Key key;
        QStringList rows;
        int on;
        QStringList log;
    };
    // The steps form one sequence, each starting from the state the last one left. Right and Left
    // open and close without a "select" entry, while Return and Space act as taps and log one.
    // Right on the open A and Left on a1 change nothing: the keyboard neither enters the children
    // nor jumps to the parent. End goes to row 1 because A has been closed by then, leaving only
    // two rows.
    const QList<Step> steps{
        {Qt::Key_Right, {"A", "a1", "a2", "B"}, 0, {"willExpand A", "didExpand A 1"}},
        {Qt::Key_Right, {"A", "a1", "a2", "B"}, 0, {}},
        {Qt::Key_Down, {"A", "a1", "a2", "B"}, 1, {}},
        {Qt::Key_Left, {"A", "a1", "a2", "B"}, 1, {}},
        {Qt::Key_Return, {"A", "a1", "a2", "B"}, 1, {"select a1"}},
        {Qt::Key_Up, {"A", "a1", "a2", "B"}, 0, {}},
        {Qt::Key_Left, {"A", "B"}, 0, {"willCollapse A", "didCollapse A 0"}},
        {Qt::Key_End, {"A", "B"}, 1, {}},
        {Qt::Key_Return, {"A", "B", "b1"}, 1, {"select B", "willExpand B", "didExpand B 1"}},
        {Qt::Key_Space, {"A", "B"}, 1, {"select B", "willCollapse B", "didCollapse B 0"}},
    };
    for (const Step &step : steps) {
        // Clearing before each key keeps earlier calls out of this step's comparison.
        t.screen->log.clear();
        key(step.key);
        EXPECT_EQ(rows(tree), step.rows) << "key " << step.key;
        EXPECT_EQ(table->keyboardRow(), IndexPath::forRow(step.on, 0)) << "key " << step.key;
        EXPECT_EQ(t.screen->log, step.log) << "key " << step.key;
    }
}

TEST(TreeView, LateChildrenOfAnOpenRowComeInAtTheEndAndTheBlockIsShownAgain)
{
    // A department at row 4 that opened with nothing in it.
    QList<TZItem> top;
    // These four take rows 0 to 3, which puts D at row 4, the index `fill` uses, and E at row 5.
    for (const char *name : {"P", "Q", "R", "S"})
        top << dept(QString::fromLatin1(name));
    auto late = std::make_shared<DepartmentObj>(QStringLiteral("D"), QList<TZItem>());
    top << late << dept(QStringLiteral("E"));
    TreeStage t(top);
    TZTreeView *tree = t.tree();
    // D opens while empty, so the table still has six rows, and the children that arrive later
    // belong to a row that is already open.
    tree->expandRowForItem(late);
    t.screen->log.clear();

    // The calling order of the screens: note the count, replace children, refresh, drop the record.
    const auto fill = [&](const QStringList &names) {
        const TZTreeNode::Ptr node = tree->treeNodeCollectionController()->treeNodeForIndex(4);
        // The old count must be read before the children are replaced, since the tree needs it to
        // work out how many rows to insert or delete.
        const qint64 old = node->children().size();
        QList<TZItem> items;
        QList<TZTreeNode::Ptr> nodes;
        for (const QString &name : names) {
            items << person(name);
            nodes << std::make_shared<TZTreeNode>(items.last(), node, false);
        }
        // The item and its tree node each hold a child list, so both are replaced to keep the data
        // and the visible tree in step.
        late->setChildren(items);
        node->setChildren(nodes);
        tree->expandCellForTreeNode(node, old, TZTreeViewRowAnimation::None);
        // The node's record keeps the children it was made with, so without this call later
        // readers would still get the old ones.
        node->clearTreeNodeInfo();
    };

    fill({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    // Six rows plus the three new children, all placed between D and E.
    EXPECT_EQ(tree->numberOfRows(), 9);
    EXPECT_EQ(rows(tree).mid(4), (QStringList{QStringLiteral("D"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("E")}));
    // Only the second half of the opening is reported, as D was open before its children came.
    EXPECT_EQ(t.screen->log, QStringList{QStringLiteral("didExpand D 1")});

    // Three down to one: the last two rows of the block go; the rest shows its new items after 0.2 s.
    fill({QStringLiteral("w")});
    // Going from three children to one removes two rows, 9 - 2 = 7. The remaining child row still
    // shows x, because its cell has not been reloaded yet.
    EXPECT_EQ(tree->numberOfRows(), 7);
    EXPECT_EQ(rows(tree).mid(4), (QStringList{QStringLiteral("D"), QStringLiteral("x"), QStringLiteral("E")}));
    // Waits a little longer than the 0.2 s delay so that the postponed reload has run.
    t.stage.settle(0.25);
    EXPECT_EQ(rows(tree).mid(4), (QStringList{QStringLiteral("D"), QStringLiteral("w"), QStringLiteral("E")}));

    // Same count: nothing in or out, only the reload.
    fill({QStringLiteral("v")});
    EXPECT_EQ(tree->numberOfRows(), 7);
    // The count matches at once, but the old text stays until the delayed reload, which the next
    // wait lets through.
    EXPECT_EQ(rows(tree).at(5), QStringLiteral("w"));
    t.stage.settle(0.25);
    EXPECT_EQ(rows(tree).at(5), QStringLiteral("v"));

    // A refresh whose node left the tree before its reload is skipped.
    fill({QStringLiteral("1"), QStringLiteral("2")});
    // This comes while the refresh from `fill` is still pending. A full reload forgets that D was
    // open, so its two child rows go and the count falls from 8 to 6; the late refresh must not
    // bring them back.
    tree->reloadData();
    t.stage.settle(0.25);
    EXPECT_EQ(tree->numberOfRows(), 6);
}

TEST(TreeView, ANodeRecordKeepsTheChildrenItWasMadeWithUntilCleared)
{
    const TZItem a = dept(QStringLiteral("A"), {person(QStringLiteral("a1")), person(QStringLiteral("a2"))});
    TreeStage t({dept(QStringLiteral("first")), a});
    // Index 1 is A, since the closed department before it takes only row 0.
    const TZTreeNode::Ptr node = t.tree()->treeNodeCollectionController()->treeNodeForIndex(1);
    const TZTreeNodeInfo::Ptr info = node->treeNodeInfo();
    // The sibling count includes the node itself, and the position starts at 0: A is the second of
    // two top nodes, so its position is 1.
    EXPECT_EQ(info->siblingsNumber(), 2);
    EXPECT_EQ(info->positionInSiblings(), 1);
    EXPECT_EQ(info->children().size(), 2);
    EXPECT_EQ(info->children().at(0)->treeDepthLevel(), 1);
    EXPECT_EQ(info->children().at(0)->parent(), info);

    node->setChildren({std::make_shared<TZTreeNode>(person(QStringLiteral("n")), node, false)});
    // The node already has one child, but its record still reports the two from when it was made.
    EXPECT_EQ(node->treeNodeInfo()->children().size(), 2);
    node->clearTreeNodeInfo();
    // The next line reads the first child, so the test has to stop here if the list is empty.
    ASSERT_EQ(node->treeNodeInfo()->children().size(), 1);
    EXPECT_EQ(node->treeNodeInfo()->children().at(0)->item()->name(), QStringLiteral("n"));
}

TEST(TreeView, ARowsHeightIsAskedWithTheRecordItsNodeKeeps)
{
    const TZItem a = dept(QStringLiteral("A"), {person(QStringLiteral("a1")), person(QStringLiteral("a2"))});
    TreeStage t({dept(QStringLiteral("first")), a});
    TZTreeView *tree = t.tree();
    tree->expandRowForItem(a);
    // Laying out makes sure the table has asked for the heights of the rows that opening A added.
    tree->tableView()->layoutIfNeeded();
    TZTreeNodeCollectionController *nodes = tree->treeNodeCollectionController();
    for (qint64 row = 0; row < tree->numberOfRows(); ++row) {
        const TZTreeNode::Ptr node = nodes->treeNodeForIndex(row);
        const TZTreeNodeInfo::Ptr asked = t.screen->heightRecords.value(node->item()->name());
        // A name that was never asked about gives a null pointer from the hash, so this also
        // proves that the row's height was requested.
        ASSERT_NE(asked, nullptr) << row;
        // Both sides are shared pointers, so this compares identity: a separate record with equal
        // contents would fail.
        EXPECT_EQ(asked, node->treeNodeInfo()) << "the record the node keeps, not one of its own";
        EXPECT_EQ(asked->item(), node->item());
    }
    const TZTreeNodeInfo::Ptr second = t.screen->heightRecords.value(QStringLiteral("a2"));
    EXPECT_EQ(second->treeDepthLevel(), 1);
    EXPECT_EQ(second->siblingsNumber(), 2);
    EXPECT_EQ(second->positionInSiblings(), 1);
    // A's height was asked with a record that shows it as open, even though the tree started out
    // closed.
    EXPECT_TRUE(t.screen->heightRecords.value(QStringLiteral("A"))->isExpanded());
}

TEST(TreeScreen, GivesHeightsIndentsAndStartsClosed)
{
    const TZItem deep = person(QStringLiteral("deep"));
    const TZItem mid = dept(QStringLiteral("mid"), {deep});
    const TZItem top = dept(QStringLiteral("top"), {mid});
    const TZItem empty = dept(QStringLiteral("empty"));
    TreeStage t({top, empty, person(QStringLiteral("leaf"))});
    TZTreeView *tree = t.tree();
    EXPECT_EQ(tree->rowsExpandingAnimation(), TZTreeViewRowAnimation::Top);
    EXPECT_EQ(tree->rowsCollapsingAnimation(), TZTreeViewRowAnimation::Bottom);
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("top"), QStringLiteral("empty"), QStringLiteral("leaf")}));

    TableView *table = tree->tableView();
    // Row 1 is the empty department and row 2 the person, so the two kinds of row have different
    // heights, and a department needs no children to get its own.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(1, 0)).height(), 36);
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(2, 0)).height(), 60);
    tree->expandRowForItem(top);
    tree->expandRowForItem(mid);
    table->layoutIfNeeded();
    // The cast gives null for a missing cell and for one of another class, so the check below
    // covers both.
    auto *cell = qobject_cast<IndentBaseCell *>(tree->cellForItem(deep));
    ASSERT_NE(cell, nullptr);
    // The item is at depth 2, yet the level is 6: the indentation level is not simply the tree
    // depth.
    EXPECT_EQ(cell->indentationLevel(), 6);

    // The screen's open item is shown open by a full reload.
    t.screen->setExpanded(mid);
    tree->reloadData();
    // All five items are visible: top, mid, deep, empty and leaf. The reload dropped the earlier
    // open states, so mid is open because the screen names it, and top because it is mid's
    // ancestor.
    EXPECT_EQ(tree->numberOfRows(), 5);
}

TEST(TreeScreen, EmptyDataShowsNoRowsAndMissingHooksRaise)
{
    TreeStage t({});
    EXPECT_EQ(t.tree()->numberOfRows(), 0);

    TZViewController bare;
    // Asking for the view is what reaches the hooks a screen must supply. Constructing the
    // controller must not throw, as that happens outside the expectation.
    EXPECT_THROW(bare.view(), MethodNotImplemented);
}

TEST(TreeScreen, IndentedCellsMoveTheirContentOnceUntilReused)
{
    IndentBaseCell cell;
    auto *root = new View(QRectF(10, 0, 300, 40));
    root->setBackgroundColor(Qt::red);
    cell.contentView()->addSubview(root);
    cell.setRootView(root);
    // Setting the root view makes its red background fully transparent.
    EXPECT_EQ(root->backgroundColor().alpha(), 0);
    cell.setIndentationWidth(10);
    cell.setIndentationLevel(3);
    cell.adjustIndentLayout();
    // The second call must change nothing: the indent is applied once, not added on each layout.
    cell.adjustIndentLayout();
    // The left edge moves by 21 and the width shrinks by 21, so the right edge stays at 310. A
    // second shift would have put the left edge at 52.
    EXPECT_EQ(root->frame(), QRectF(31, 0, 279, 40));
    // Reuse restores the original frame, so the next row's indent starts from 10 and not from the
    // shifted position.
    cell.prepareForReuse();
    EXPECT_EQ(root->frame(), QRectF(10, 0, 300, 40));
}
