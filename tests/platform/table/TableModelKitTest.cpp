/*
 * Checks how cell objects, a cell factory, a sectioned model and attached actions work together
 * behind an ordinary table. An object names its cell class; the model answers the table's data
 * source calls, and through the factory a cell is made or reused and then filled from its object.
 * The actions object is the table's delegate: it runs the callbacks attached to an object or to
 * its kind and passes delegate calls on to a screen. The tests share one fixture that wires these
 * parts up, and the table has to be laid out before its cells are read.
 */
#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/TableView.h"

#include <gtest/gtest.h>

namespace {

// Carries the text and height that NoteCell reads. The cell class is passed in, so the same kind
// of object can be shown by NoteCell or by KindCell.
class NoteObject : public KWCellObject
{
    Q_OBJECT

public:
    NoteObject(const KWCellClass &cellClass, const QString &text, double height = 0)
        : KWCellObject(cellClass)
        , text(text)
        , height(height)
    {
    }
    // Applies when the factory constructs the cell itself. A cell from a registered maker keeps
    // the style it was made with, as the Value1 check in the factory test shows.
    std::optional<TableViewCell::CellStyle> cellStyle() const override { return TableViewCell::CellStyle::Subtitle; }

    QString text;
    double height = 0;
};

// Adds nothing but its own meta-object, which sets it apart in reuse identifiers and in the lookup
// of actions by kind. Without Q_OBJECT its staticMetaObject would be NoteObject's and both
// distinctions would be lost.
class UrgentNoteObject : public NoteObject
{
    Q_OBJECT

public:
    using NoteObject::NoteObject;
};

// Shows a note; its height is the note's own when above 0.
class NoteCell : public TableViewCell, public KWCell
{
    Q_OBJECT

public:
    NoteCell(CellStyle style, const QString &identifier)
        : TableViewCell(style, identifier)
    {
    }
    bool shouldUpdateCellWithObject(KWCellObject *object) override
    {
        // Counted before the cast, so a call with an object of another kind counts as well.
        ++updates;
        if (auto *note = qobject_cast<NoteObject *>(object))
            textLabel()->setText(note->text);
        return true;
    }
    static double heightForObject(KWCellObject *object, const IndexPath &, TableView *)
    {
        auto *note = qobject_cast<NoteObject *>(object);
        // An object that is no note answers 0, as a note without a height does, and the row then
        // takes the table's own height. With setRowHeight(50) a note of 90 gives 90 and a note of
        // 0 gives 50.
        return note ? note->height : 0;
    }
    int updates = 0;
};

// The same with a reuse identifier per kind of object.
class KindCell : public NoteCell
{
    Q_OBJECT

public:
    using NoteCell::NoteCell;
    // Has the object's class name added after a dot, so one cell class gets separate identifiers
    // such as KindCell.NoteObject and KindCell.UrgentNoteObject, and cells of the two kinds are
    // not mixed in reuse.
    static bool shouldAppendObjectClassToReuseIdentifier() { return true; }
};

// Serves both as the target handed to action callbacks and as a delegate that hears the table
// through the actions. Its fields let a test choose which questions it answers.
struct Screen : QObject, TableViewDelegate
{
    QStringList log;
    // Empty leaves the height to the cell class; a value overrides it for every row.
    std::optional<double> height;
    // Read only while redirect is true. Left empty, it then refuses the selection.
    std::optional<IndexPath> willSelectAnswer;
    bool redirect = false;

    std::optional<double> heightForRow(TableView *, const IndexPath &) override { return height; }
    void didSelectRow(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("screen select %1").arg(path.row));
    }
    std::optional<IndexPath> willSelectRow(TableView *, const IndexPath &path) override
    {
        return redirect ? willSelectAnswer : path;
    }
};

// Member order matters: the model takes the factory's address and the actions take the screen's,
// so each of those two is declared first and is destroyed later than its user.
struct KitFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    TableView *table = nullptr;
    KWCellFactory factory;
    KWMutableTableViewModel model{&factory};
    Screen screen;
    KWTableViewActions actions{&screen};

    void SetUp() override
    {
        table = new TableView(QRectF(0, 0, 320, 480));
        root.addSubview(table);
        table->setDataSource(&model);
        table->setDelegate(&actions);
        // The constructor argument only names the target for callbacks in these tests' terms; this
        // call is what the screen's heights, will-select answers and selection log rely on.
        actions.forwardingTo(&screen);
    }

    std::shared_ptr<NoteObject> note(const QString &text, double height = 0)
    {
        return std::make_shared<NoteObject>(KWCellClass::of<NoteCell>(), text, height);
    }
};

} // namespace

