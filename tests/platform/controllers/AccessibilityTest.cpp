/*
 * Drives views through Qt's accessibility interfaces, as a screen reader does, and checks the
 * roles, names, states, actions and children they offer. The usual path is to put views on a
 * Stage, settle it, fetch an interface with accessible(), read or press() it, and then look at
 * what the view's own callbacks recorded. Checking that record after a press shows both that a
 * press works and that it is refused. Tables only point at their data source and delegate, so the
 * tests unset these before the local rows are destroyed.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/AccessibleViews.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMap>

#include <functional>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// The interface belongs to Qt, which keeps it for the object: callers do not delete it, and the
// tests hold on to one while the state of its view changes.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList actionsOf(QAccessibleInterface *iface)
{
    // A null interface or one without actions gives an empty list, so a check with contains() is
    // simply false.
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

// Does not ask whether a press is offered. For a disabled or covered view the refusal therefore
// has to come from the interface itself; without an action interface nothing happens.
void press(QAccessibleInterface *iface)
{
    if (QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr)
        actions->doAction(QAccessibleActionInterface::pressAction());
}

// The interfaces below `iface`, depth first.
QList<QAccessibleInterface *> descendants(QAccessibleInterface *iface)
{
    QList<QAccessibleInterface *> found;
    // A null `iface` ends the loop before childCount() is called, so the recursion is harmless for
    // a null child, though that null still lands in the list.
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        found << child << descendants(child);
    }
    return found;
}

// Data source and delegate in one: three rows, with the selected rows and the tapped detail
// buttons recorded in the order they come. `foldedRow` and `accessory` are read while the table
// loads, so a change to them needs a reloadData() to show.
struct AccessibleRows : TableViewDataSource, TableViewDelegate
{
    QList<IndexPath> selected;
    QList<IndexPath> detailed;
    // A row the screen folds away to no height.
    int foldedRow = -1;
    TableViewCell::AccessoryType accessory = TableViewCell::AccessoryType::None;

    int numberOfRows(TableView *, int) override { return 3; }
    std::optional<double> heightForRow(TableView *, const IndexPath &path) override
    {
        // Zero folds the row away; nullopt leaves the height to the table.
        return path.row == foldedRow ? std::optional<double>(0) : std::nullopt;
    }
    TableViewCell *cellForRow(TableView *table, const IndexPath &path) override
    {
        // A reused cell still carries the content of another row, so the texts and the accessory
        // are set again below whether the cell is new or not.
        TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("Row"));
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, QStringLiteral("Row"));
        cell->textLabel()->setText(QStringLiteral("课程 %1").arg(path.row + 1));
        // Only "%1" is replaced and the last percent sign stays: row 1 reads "已学 10%".
        cell->detailTextLabel()->setText(QStringLiteral("已学 %1%").arg(path.row * 10));
        cell->setAccessoryType(accessory);
        return cell;
    }
    void didSelectRow(TableView *, const IndexPath &path) override { selected << path; }
    void accessoryButtonTapped(TableView *, const IndexPath &path) override { detailed << path; }
};

// A table of the three rows on the stage's window, laid out; `before` dresses it first.
TableView *tableOfRows(Stage &stage, AccessibleRows &rows, const std::function<void(TableView *)> &before = {})
{
    auto *table = new TableView(QRectF(0, 0, 375, 400));
    if (before)
        before(table);
    // The table does not take over `rows`; the caller unsets both pointers before `rows` goes out
    // of scope.
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    stage.window()->addSubview(table);
    table->reloadData();
    stage.settle();
    return table;
}

} // namespace

TEST(Accessibility, ButtonsFieldsAndLabelsSayWhatTheyAre)
{
    Stage stage;
    View *root = stage.window();
    int taps = 0;
    auto *login = new Button(QRectF(20, 300, 300, 44));
    login->setTitle(QStringLiteral("登录"));
    login->setAccessibilityLabel(QStringLiteral("登录"));
    login->addTarget(nullptr, Control::TouchUpInside, [&taps](Control *) { ++taps; });
    root->addSubview(login);
    // Has a title but no accessibility label, so its name must come from the title.
    auto *untitled = new Button(QRectF(20, 360, 100, 30));
    untitled->setTitle(QStringLiteral("获取密码"));
    root->addSubview(untitled);
    auto *off = new Button(QRectF(20, 400, 100, 30));
    off->setTitle(QStringLiteral("停用"));
    off->setEnabled(false);
    // The handler is there so that a press getting through would be counted. Without it the
    // unchanged count below would prove nothing.
    off->addTarget(nullptr, Control::TouchUpInside, [&taps](Control *) { ++taps; });
    root->addSubview(off);
    auto *user = new TextField(QRectF(20, 100, 300, 44));
    user->setPlaceholder(QStringLiteral("帐号"));
    user->setText(QStringLiteral("li"));
    root->addSubview(user);
    auto *password = new TextField(QRectF(20, 160, 300, 44));
    password->setPlaceholder(QStringLiteral("密码"));
    password->setSecureTextEntry(true);
    password->setText(QStringLiteral("s3cret"));
    root->addSubview(password);
    auto *label = new Label(QRectF(20, 220, 300, 20));
    label->setText(QStringLiteral("帐号不能为空"));
    root->addSubview(label);
    stage.settle();

    struct Case
    {
        QObject *object;
        QAccessible::Role role;
        QString name;
        bool pressable;
    };
    // The user field holds "li" but is expected under its placeholder: the text is its value, not
    // its name. Only an enabled button offers a press.
    const QList<Case> cases{
        {login, QAccessible::Button, QStringLiteral("登录"), true},
        {untitled, QAccessible::Button, QStringLiteral("获取密码"), true},
        {off, QAccessible::Button, QStringLiteral("停用"), false},
        {user, QAccessible::EditableText, QStringLiteral("帐号"), false},
        {password, QAccessible::EditableText, QStringLiteral("密码"), false},
        {label, QAccessible::StaticText, QStringLiteral("帐号不能为空"), false},
    };
    for (const Case &item : cases) {
        QAccessibleInterface *iface = accessible(item.object);
        ASSERT_NE(iface, nullptr) << item.name.toStdString();
        EXPECT_EQ(iface->role(), item.role) << item.name.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Name), item.name);
        EXPECT_EQ(actionsOf(iface).contains(QAccessibleActionInterface::pressAction()), item.pressable)
            << item.name.toStdString();
    }

    press(accessible(login));
    EXPECT_EQ(taps, 1) << "a press taps the button";
    press(accessible(off));
    EXPECT_EQ(taps, 1) << "a disabled button stays untouched";
    EXPECT_TRUE(accessible(off)->state().disabled);

    // The text of a field is its value; a password's is never given, not even its length.
    EXPECT_EQ(accessible(user)->text(QAccessible::Value), QStringLiteral("li"));
    QAccessibleInterface *secret = accessible(password);
    EXPECT_TRUE(secret->state().passwordEdit);
    EXPECT_TRUE(secret->text(QAccessible::Value).isEmpty());
    // The line edit inside, which takes the focus, is named like its field and keeps the secret too.
    QAccessibleInterface *editor = accessible(password->editorWidget());
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_EQ(editor->text(QAccessible::Name), QStringLiteral("密码"));
    EXPECT_FALSE(editor->text(QAccessible::Value).contains(QStringLiteral("s3cret")));
    // The editor need not offer a text interface. If it does, what it gives may be masked but must
    // not hold the password.
    if (QAccessibleTextInterface *text = editor->textInterface()) {
        EXPECT_FALSE(text->text(0, text->characterCount()).contains(QStringLiteral("s3cret")));
    }
    EXPECT_EQ(accessible(user->editorWidget())->text(QAccessible::Name), QStringLiteral("帐号"));
    // A label that is set wins over the placeholder, for the field and for the editor inside it
    // alike.
    user->setAccessibilityLabel(QStringLiteral("用户名"));
    EXPECT_EQ(accessible(user)->text(QAccessible::Name), QStringLiteral("用户名"));
    EXPECT_EQ(accessible(user->editorWidget())->text(QAccessible::Name), QStringLiteral("用户名"));
}

// A segmented control (the exam centre's "未截止" / "已截止") is a list of tabs a screen reader
// names and chooses, one tab per segment, not one unnamed button.
TEST(Accessibility, SegmentsAreTabsNamedByTheirTitlesAndChosenByAPress)
{
    Stage stage;
    auto *segments = new SegmentedControl({QStringLiteral("未截止"), QStringLiteral("已截止")});
    segments->setFrame(QRectF(20, 100, 200, 30));
    // Chosen before the target is added, so `changes` counts only what the presses below cause.
    segments->setSelectedSegmentIndex(0);
    int changes = 0;
    segments->addTarget(nullptr, Control::ValueChanged, [&changes](Control *) { ++changes; });
    stage.window()->addSubview(segments);
    stage.settle();

    QAccessibleInterface *list = accessible(segments);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface *closed = list->child(1);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->role(), QAccessible::PageTab);
    EXPECT_EQ(closed->text(QAccessible::Name), QStringLiteral("已截止"));
    // Parent and index have to agree with child(1), or a reader that walks up from a tab and down
    // again would lose its place.
    EXPECT_EQ(closed->parent(), list);
    EXPECT_EQ(list->indexOfChild(closed), 1);
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_FALSE(closed->state().selected);
    // The tab lies over the right half of the control, where a finger would choose it.
    const QRect box = closed->rect();
    // rect() and childAt() both work in screen coordinates, so the centre needs no conversion.
    EXPECT_EQ(list->childAt(box.center().x(), box.center().y()), closed);
    // QRect::right() is the last pixel inside, so tabs that meet exactly give box.left() - 1. The
    // + 1 lets them share one pixel, as rounding may make them do.
    EXPECT_LT(list->child(0)->rect().right(), box.left() + 1);

    press(closed);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_EQ(changes, 1);
    // Read from the interface fetched before the press: the state is not a copy from that time.
    EXPECT_TRUE(closed->state().selected);
    press(closed); // already chosen: nothing changes, as for a tap
    EXPECT_EQ(changes, 1);
}

// Follows a press on a row through to the delegate, then reloads the same table with one row
// folded. `list` is fetched once and must stay valid over the reload, while the rows' interfaces
// are fetched anew.
TEST(Accessibility, TablesAreListsOfRowsThatCanBePressed)
{
    Stage stage;
    AccessibleRows rows;
    TableView *table = tableOfRows(stage, rows);

    QAccessibleInterface *list = accessible(table);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    QAccessibleInterface *second = list->child(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->role(), QAccessible::ListItem);
    // The name joins the title and the detail text with a space, so a reader hears the whole row
    // at once.
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("课程 2 已学 10%"));
    EXPECT_EQ(second->parent(), list);
    EXPECT_EQ(list->indexOfChild(second), 1);
    press(second);
    // Section 0, row 1: the second row, counted from 0.
    EXPECT_EQ(rows.selected, QList<IndexPath>{(IndexPath{0, 1})});
    EXPECT_TRUE(second->state().selected);
    EXPECT_FALSE(second->state().offscreen);

    // A row folded away to no height is on the list but not showing.
    rows.foldedRow = 2;
    // Heights are asked for on loading, so the new `foldedRow` has no effect before this.
    table->reloadData();
    stage.settle();
    QAccessibleInterface *folded = nullptr;
    for (int i = 0; i < list->childCount(); ++i) {
        // Found by the start of its name, as the detail text follows, and not by its place in the
        // list, which this test leaves open for a folded row.
        if (list->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("课程 3")))
            folded = list->child(i);
    }
    ASSERT_NE(folded, nullptr);
    EXPECT_TRUE(folded->state().offscreen);
    // `rows` is declared after `stage` and so destroyed before it, while the table is still on the
    // window. The table has to let go of it first.
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
}

// A row's detail button is a button of its own, which a screen reader names and presses; an
// arrow is only part of the row.
TEST(Accessibility, ARowsDetailButtonIsANamedButtonAndItsArrowIsNot)
{
    for (const auto accessory : {TableViewCell::AccessoryType::DetailButton, TableViewCell::AccessoryType::DetailDisclosureButton,
                                 TableViewCell::AccessoryType::DisclosureIndicator}) {
        SCOPED_TRACE(int(accessory));
        Stage stage;
        AccessibleRows rows;
        // Set before the table is built, because cellForRow() reads it on the first load.
        rows.accessory = accessory;
        TableView *table = tableOfRows(stage, rows);
        QAccessibleInterface *second = accessible(table)->child(1);
        ASSERT_NE(second, nullptr);
        QList<QAccessibleInterface *> buttons;
        // Searches the whole tree below the row, so the test does not depend on how deep in the
        // cell the button lies.
        for (QAccessibleInterface *inside : descendants(second)) {
            if (inside->role() == QAccessible::Button)
                buttons << inside;
        }
        if (accessory == TableViewCell::AccessoryType::DisclosureIndicator) {
            EXPECT_TRUE(buttons.isEmpty());
        } else {
            ASSERT_EQ(buttons.size(), 1);
            EXPECT_EQ(buttons.first()->text(QAccessible::Name), QStringLiteral("详情"));
            press(buttons.first());
            EXPECT_EQ(rows.detailed, QList<IndexPath>{(IndexPath{0, 1})});
            // The press belongs to the button alone: it must not select the row around it as well.
            EXPECT_TRUE(rows.selected.isEmpty());
        }
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

// A composer lays its text out as a row of a table: the text is what a screen reader uses,
// and the row around it, which says nothing, is only its group: no press, no focus of its
// own. A row that says nothing and holds nothing (a gap) is not on the list at all.
TEST(Accessibility, ARowThatSaysNothingOffersNoPressButWhatItHoldsIsReached)
{
    Stage stage;
    // Row 0 holds a text view and no text of its own, row 1 stays blank and is the gap, and row 2
    // has a title. The cells are built anew on each call, with an empty reuse identifier.
    struct InputRows : TableViewDataSource
    {
        int numberOfRows(TableView *, int) override { return 3; }
        TableViewCell *cellForRow(TableView *, const IndexPath &path) override
        {
            auto *cell = new TableViewCell(TableViewCell::CellStyle::Default, QString());
            if (path.row == 0) {
                auto *text = new TextView(QRectF(10, 0, 300, 40));
                text->setPlaceholder(QStringLiteral("内容"));
                cell->contentView()->addSubview(text);
            } else if (path.row == 2) {
                cell->textLabel()->setText(QStringLiteral("相册"));
            }
            return cell;
        }
    } rows;
    auto *table = new TableView(QRectF(0, 0, 375, 400));
    table->setDataSource(&rows);
    stage.window()->addSubview(table);
    table->reloadData();
    stage.settle();

    QAccessibleInterface *list = accessible(table);
    // Three rows less the blank one leave two children: child(0) is row 0 and child(1) is row 2.
    // Positions in this list are therefore not row numbers.
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface *holder = list->child(0);
    EXPECT_TRUE(holder->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(holder->role(), QAccessible::Grouping);
    EXPECT_FALSE(holder->state().focusable);
    EXPECT_FALSE(actionsOf(holder).contains(QAccessibleActionInterface::pressAction()));
    bool fieldReached = false;
    // Role and name must match on the same interface. The |= keeps an earlier hit when later
    // descendants do not match.
    for (QAccessibleInterface *inside : descendants(holder))
        fieldReached |= inside->role() == QAccessible::EditableText && inside->text(QAccessible::Name) == QStringLiteral("内容");
    EXPECT_TRUE(fieldReached);
    EXPECT_TRUE(actionsOf(list->child(1)).contains(QAccessibleActionInterface::pressAction())) << "a row that says what it is";
    table->setDataSource(nullptr);
}

// A table's header and footer views hold controls of their own (a course's download button);
// a screen reader reaches them as the rows, in their order on screen.
TEST(Accessibility, TablesShowTheirHeaderAndFooterViewsAroundTheRows)
{
    Stage stage;
    AccessibleRows rows;
    auto *header = new View(QRectF(0, 0, 375, 60));
    auto *download = new Button(QRectF(10, 10, 80, 40));
    download->setTitle(QStringLiteral("下载"));
    header->addSubview(download);
    auto *footer = new View(QRectF(0, 0, 375, 40));
    // The views are set before the first load, so the table is laid out with them from the start.
    TableView *table = tableOfRows(stage, rows, [&](TableView *dressed) {
        dressed->setTableHeaderView(header);
        dressed->setTableFooterView(footer);
    });

    QAccessibleInterface *list = accessible(table);
    ASSERT_NE(list, nullptr);
    // One header, three rows and one footer make 5, so the rows are children 1 to 3 and the footer
    // is child 4. The footer is listed although it is empty, unlike a blank row.
    ASSERT_EQ(list->childCount(), 5);
    EXPECT_EQ(list->child(0)->object(), header);
    EXPECT_EQ(list->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(list->child(4)->object(), footer);
    EXPECT_EQ(list->indexOfChild(list->child(0)), 0);
    // The button is the header's direct child: the header is a real node of the tree and not just
    // a name.
    QAccessibleInterface *button = list->child(0)->child(0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("下载"));
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
}

// Takes three kinds of view in turn on one stage. The alert and the sheet are closed before the
// next part begins, so that they do not lie over what is read and pressed after them.
TEST(Accessibility, AlertsSheetsAndTheTabBarWithTheirButtons)
{
    Stage stage;
    // A QPointer turns null if the view is deleted on dismissal, where a plain pointer would
    // dangle.
    QPointer<AlertView> alert =
        new AlertView(QStringLiteral("提示"), QStringLiteral("确定要删除吗？"), QStringLiteral("取消"), {QStringLiteral("确定")});
    QList<int> clicked;
    AlertView::Delegate delegate;
    delegate.clickedButtonAtIndex = [&clicked](AlertView *, int index) { clicked << index; };
    alert->setDelegate(nullptr, delegate);
    alert->show();
    stage.settle();
    QAccessibleInterface *panel = accessible(alert);
    EXPECT_EQ(panel->role(), QAccessible::AlertMessage);
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("提示"));
    EXPECT_EQ(panel->text(QAccessible::Description), QStringLiteral("确定要删除吗？"));
    QAccessibleInterface *ok = nullptr;
    // The button is looked for by role and name together: a label inside it could carry the same
    // text.
    for (QAccessibleInterface *child : descendants(panel)) {
        if (child->role() == QAccessible::Button && child->text(QAccessible::Name) == QStringLiteral("确定"))
            ok = child;
    }
    ASSERT_NE(ok, nullptr) << "the alert's buttons are in its tree";
    press(ok);
    stage.settle();
    // The button's index counts from 0 with the cancel button first, so the first other button is
    // 1.
    EXPECT_EQ(clicked, QList<int>{1});

    QPointer<ActionSheet> sheet = new ActionSheet(QStringLiteral("选择头像"), QStringLiteral("取消"), {}, {QStringLiteral("拍照")});
    sheet->showInView(stage.window());
    stage.settle();
    EXPECT_EQ(accessible(sheet)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(sheet)->text(QAccessible::Name), QStringLiteral("选择头像"));
    // Closed by code, as no press on the sheet is tested here. The tab bar that follows needs the
    // window free again.
    sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
    stage.settle();

    auto *bar = new TabBar(QRectF(0, 618, 375, 49));
    stage.window()->addSubview(bar);
    auto *home = new TabBarItem(QStringLiteral("首页"), {}, {}, bar);
    auto *mine = new TabBarItem(QStringLiteral("我的"), {}, {}, bar);
    bar->setItems({home, mine});
    // Starts at -1, which is no tab's index, so that a press that never arrives differs from a tap
    // on tab 0.
    int tapped = -1;
    bar->setOnTap([&tapped](int index) { tapped = index; });
    bar->setSelectedIndex(0);
    QAccessibleInterface *tabs = accessible(bar);
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    QList<QAccessibleInterface *> pages;
    // Only children with the tab role are counted, so the bar may hold other parts without
    // upsetting the indexes in `pages`.
    for (int i = 0; i < tabs->childCount(); ++i) {
        if (tabs->child(i)->role() == QAccessible::PageTab)
            pages << tabs->child(i);
    }
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(1)->text(QAccessible::Name), QStringLiteral("我的"));
    EXPECT_TRUE(pages.at(0)->state().selected);
    EXPECT_FALSE(pages.at(1)->state().selected);
    press(pages.at(1));
    // The press goes through the same callback as a tap on the bar.
    EXPECT_EQ(tapped, 1);

}

// A field and the line edit inside it are one object to a screen reader: the field, which
// reads and edits the line edit's text.
TEST(Accessibility, ATextFieldIsOneObjectThatEditsItsText)
{
    Stage stage;
    auto *user = new TextField(QRectF(20, 100, 300, 44));
    user->setPlaceholder(QStringLiteral("帐号"));
    user->setText(QStringLiteral("li"));
    stage.window()->addSubview(user);
    auto *password = new TextField(QRectF(20, 160, 300, 44));
    password->setPlaceholder(QStringLiteral("密码"));
    password->setSecureTextEntry(true);
    password->setText(QStringLiteral("s3cret"));
    stage.window()->addSubview(password);
    auto *note = new TextView(QRectF(20, 220, 300, 100));
    note->setPlaceholder(QStringLiteral("签名内容"));
    stage.window()->addSubview(note);
    stage.settle();

    // Counts the editable texts by name. If the line edit inside a field were listed too, it would
    // carry the field's name and make that count 2 instead of 1.
    QMap<QString, int> texts;
    for (QAccessibleInterface *iface : descendants(accessible(stage.window()))) {
        if (iface->role() == QAccessible::EditableText)
            ++texts[iface->text(QAccessible::Name)];
        // Checks by object as well as by name, so an inner editor is caught even if it is listed
        // with another name or role.
        EXPECT_NE(iface->object(), user->editorWidget());
        EXPECT_NE(iface->object(), note->editorWidget());
    }
    EXPECT_EQ(texts, (QMap<QString, int>{{QStringLiteral("帐号"), 1}, {QStringLiteral("密码"), 1}, {QStringLiteral("签名内容"), 1}}));

    QAccessibleInterface *field = accessible(user);
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()), QStringLiteral("li"));
    ASSERT_NE(field->editableTextInterface(), nullptr);
    // Offset 2 is the end of "li", so the text becomes "liu". Reading it back from the field shows
    // that the edit went through to the line edit.
    field->editableTextInterface()->insertText(2, QStringLiteral("u"));
    EXPECT_EQ(user->text(), QStringLiteral("liu"));
    QAccessibleTextInterface *secret = accessible(password)->textInterface();
    // A secure field still offers a text interface, so it is what this gives out that has to be
    // checked.
    ASSERT_NE(secret, nullptr);
    EXPECT_FALSE(secret->text(0, secret->characterCount()).contains(QStringLiteral("s3cret")));

    // A text view that can be edited takes the caret on a press, as on a tap.
    EXPECT_TRUE(actionsOf(accessible(note)).contains(QAccessibleActionInterface::pressAction()));
    press(accessible(note));
    EXPECT_TRUE(note->isFirstResponder());
}

// A person sees a view only while it and the views around it are shown and not faded out,
// and while no opaque screen above covers it.
TEST(Accessibility, ViewsAreShowingOnlyWhileAPersonCanSeeThem)
{
    Stage stage;
    View *root = stage.window();
    // All the buttons have the same title; `what` in the cases below tells a failure apart.
    const auto buttonIn = [](View *parent, const QRectF &frame) {
        auto *button = new Button(frame);
        button->setTitle(QStringLiteral("播放"));
        parent->addSubview(button);
        return button;
    };
    auto *faded = new View(QRectF(0, 0, 375, 100));
    root->addSubview(faded);
    Button *inFaded = buttonIn(faded, QRectF(10, 10, 60, 40));
    auto *hidden = new View(QRectF(0, 100, 375, 100));
    root->addSubview(hidden);
    Button *inHidden = buttonIn(hidden, QRectF(10, 10, 60, 40));
    Button *fadedItself = buttonIn(root, QRectF(100, 10, 60, 40));
    Button *shown = buttonIn(root, QRectF(200, 10, 60, 40));
    Button *underScreen = buttonIn(root, QRectF(10, 300, 60, 40));
    Button *underMask = buttonIn(root, QRectF(10, 500, 60, 40));
    Button *besideScreen = buttonIn(root, QRectF(300, 300, 60, 40));
    // Added after the buttons and so above them. It covers x 0 to 200 and y 250 to 450: the button
    // at (10, 300) lies wholly inside, and the one at x = 300 is clear of it.
    auto *screen = new ControllerView(QRectF(0, 250, 200, 200));
    root->addSubview(screen);
    auto *mask = new View(QRectF(0, 450, 375, 150));
    // An alpha of 100 out of 255 lets what is below show through. The mask spans y 450 to 600 and
    // covers the button at y 500 to 540, which must still count as showing.
    mask->setBackgroundColor(QColor(0, 0, 0, 100));
    root->addSubview(mask);
    stage.settle();
    // Faded and hidden only after a first settle, so the test sees views that were showing change,
    // not views that never appeared.
    faded->setAlpha(0);
    hidden->setHidden(true);
    fadedItself->setAlpha(0);
    stage.settle();

    struct Case
    {
        const char *what;
        Button *button;
        bool showing;
    };
    const QList<Case> cases{
        {"in a faded-out view", inFaded, false},
        {"in a hidden view", inHidden, false},
        {"faded out itself", fadedItself, false},
        {"shown", shown, true},
        {"under an opaque screen", underScreen, false},
        {"under a see-through mask", underMask, true},
        {"beside the screen above", besideScreen, true},
    };
    for (const Case &item : cases) {
        const QAccessible::State state = accessible(item.button)->state();
        // Either flag counts as not showing. The test leaves open which of the two a view reports.
        EXPECT_EQ(!state.invisible && !state.offscreen, item.showing) << item.what;
    }
    faded->setAlpha(1);
    // Read without a settle in between: the state has to follow the alpha of the surrounding view
    // at once. The button's own alpha was never changed.
    EXPECT_FALSE(accessible(inFaded)->state().invisible) << "shown again once faded in";
}

// What a person cannot see cannot be pressed either: a screen reader walking the tree meets the
// screen under a composer (presented in a window of its own) and the pages beside the one a
// paging view shows as not showing, and pressing them does nothing, where pressing what shows
// taps it.
TEST(Accessibility, CoveredScreensAndPagesBesideTheShownOneAreNeitherShowingNorPressed)
{
    Stage stage;
    int taps = 0;
    // All buttons share one counter, so `check` compares the count before and after a press
    // instead of looking at a total.
    const auto buttonIn = [&taps](View *parent, const QRectF &frame, const QString &title) {
        auto *button = new Button(frame);
        button->setTitle(title);
        button->addTarget(nullptr, Control::TouchUpInside, [&taps](Control *) { ++taps; });
        parent->addSubview(button);
        return button;
    };
    auto *timeline = new ViewController;
    stage.setRoot(timeline);
    Button *timelineBack = buttonIn(timeline->view(), QRectF(0, 20, 60, 44), QStringLiteral("返回"));
    auto *pages = new ScrollView(QRectF(0, 100, 375, 300));
    // Two pages of 375 side by side make 750. The second button's x of 385 is 375 + 10, the same
    // place on page two as x = 10 on page one.
    pages->setContentSize(QSizeF(750, 300));
    pages->setPagingEnabled(true);
    timeline->view()->addSubview(pages);
    Button *onFirstPage = buttonIn(pages, QRectF(10, 10, 100, 40), QStringLiteral("未开始"));
    Button *onSecondPage = buttonIn(pages, QRectF(385, 10, 100, 40), QStringLiteral("已截止"));
    stage.settle();

    struct Case
    {
        const char *what;
        Button *button;
        bool showing;
    };
    // Ties the state to the effect: a button reported as showing must take exactly one tap from a
    // press, and any other must take none.
    const auto check = [&](const QList<Case> &cases) {
        for (const Case &item : cases) {
            SCOPED_TRACE(item.what);
            QAccessibleInterface *face = accessible(item.button);
            const QAccessible::State state = face->state();
            EXPECT_EQ(!state.invisible && !state.offscreen, item.showing);
            const int before = taps;
            press(face);
            EXPECT_EQ(taps - before, item.showing ? 1 : 0);
        }
    };
    check({{"the screen's own button", timelineBack, true},
           {"on the page shown", onFirstPage, true},
           {"on the page beside it", onSecondPage, false}});
    // Moves on by one page width, so the two page buttons swap their answers.
    pages->setContentOffset(QPointF(375, 0));
    stage.settle();
    check({{"on the page scrolled away", onFirstPage, false}, {"on the page scrolled to", onSecondPage, true}});

    // The composer's window, over the application's: it holds a screen that fills it.
    auto *composerWindow = new Window;
    auto *composer = new ViewController;
    ViewController::setRootViewController(composerWindow, composer);
    Button *cancel = buttonIn(composer->view(), QRectF(0, 20, 60, 44), QStringLiteral("取消"));
    composerWindow->makeKeyAndVisible();
    stage.settle();
    // Both covered buttons passed as showing before this window came up, so the window alone must
    // have changed their answer.
    check({{"the composer's own button", cancel, true},
           {"the covered screen's back button", timelineBack, false},
           {"on the covered screen's page", onSecondPage, false}});
    // Removing the window is enough to make the screen below count as showing again; nothing on
    // that screen is touched.
    delete composerWindow;
    stage.settle();
    check({{"the screen's button, uncovered", timelineBack, true}});
}

// A view with a tap of its own and a name is a button whose press is the tap; a tap without
// a name (a background that takes the keyboard away) is offered to no one.
TEST(Accessibility, ATapOfAViewsOwnIsItsPress)
{
    Stage stage;
    View *root = stage.window();
    QStringList tapped;
    // Gives a view a recogniser that records `name`. That name is only for the record and is not
    // the view's accessible name, which the test sets separately or leaves out.
    const auto tappable = [&](View *view, const QString &name, int taps = 1) {
        // `name` is captured by copy because the callback runs long after this call has returned;
        // `tapped` is captured by reference and outlives the presses.
        auto *tap = new TapGestureRecognizer(nullptr, [&tapped, name](GestureRecognizer *) { tapped << name; });
        tap->setNumberOfTapsRequired(taps);
        view->addGestureRecognizer(tap);
        view->setUserInteractionEnabled(true);
        root->addSubview(view);
        return view;
    };
    View *header = tappable(new View(QRectF(0, 0, 375, 40)), QStringLiteral("课件学习"));
    header->setAccessibilityLabel(QStringLiteral("课件学习"));
    auto *label = new Label(QRectF(0, 50, 200, 20));
    label->setText(QStringLiteral("暂无评价"));
    tappable(label, QStringLiteral("暂无评价"));
    // Has a tap but no label. "background" is only its entry in the record, so the view stays
    // without a press.
    View *background = tappable(new View(QRectF(0, 100, 375, 300)), QStringLiteral("background"));
    // This one is named, so the two taps it needs must be what keeps the press from being offered:
    // one press stands for one tap.
    View *twice = tappable(new View(QRectF(0, 420, 375, 40)), QStringLiteral("twice"), 2);
    twice->setAccessibilityLabel(QStringLiteral("放大"));
    stage.settle();

    EXPECT_EQ(accessible(header)->role(), QAccessible::Button);
    // A label keeps its role of text although it can be pressed; the plain view above turns into a
    // button.
    EXPECT_EQ(accessible(label)->role(), QAccessible::StaticText);
    EXPECT_NE(accessible(background)->role(), QAccessible::Button);
    EXPECT_FALSE(actionsOf(accessible(background)).contains(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(actionsOf(accessible(twice)).contains(QAccessibleActionInterface::pressAction()));
    press(accessible(header));
    press(accessible(label));
    press(accessible(header));
    // Presses are recorded one by one and in order, and a second press on the header counts again.
    EXPECT_EQ(tapped, (QStringList{QStringLiteral("课件学习"), QStringLiteral("暂无评价"), QStringLiteral("课件学习")}));

    // A header that opens what is under it says whether it is open.
    EXPECT_FALSE(accessible(header)->state().expandable);
    // Saying "not open" differs from saying nothing: even false makes the header expandable, and
    // collapsed with it.
    AccessibleViews::setExpanded(header, false);
    EXPECT_TRUE(accessible(header)->state().expandable);
    EXPECT_TRUE(accessible(header)->state().collapsed);
    AccessibleViews::setExpanded(header, true);
    EXPECT_TRUE(accessible(header)->state().expanded);
    EXPECT_FALSE(accessible(header)->state().collapsed);
}

// The message box is an alert named by its text, read as one thing while it shows.
TEST(Accessibility, TheMessageBoxIsAnAlertNamedByItsText)
{
    Stage stage;
    ProgressHUDView::install();
    // The box is shared by the whole process, so the test dismisses it and sees it gone instead of
    // leaving it up for later tests.
    ProgressHUDView *hud = ProgressHUDView::sharedView();
    hud->showSuccessWithStatus(QStringLiteral("保存成功"));
    // Kept short, so that the box is read while the message still shows.
    stage.settle(0.1);
    QAccessibleInterface *box = accessible(hud);
    EXPECT_EQ(box->role(), QAccessible::AlertMessage);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("保存成功"));
    EXPECT_EQ(box->childCount(), 0) << "its label is not read a second time";
    EXPECT_FALSE(box->state().invisible);
    hud->dismiss();
    // Long enough for the dismissal to finish before the state is read.
    stage.settle(5);
    EXPECT_TRUE(accessible(hud)->state().invisible) << "gone once dismissed";
}

// A slider reads as one with its value, range and step, which a reader sets and moves as a
// finger would: its owner hears a whole drag. One that cannot be used now is read only.
TEST(Accessibility, ASliderTellsItsValueAndIsSetAsAFingerWould)
{
    Stage stage;
    auto *slider = new Slider(QRectF(20, 100, 300, 30));
    slider->setAccessibilityLabel(QStringLiteral("播放进度"));
    // Set before the targets are added, so `heard` holds only what the accessibility interface
    // causes.
    slider->setValue(0.2);
    QStringList heard;
    slider->addTarget(nullptr, Control::TouchDown, [&heard](Control *) { heard << QStringLiteral("down"); });
    slider->addTarget(nullptr, Control::ValueChanged, [&heard](Control *) { heard << QStringLiteral("changed"); });
    slider->addTarget(nullptr, Control::TouchUpInside, [&heard](Control *) { heard << QStringLiteral("up"); });
    stage.window()->addSubview(slider);
    stage.settle();

    QAccessibleInterface *face = accessible(slider);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("播放进度"));
    QAccessibleValueInterface *value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 1);
    // The step is a twentieth of the range from 0 to 1; the increase and decrease actions below
    // move by it.
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.05);
    EXPECT_TRUE(face->state().focusable);

    value->setCurrentValue(0.5);
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    // One set value is heard as a complete drag, in this order, so an owner that acts on touch
    // down or on release works for a screen reader too.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("down"), QStringLiteral("changed"), QStringLiteral("up")}));
    ASSERT_TRUE(actionsOf(face).contains(QAccessibleActionInterface::increaseAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    // One step up from 0.5 is 0.55, and two steps down from there give 0.45. EXPECT_DOUBLE_EQ
    // allows for the rounding of these sums.
    EXPECT_DOUBLE_EQ(slider->value(), 0.55);
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_DOUBLE_EQ(slider->value(), 0.45);

    slider->setEnabled(false);
    // Goes through the interface fetched while the slider was enabled, so the refusal has to be
    // decided at the time of the call.
    value->setCurrentValue(0.9);
    EXPECT_DOUBLE_EQ(slider->value(), 0.45) << "a disabled slider is not set";
    EXPECT_TRUE(face->state().readOnly);
    // The list is wholly empty: a disabled slider drops increase and decrease as well, not just a
    // press.
    EXPECT_TRUE(actionsOf(face).isEmpty());
}
