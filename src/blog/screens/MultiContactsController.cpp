#include "blog/screens/MultiContactsController.h"

#include "blog/screens/PersonnelCell.h"
#include "blog/screens/PersonnelObj.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "toolkit/tree/TZTreeView.h"

MultiContactsController::MultiContactsController(QObject *parent)
    : ContactsController(parent)
{
    setTitle(QStringLiteral("组织结构"));
}

MultiContactsController::~MultiContactsController() = default;

void MultiContactsController::viewDidLoad()
{
    ContactsController::viewDidLoad();
    auto *leave = new BarButtonItem(QStringLiteral("返回"), BarButtonItem::Style::Plain, this,
                                    [this](BarButtonItem *) { actionCancel(); });
    NavigationBar::markAsBack(leave);
    navigationItem()->setLeftBarButtonItem(leave);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("确定"), BarButtonItem::Style::Plain, this,
                                                              [this](BarButtonItem *) { actionConfirm(); }));
}

void MultiContactsController::actionConfirm()
{
    if (MultiContactsControllerDeleate *target = multiDelegate())
        target->multiContactsController(this, m_checked);
}

void MultiContactsController::actionCancel()
{
    if (MultiContactsControllerDeleate *target = multiDelegate())
        target->multiContactsControllerDidCancel(this);
}

bool MultiContactsController::isChecked(qint64 accountId) const
{
    return std::any_of(m_checked.cbegin(), m_checked.cend(),
                       [accountId](const StaffModel::Ptr &staff) { return staff && staff->account_id == accountId; });
}

std::shared_ptr<PersonnelObj> MultiContactsController::buildPersonnelObj(const StaffModel::Ptr &staff)
{
    auto person = ContactsController::buildPersonnelObj(staff);
    person->setChecked(isChecked(staff->account_id));
    return person;
}

TableViewCell *MultiContactsController::cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &info)
{
    TableViewCell *cell = ContactsController::cellForItem(tree, item, info);
    if (auto *personnel = qobject_cast<PersonnelCell *>(cell)) {
        const auto person = std::dynamic_pointer_cast<PersonnelObj>(item);
        const bool checked = person && person->checked();
        personnel->ivChecked()->setHidden(false);
        personnel->ivChecked()->setImage(Image::named(checked ? QStringLiteral("组织结构2_24") : QStringLiteral("组织结构2_15")));
    }
    return cell;
}

std::optional<TableViewCell::EditingStyle> MultiContactsController::editingStyleForRowForItem(TZTreeView *, const TZItem &,
                                                                                              const TZTreeNodeInfo::Ptr &)
{
    return TableViewCell::EditingStyle::None;
}

void MultiContactsController::selectPerson(const std::shared_ptr<PersonnelObj> &person)
{
    const auto staff = std::dynamic_pointer_cast<StaffModel>(person->data());
    if (!staff)
        return;
    person->setChecked(!person->checked());
    // One entry a colleague, whatever else differs between the given and the tree's record.
    if (!person->checked())
        m_checked.removeIf([&staff](const StaffModel::Ptr &entry) { return entry && entry->account_id == staff->account_id; });
    else if (!isChecked(staff->account_id))
        m_checked.append(staff);
    if (TZTreeView *tree = treeView())
        tree->reloadItems({person}, TZTreeViewRowAnimation::None);
}
