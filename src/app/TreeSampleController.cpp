/*
 * Shows a tree of departments and people, one of whose departments starts empty and gets its staff
 * half a second after it is first expanded. The data items and the tree's nodes are separate
 * structures: loadData fills the items, while fillLate has to change both the item and its node,
 * then have the open row show the new children.
 */
#include "app/TreeSampleController.h"

#include "platform/ui/Delayed.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/tree/DepartmentObj.h"
#include "toolkit/tree/IndentBaseCell.h"
#include "toolkit/tree/TZTreeNodeCollectionController.h"
#include "toolkit/tree/TZTreeView.h"

namespace {

const QString cellIdentifier = QStringLiteral("TreeSampleCell");

TZItem department(const QString &name, const QList<TZItem> &children)
{
    return std::make_shared<DepartmentObj>(name, children);
}

// A person has no child list at all, unlike a department with an empty one; cellForItem tells the
// two apart by this.
TZItem person(const QString &name)
{
    return TZDataObject::dataObjectWithName(name, std::nullopt);
}

// A row whose text sits in the indented root view.
class TreeSampleCell final : public IndentBaseCell
{
public:
    TreeSampleCell(CellStyle style = CellStyle::Default, const QString &identifier = QString())
        : IndentBaseCell(style, identifier)
    {
        auto *root = new View(QRectF(0, 0, 375, 60));
        root->setAutoresizingMask(View::FlexibleHeight);
        name = new Label(QRectF(15, 0, 340, 36));
        root->addSubview(name);
        contentView()->addSubview(root);
        setRootView(root);
    }

    Label *name = nullptr;
};

} // namespace

TreeSampleController::TreeSampleController(QObject *parent)
    : TZViewController(parent)
{
    setTitle(QStringLiteral("组织架构"));
}

TreeSampleController::~TreeSampleController() = default;

void TreeSampleController::loadData()
{
    // Kept in a member because didExpandRowForItem recognises the department by comparing
    // pointers.
    m_lateDepartment = department(QStringLiteral("研发中心"), {});
    setData({
        department(QStringLiteral("总经办"), {person(QStringLiteral("王总")), person(QStringLiteral("李秘书"))}),
        department(QStringLiteral("人力资源部"),
                   {department(QStringLiteral("培训组"), {person(QStringLiteral("赵老师")), person(QStringLiteral("钱老师"))}),
                    person(QStringLiteral("孙经理"))}),
        m_lateDepartment,
        department(QStringLiteral("市场部"), {person(QStringLiteral("周明")), person(QStringLiteral("吴芳"))}),
    });
}

void TreeSampleController::registCell()
{
    treeView()->registerNib([] { return new TreeSampleCell; }, cellIdentifier);
}

TableViewCell *TreeSampleController::cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    // The cast holds because registCell registers this identifier with a factory that makes
    // TreeSampleCell.
    auto *cell = static_cast<TreeSampleCell *>(tree->dequeueReusableCellWithIdentifier(cellIdentifier));
    // Tests whether there is a list, not whether it has entries.
    const bool isDepartment = bool(item->children());
    cell->name->setText(item->name());
    cell->name->setFont(isDepartment ? Font::boldSystemFont(15) : Font::systemFont(14));
    // The base's row heights: 36 for a department, 60 for a person.
    cell->name->setFrame(QRectF(15, 0, 340, isDepartment ? 36 : 60));
    cell->setAccessibilityLabel(item->name());
    return cell;
}

void TreeSampleController::didExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (item == m_lateDepartment && !m_lateFilled) {
        // Set before the delay, so closing and reopening the row within the half second does not
        // start a second fill.
        m_lateFilled = true;
        // The staff arrive a moment later, as from the server.
        Delayed::performAfter(this, 0.5, [this] { fillLate(m_lateDepartment); });
    }
}

void TreeSampleController::fillLate(const TZItem &item)
{
    TZTreeView *tree = treeView();
    if (!tree)
        return;
    const qint64 row = tree->treeNodeCollectionController()->indexForItem(item);
    const TZTreeNode::Ptr node = tree->treeNodeCollectionController()->treeNodeForIndex(row);
    if (!node)
        return;
    // Read before the children are replaced, as the expansion below needs the earlier count: 0 for
    // a department that was empty, against 3 afterwards.
    const qint64 old = node->children().size();
    QList<TZItem> staff{person(QStringLiteral("陈工")), person(QStringLiteral("林工")), person(QStringLiteral("郑工"))};
    item->setChildren(staff);
    QList<TZTreeNode::Ptr> nodes;
    for (const TZItem &member : staff)
        nodes.append(std::make_shared<TZTreeNode>(member, node, false));
    node->setChildren(nodes);
    // If the row was closed during the delay, the new nodes are stored without inserting rows.
    if (node->isExpanded())
        tree->expandCellForTreeNode(node, old, TZTreeViewRowAnimation::None);
    // Done last, so that information gathered before the children changed is not used again.
    node->clearTreeNodeInfo();
}
