/*
 * Builds a small tree of departments and people and lets the user check people by tapping their
 * rows. Whether an item has children, not its class, decides its cell, its height and what a tap
 * does: departments fold or unfold, people toggle. The checked state lives on the tree items, so
 * it outlasts the recycled cells, and the records of checked people are collected in a list. Each
 * toggle pushes that list to the footer, whose confirm button calls back here, and the list then
 * goes to the chooser's delegate.
 */
#include "blog/screens/chat/ChooseContactsController.h"

#include "blog/data/chat/TreeDataItem.h"
#include "blog/screens/chat/ChooseGroupHeader.h"
#include "blog/screens/chat/DepartmentChatCell.h"
#include "blog/screens/chat/PersonnelChatCell.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/tree/TZTreeView.h"

namespace {

const QString departmentChatIdentifier = QStringLiteral("DepartmentChatCell");
const QString personnelChatIdentifier = QStringLiteral("PersonnelChatCell");

TZItem demoDepartment(const QString &name, const QStringList &people)
{
    QList<TZItem> children;
    for (const QString &person : people)
        children.append(TreeDataItem::dataObjectWithPeopleName(person));
    auto department = TreeDataItem::dataObjectWithDepartmentName(name);
    // Setting the children is what makes this item a department for the rest of the class, which
    // tells rows apart by whether children() holds a value.
    department->setChildren(children);
    return department;
}

} // namespace

ChooseContactsController::ChooseContactsController(QObject *parent)
    : ContactsController(parent)
{
    setTitle(QStringLiteral("发起聊天"));
}

ChooseContactsController::~ChooseContactsController() = default;

void ChooseContactsController::loadData()
{
    auto top = TreeDataItem::dataObjectWithDepartmentName(QStringLiteral("示例公司"));
    top->setChildren(QList<TZItem>{
        demoDepartment(QStringLiteral("产品部"),
                       {QStringLiteral("陈晨"), QStringLiteral("林静"), QStringLiteral("周航"), QStringLiteral("吴倩")}),
        demoDepartment(QStringLiteral("运营部"), {QStringLiteral("郑凯"), QStringLiteral("孙悦"), QStringLiteral("马骁")}),
    });
    // The company is the single root and has children as well, so it is drawn and folded like the
    // two departments below it.
    setData({top});
}

void ChooseContactsController::registCell()
{
    // The identifier and the cell class must stay paired as here, because cellForItem casts by
    // identifier without a check.
    treeView()->registerNib([] { return new DepartmentChatCell; }, departmentChatIdentifier);
    treeView()->registerNib([] { return new PersonnelChatCell; }, personnelChatIdentifier);
}

void ChooseContactsController::viewDidLoad()
{
    ContactsController::viewDidLoad();
    QPointer<ChooseContactsController> self(this);
    navigationItem()->setLeftBarButtonItem(
        new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
            // Cancel changes nothing in the chooser itself; it only tells the delegate, which has
            // to close the screen. Without a delegate the tap has no effect.
            if (self && self->chooseDelegate())
                self->chooseDelegate()->chooseContactsControllerDidCancel(self);
        }));
    TZTreeView *tree = treeView();
    tree->setTreeHeaderView(new ChooseGroupHeader(QRectF(0, 0, tree->bounds().width(), ChooseGroupHeader::height)));
    const double footerHeight = ChooseGroupFooter::heightOfFooter();
    m_vCheckedFooter = new ChooseGroupFooter(
        QRectF(0, tree->bounds().height() - footerHeight, tree->bounds().width(), footerHeight));
    // The footer starts on the bottom edge, for example at 600 - 50 = 550 in a tree 600 high. The
    // flexible top margin keeps it there when the height changes, and the flexible width keeps it
    // spanning the tree.
    m_vCheckedFooter->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    m_vCheckedFooter->setDelegate(this);
    tree->addSubview(m_vCheckedFooter);
    // The last rows scroll clear of the floating footer.
    tree->setTreeFooterView(new View(QRectF(0, 0, tree->bounds().width(), footerHeight)));
}

std::optional<bool> ChooseContactsController::shouldItemBeExpandedAfterDataReload(TZTreeView *, const TZItem &item,
                                                                                  qint64)
{
    // The demo tree is small: every department shows its people.
    return item && item->children().has_value();
}

TableViewCell *ChooseContactsController::cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (item && item->children()) {
        auto *cell = static_cast<DepartmentChatCell *>(tree->dequeueReusableCellWithIdentifier(departmentChatIdentifier));
        cell->lblDepartmentName()->setText(item->name());
        cell->setAccessibilityLabel(item->name());
        return cell;
    }
    auto *cell = static_cast<PersonnelChatCell *>(tree->dequeueReusableCellWithIdentifier(personnelChatIdentifier));
    const auto person = std::dynamic_pointer_cast<TreeDataItem>(item);
    cell->lblEmployeeName()->setText(item ? item->name() : QString());
    cell->setAccessibilityLabel(item ? item->name() : QString());
    // Set on every pass, checked or not, so a recycled cell cannot show the state of the person it
    // held before.
    cell->setIsChecked(person && person->isChecked());
    return cell;
}

std::optional<double> ChooseContactsController::heightForRowForItem(TZTreeView *, const TZItem &item,
                                                                    const TZTreeNodeInfo::Ptr &)
{
    // This must branch exactly as cellForItem does, or a row would get the other cell's height: 50
    // for a department, 60 for a person.
    return item && item->children() ? DepartmentChatCell::height : PersonnelChatCell::height;
}

void ChooseContactsController::didSelectRowForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &info)
{
    if (!item)
        return;
    if (item->children()) {
        // Missing node info counts as collapsed, so the item is expanded.
        if (info && info->isExpanded())
            tree->collapseRowForItem(item);
        else
            tree->expandRowForItem(item);
        // This is the inherited delegate, separate from chooseDelegate(), and it hears of each
        // department tap whether the row was opened or closed.
        if (ContactsDelegate *target = delegate())
            target->contactsControllerSelectDepartment(this);
        return;
    }
    const auto person = std::dynamic_pointer_cast<TreeDataItem>(item);
    if (!person)
        return;
    // The item changes first; the cell, the list and the footer below all follow from its new
    // state.
    person->setIsChecked(!person->isChecked());
    // The cast gives null when the tree has no cell for the item. Nothing is lost then, since
    // cellForItem reads the state from the item when it next builds the row.
    if (auto *cell = qobject_cast<PersonnelChatCell *>(tree->cellForItem(item)))
        cell->setIsChecked(person->isChecked());
    const ModelPtr record = person->data();
    if (person->isChecked()) {
        // Keeps a record from entering the list twice, which would inflate the footer's count.
        if (!m_arrCheckedPeoples.contains(record))
            m_arrCheckedPeoples.append(record);
    } else {
        m_arrCheckedPeoples.removeAll(record);
    }
    // The footer exists only once viewDidLoad has run.
    if (m_vCheckedFooter)
        m_vCheckedFooter->setChoseArray(m_arrCheckedPeoples);
}

void ChooseContactsController::ChooseGroupFooterConfirm(ChooseGroupFooter *)
{
    if (ChooseContactsControllerDelegate *target = chooseDelegate())
        target->chooseContactsController(this, m_arrCheckedPeoples);
}
