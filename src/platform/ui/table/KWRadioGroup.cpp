/*
 * Serves both as a row that opens a screen of choices and as a table delegate placed in front of
 * another one. A tap on its own row goes from didSelectRow to showChoices, which remembers the
 * table and pushes the choices controller. chooseIdentifier later stores the pick, tells the
 * group's delegate and reloads the remembered table. The other table delegate calls go to the
 * forward delegate, with a neutral answer when there is none.
 */
#include "platform/ui/table/KWRadioGroup.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/KWRadioGroupCell.h"
#include "platform/ui/table/KWRadioGroupController.h"
#include "platform/ui/table/KWRadioGroupDelegate.h"
#include "platform/ui/table/KWTableViewModel.h"
#include "platform/ui/table/TableView.h"

KWRadioGroup::KWRadioGroup(ViewController *controller)
    : KWCellObject(KWCellClass::of<KWRadioGroupCell>())
    , m_controller(controller)
{
}

KWRadioGroup::~KWRadioGroup() = default;

ViewController *KWRadioGroup::controller() const
{
    return m_controller;
}

void KWRadioGroup::setController(ViewController *controller)
{
    m_controller = controller;
}

KWRadioGroupDelegate *KWRadioGroup::delegate() const
{
    return m_delegate.get();
}

void KWRadioGroup::setDelegate(KWRadioGroupDelegate *delegate)
{
    m_delegate = GuardedRef<KWRadioGroupDelegate>(delegate);
}

TableViewDelegate *KWRadioGroup::forwardDelegate() const
{
    return m_forward.get();
}

void KWRadioGroup::setForwardDelegate(TableViewDelegate *delegate)
{
    m_forward = GuardedRef<TableViewDelegate>(delegate);
}

void KWRadioGroup::mapObject(const KWCellObjectPtr &object, int identifier)
{
    // Options keep the order in which they were mapped, and allObjects returns them in it.
    // Duplicates are not filtered out.
    if (object)
        m_options.append(Option{object, identifier});
}

QList<KWCellObjectPtr> KWRadioGroup::allObjects() const
{
    QList<KWCellObjectPtr> objects;
    for (const Option &option : m_options)
        objects.append(option.object);
    return objects;
}

int KWRadioGroup::identifierForObject(const KWCellObject *object) const
{
    for (const Option &option : m_options) {
        // Compares addresses, not contents. An object mapped first to 3 and then to 5 answers 3.
        // As mapObject stores no null, asking for null ends in kNoSelection.
        if (option.object.get() == object)
            return option.identifier;
    }
    return kNoSelection;
}

QString KWRadioGroup::textForSelection()
{
    KWRadioGroupDelegate *target = delegate();
    return target ? target->radioGroupTextForIdentifier(this, m_selectedIdentifier) : QString();
}

void KWRadioGroup::chooseIdentifier(int identifier)
{
    // Stored before the delegate is told, so textForSelection already works with the new
    // identifier if the delegate calls it. Choosing the current identifier again still notifies
    // and reloads.
    m_selectedIdentifier = identifier;
    if (KWRadioGroupDelegate *target = delegate())
        target->radioGroupDidSelectIdentifier(this, identifier);
    // Reloading last lets the rows pick up whatever the delegate changed in response.
    if (m_tableView)
        m_tableView->reloadData();
}

KWRadioGroupController *KWRadioGroup::showChoices(TableView *tableView)
{
    // Remembered for the reload in chooseIdentifier, and set even when there is no navigation
    // controller and nothing is pushed.
    m_tableView = tableView;
    NavigationController *navigation = m_controller ? m_controller->navigationController() : nullptr;
    if (!navigation)
        return nullptr;
    KWRadioGroupController *choices = newChoicesController();
    choices->setTitle(m_controllerTitle);
    navigation->pushViewController(choices, true);
    return choices;
}

KWRadioGroupController *KWRadioGroup::newChoicesController()
{
    return new KWRadioGroupController(this);
}

bool KWRadioGroup::isOwnRow(TableView *tableView, const IndexPath &indexPath) const
{
    // The group can find its own row only through a KWTableViewModel. With another kind of data
    // source, or no table, no row counts as its own and taps are just forwarded.
    auto *model = tableView ? dynamic_cast<KWTableViewModel *>(tableView->dataSource()) : nullptr;
    return model && model->objectAtIndexPath(indexPath) == this;
}

std::optional<double> KWRadioGroup::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    TableViewDelegate *forward = forwardDelegate();
    // Without a forward delegate the answer is an empty optional, not 0, which would be a height
    // in itself.
    return forward ? forward->heightForRow(tableView, indexPath) : std::nullopt;
}

std::optional<double> KWRadioGroup::heightForHeader(TableView *tableView, int section)
{
    TableViewDelegate *forward = forwardDelegate();
    return forward ? forward->heightForHeader(tableView, section) : std::nullopt;
}

std::optional<double> KWRadioGroup::heightForFooter(TableView *tableView, int section)
{
    TableViewDelegate *forward = forwardDelegate();
    return forward ? forward->heightForFooter(tableView, section) : std::nullopt;
}

View *KWRadioGroup::viewForHeader(TableView *tableView, int section)
{
    TableViewDelegate *forward = forwardDelegate();
    return forward ? forward->viewForHeader(tableView, section) : nullptr;
}

View *KWRadioGroup::viewForFooter(TableView *tableView, int section)
{
    TableViewDelegate *forward = forwardDelegate();
    return forward ? forward->viewForFooter(tableView, section) : nullptr;
}

void KWRadioGroup::willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath)
{
    if (TableViewDelegate *forward = forwardDelegate())
        forward->willDisplayCell(tableView, cell, indexPath);
}

std::optional<IndexPath> KWRadioGroup::willSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    TableViewDelegate *forward = forwardDelegate();
    // Unlike in the height methods, the fallback is the tapped row itself, so with no forward
    // delegate the selection goes ahead unchanged.
    return forward ? forward->willSelectRow(tableView, indexPath) : std::optional<IndexPath>(indexPath);
}

void KWRadioGroup::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    if (isOwnRow(tableView, indexPath)) {
        tableView->deselectRow(indexPath, true);
        showChoices(tableView);
    }
    // Not an else branch: the forward delegate also hears of taps on the group's own row, after
    // that row was deselected and the choices were requested.
    if (TableViewDelegate *forward = forwardDelegate())
        forward->didSelectRow(tableView, indexPath);
}