TEST_F(KitFixture, MutableModelAnswersTheIndexPathsItTouches)
{
    // The model starts with one section, so an object can be added before any section is.
    EXPECT_EQ(model.addObject(note(QStringLiteral("a"))), QList<IndexPath>{(IndexPath{0, 0})});
    EXPECT_EQ(model.addSectionWithTitle(QStringLiteral("二")), 1);
    // With no section given, objects go to the last one, here the section just added.
    EXPECT_EQ(model.addObjectsFromArray({note(QStringLiteral("b")), note(QStringLiteral("c"))}),
              (QList<IndexPath>{IndexPath{1, 0}, IndexPath{1, 1}}));
    EXPECT_EQ(model.addObject(note(QStringLiteral("d")), 0), QList<IndexPath>{(IndexPath{0, 1})});
    // Sections and rows that do not exist change nothing.
    EXPECT_TRUE(model.addObject(note(QStringLiteral("x")), 5).isEmpty());
    EXPECT_TRUE(model.removeObjectAtIndexPath(IndexPath{1, 9}).isEmpty());
    // Removing b moves c from 1.1 up to 1.0, where it is looked up below. Section 0 is left with a
    // and d.
    EXPECT_EQ(model.removeObjectAtIndexPath(IndexPath{1, 0}), QList<IndexPath>{(IndexPath{1, 0})});

    EXPECT_EQ(model.numberOfSections(table), 2);
    EXPECT_EQ(model.numberOfRows(table, 0), 2);
    EXPECT_EQ(model.numberOfRows(table, 1), 1);
    EXPECT_EQ(model.numberOfRows(table, 7), 0);
    EXPECT_EQ(model.titleForHeader(table, 1), QStringLiteral("二"));
    KWCellObject *c = model.objectAtIndexPath(IndexPath{1, 0});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(qobject_cast<NoteObject *>(c)->text, QStringLiteral("c"));
    EXPECT_EQ(model.indexPathForObject(c), (IndexPath{1, 0}));
    EXPECT_EQ(model.objectAtIndexPath(IndexPath{2, 0}), nullptr);

    // The table shows the model through the factory.
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfRows(0), 2);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 1})->textLabel()->text(), QStringLiteral("d"));
    EXPECT_EQ(table->cellForRow(IndexPath{0, 1})->style(), TableViewCell::CellStyle::Subtitle);
}

TEST_F(KitFixture, FactoryReusesByClassAndKindAndUpdatesEveryCell)
{
    const KWCellClass kinds = KWCellClass::of<KindCell>();
    auto plain = std::make_shared<NoteObject>(kinds, QStringLiteral("plain"));
    auto urgent = std::make_shared<UrgentNoteObject>(kinds, QStringLiteral("urgent"));
    // NoteCell does not ask for the object's class, so its identifier is the bare cell class name.
    EXPECT_EQ(KWCellFactory::reuseIdentifier(KWCellClass::of<NoteCell>(), plain.get()), QStringLiteral("NoteCell"));
    EXPECT_EQ(KWCellFactory::reuseIdentifier(kinds, plain.get()), QStringLiteral("KindCell.NoteObject"));
    EXPECT_EQ(KWCellFactory::reuseIdentifier(kinds, urgent.get()), QStringLiteral("KindCell.UrgentNoteObject"));
    EXPECT_TRUE(kinds.inherits<NoteCell>());
    EXPECT_FALSE(KWCellClass::of<NoteCell>().inherits<KindCell>());

    // Made in the object's style when nothing waits; a registration under the identifier wins.
    int registered = 0;
    // Only the urgent identifier is registered. The plain object's cell is therefore built in the
    // object's Subtitle style, while the urgent one comes from this maker as Value1.
    table->registerNib(
        [&registered] {
            ++registered;
            return new KindCell(TableViewCell::CellStyle::Value1, QString());
        },
        QStringLiteral("KindCell.UrgentNoteObject"));
    // A cell asked for directly from the factory is not placed in the table, so the test takes
    // ownership of it.
    std::unique_ptr<TableViewCell> made(KWCellFactory::cellWithClass(kinds, table, plain.get()));
    EXPECT_EQ(made->style(), TableViewCell::CellStyle::Subtitle);
    EXPECT_EQ(made->reuseIdentifier(), QStringLiteral("KindCell.NoteObject"));
    EXPECT_EQ(made->textLabel()->text(), QStringLiteral("plain"));
    std::unique_ptr<TableViewCell> fromNib(KWCellFactory::cellWithClass(kinds, table, urgent.get()));
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(fromNib->style(), TableViewCell::CellStyle::Value1);
    // A cell from the registered maker must be filled too, and exactly once.
    EXPECT_EQ(static_cast<KindCell *>(fromNib.get())->updates, 1);
    EXPECT_EQ(KWCellFactory::cellWithClass(KWCellClass(), table, plain.get()), nullptr);

    // Cells taken from the queue are updated again with their new row's object.
    for (int i = 0; i < 40; ++i)
        model.addObject(note(QString::number(i)));
    table->layoutIfNeeded();
    // 40 rows of 44 make 1760, less the 480 in view leaves 1280, the last screenful. Rows 29 to 39
    // replace rows 0 to 10, so a reused cell that kept its old text would fail the comparison
    // below.
    table->setContentOffset(QPointF(0, 40 * 44 - 480));
    for (TableViewCell *cell : table->visibleCells()) {
        const IndexPath path = *table->indexPathForCell(cell);
        EXPECT_EQ(cell->textLabel()->text(), QString::number(path.row));
    }
}

