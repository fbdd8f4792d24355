/*
 * A dark table screen whose single section has no rows, only a transparent header. Loading the
 * view styles the table, registers the cell class and calls loadData once, while defaultSelection
 * runs at each appearance. Both are empty, so the table's questions are answered with constants.
 */
#include "coursescreens/screens/CourseMenuController.h"

#include "coursescreens/screens/MenuBranchCell.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/list/TableViewHelper.h"

CourseMenuController::CourseMenuController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

CourseMenuController::~CourseMenuController() = default;

void CourseMenuController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#151716")));
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(QStringLiteral("课程分类"));
    // Registered before any row can be asked for, because cellForRow dequeues by the name
    // "MenuBranchCell".
    TableViewHelper::registerNibForClass<MenuBranchCell>(table);
    loadData();
}

void CourseMenuController::viewWillAppear(bool animated)
{
    TableViewController::viewWillAppear(animated);
    defaultSelection();
}

// What the menu lists is not settled yet: it loads nothing and selects nothing.
void CourseMenuController::loadData() {}

void CourseMenuController::defaultSelection() {}

int CourseMenuController::numberOfSections(TableView *)
{
    return 1;
}

int CourseMenuController::numberOfRows(TableView *, int)
{
    // With zero rows the table has no reason to call cellForRow.
    return 0;
}

TableViewCell *CourseMenuController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    return tableView->dequeueReusableCell(QStringLiteral("MenuBranchCell"), indexPath);
}

std::optional<double> CourseMenuController::heightForHeader(TableView *, int)
{
    return 20.0;
}

View *CourseMenuController::viewForHeader(TableView *tableView, int)
{
    // As wide as the table at the time of the call and 20 high, matching heightForHeader; being
    // transparent, it shows the dark ground as a gap.
    auto *header = new View(QRectF(0, 0, tableView->bounds().width(), 20));
    header->setBackgroundColor(Qt::transparent);
    return header;
}
