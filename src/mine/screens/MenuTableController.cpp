/*
 * Builds menu tables from fixed rows and turns taps into actions. The reuse identifier of a row's
 * cell is the key that joins the two sides: addMenuRow stores it on the row, registModel files an
 * action under it, and didSelectRow reads it back from the tapped cell. Rows and actions can
 * therefore be set up in either order, as long as both use the same identifier.
 */
#include "mine/screens/MenuTableController.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"

#include <QPointer>

namespace {

constexpr double kMenuRowHeight = 48;

} // namespace

MenuTableController::MenuTableController(QObject *parent)
    : StaticTableController(TableView::Style::Grouped, parent)
{
}

MenuTableController::~MenuTableController() = default;

// The actions sit in a hash, so registering an identifier a second time replaces its earlier
// action.
void MenuTableController::registModel(const QString &identifier, MenuRowActions::Action action)
{
    m_selectCallBacks.registModel(identifier, std::move(action));
}

MenuRowActions::Action MenuTableController::callbackForModel(const QString &identifier) const
{
    return m_selectCallBacks.callbackForModel(identifier);
}

void MenuTableController::showModel(ViewController *screen)
{
    MenuRowActions::showModel(this, screen);
}

MenuRowActions::Action MenuTableController::pushing(std::function<ViewController *()> make)
{
    QPointer<MenuTableController> self(this);
    // `make` runs at the tap, not at registration, so each tap asks for a screen afresh. It is not
    // called once the menu is gone, so no screen is created without a menu to push it.
    return [self, make] {
        if (self)
            self->showModel(make());
    };
}

TableViewCell *MenuTableController::addMenuRow(int section, const QString &identifier, const QString &icon,
                                               const QString &caption)
{
    auto *cell = new TableViewCell;
    cell->setFrame(QRectF(0, 0, 375, kMenuRowHeight));
    cell->imageView()->setImage(Image::named(icon));
    cell->textLabel()->setText(caption);
    cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    cell->setAccessibilityLabel(caption);
    // The identifier is set on what addStaticRow returns, and both indexPathOfModel and
    // didSelectRow look it up through staticCell.
    addStaticRow(section, cell)->setReuseIdentifier(identifier);
    return cell;
}

// Searches section by section and returns the first match. The scan ends at the first section
// without rows, so a gap in the section numbers would hide the sections after it.
IndexPath MenuTableController::indexPathOfModel(const QString &identifier) const
{
    // The menu's sections all hold rows.
    for (int section = 0; staticRowCount(section) > 0; ++section) {
        for (int row = 0; row < staticRowCount(section); ++row) {
            const IndexPath path = IndexPath::forRow(row, section);
            if (TableViewCell *cell = staticCell(path); cell && cell->reuseIdentifier() == identifier)
                return path;
        }
    }
    return IndexPath::forRow(-1, -1);
}

void MenuTableController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // Deselecting comes first, so the highlight is cleared even for a row that has no action.
    tableView->deselectRow(indexPath, true);
    if (const TableViewCell *cell = staticCell(indexPath))
        m_selectCallBacks.run(cell->reuseIdentifier());
}