TEST_F(KitFixture, RowHeightsComeFromTheCellClassUnlessAForwardDelegateAnswers)
{
    model.addObject(note(QStringLiteral("tall"), 90));
    model.addObject(note(QStringLiteral("default"), 0));
    table->setRowHeight(50);
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}), QRectF(0, 0, 320, 90));
    EXPECT_EQ(table->rectForRow(IndexPath{0, 1}), QRectF(0, 90, 320, 50));

    // Two forward delegates that both answer: the last one wins.
    Screen second;
    // The screen was added in SetUp and this one comes after it, so 33 beats 77. Once it is
    // removed, the screen's 77 applies and still overrides the first note's own 90.
    second.height = 33;
    screen.height = 77;
    actions.forwardingTo(&second);
    table->reloadData();
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}).height(), 33);
    actions.removeForwarding(&second);
    table->reloadData();
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}).height(), 77);
}

TEST_F(KitFixture, ActionsRunPerKindAndObjectAndTheScreenStillHearsTheTable)
{
    for (const QString &text : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        model.addObject(note(text));
    // Follows a, b and c as row 3, with the same cell class but a kind of its own.
    auto urgent = std::make_shared<UrgentNoteObject>(KWCellClass::of<NoteCell>(), QStringLiteral("u"));
    model.addObject(urgent);

    QStringList ran;
    actions.attachToClass(&NoteObject::staticMetaObject, [&ran](KWCellObject *object, QObject *target, const IndexPath &path) {
        ran.append(QStringLiteral("tap %1 %2 %3")
                       .arg(qobject_cast<NoteObject *>(object)->text)
                       .arg(path.row)
                       .arg(target ? QStringLiteral("screen") : QStringLiteral("none")));
        // True asks for the row to be deselected after its tap; only row 1 does so.
        return path.row == 1;
    });
    // Actions attached to one object replace those of its kind: tapping row 2 records "open" and
    // no "tap c 2".
    actions.attachToObject(model.objectAtIndexPath(IndexPath{0, 2})).navigateAction =
        [&ran](KWCellObject *, QObject *, const IndexPath &) {
            ran.append(QStringLiteral("open"));
            return false;
        };
    actions.attachToClass<UrgentNoteObject>().detailAction = [&ran](KWCellObject *, QObject *, const IndexPath &) {
        ran.append(QStringLiteral("detail"));
        return false;
    };
    table->layoutIfNeeded();

    // A subclass's object uses the nearest kind that has actions.
    EXPECT_TRUE(actions.hasActionsForObject(urgent.get()));
    EXPECT_TRUE(static_cast<bool>(actions.actionsForObject(urgent.get()).detailAction));
    // Sets of actions are not merged along the class chain. The urgent kind has a set holding only
    // a detail action, so the tap action attached to NoteObject does not reach it.
    EXPECT_FALSE(static_cast<bool>(actions.actionsForObject(urgent.get()).tapAction));
    EXPECT_FALSE(actions.hasActionsForObject(nullptr));
    // Rows show what they do.
    EXPECT_EQ(table->cellForRow(IndexPath{0, 2})->accessoryType(), TableViewCell::AccessoryType::DisclosureIndicator);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 3})->accessoryType(), TableViewCell::AccessoryType::DetailButton);

    auto tap = [this](int row) {
        TableViewCell *cell = table->cellForRow(IndexPath{0, row});
        // The point lies towards the left of the row, away from the accessory at its right end.
        UiTest::click(cell, QPointF(40, 20));
        clock.advance(1);
    };
    tap(0);
    tap(1);
    tap(2);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("tap a 0 screen"), QStringLiteral("tap b 1 screen"),
                                QStringLiteral("open")}));
    // Row 1's tap asked to be deselected; the screen heard every selection.
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 2})});
    EXPECT_EQ(screen.log, (QStringList{QStringLiteral("screen select 0"), QStringLiteral("screen select 1"),
                                       QStringLiteral("screen select 2")}));

    TableViewCell *detailed = table->cellForRow(IndexPath{0, 3});
    // Limited to direct children, so a control nested deeper in the cell is not picked up instead.
    Control *detailButton = detailed->findChild<Control *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(detailButton, nullptr);
    EXPECT_EQ(detailButton->frame().right(), 320 - 15);
    UiTest::click(detailButton);
    EXPECT_EQ(ran.last(), QStringLiteral("detail"));

    // A cell shown again for a row without the navigation loses the disclosure it was given.
    TableViewCell *opened = table->cellForRow(IndexPath{0, 2});
    actions.removeAllActionsForObject(model.objectAtIndexPath(IndexPath{0, 2}));
    // Called by hand because the cell is already on screen and the table has no reason to announce
    // it again.
    actions.willDisplayCell(table, opened, IndexPath{0, 2});
    EXPECT_EQ(opened->accessoryType(), TableViewCell::AccessoryType::None);

    // The screen's will-select still applies through the actions: none cancels.
    screen.redirect = true;
    tap(0);
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 2})});
}

#include "TableModelKitTest.moc"
