/*
 * Turns a cell object into a filled cell and works out the height of its row. The delegate call
 * takes the cell class from the object and goes through cellWithClass, which builds the
 * identifier, dequeues or creates a cell and then runs its update step. The height is found
 * separately through the model and needs no cell.
 */
#include "platform/ui/table/KWCellFactory.h"

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/KWTableViewModel.h"
#include "platform/ui/table/TableView.h"

KWCellFactory::KWCellFactory(QObject *parent)
    : QObject(parent)
{
}

KWCellFactory::~KWCellFactory() = default;

TableViewCell *KWCellFactory::tableViewModel(KWTableViewModel *, TableView *tableView, const IndexPath &,
                                             KWCellObject *object)
{
    if (!object)
        return nullptr;
    return cellWithClass(object->cellClass(), tableView, object);
}

QString KWCellFactory::reuseIdentifier(const KWCellClass &cellClass, const KWCellObject *object)
{
    QString identifier = cellClass.name();
    // A cell class Foo showing an object of class Bar gets "Foo.Bar", so the two kinds of object
    // never share waiting cells.
    if (cellClass.shouldAppendObjectClassToReuseIdentifier() && object)
        identifier += QLatin1Char('.') + QString::fromLatin1(object->metaObject()->className());
    return identifier;
}

TableViewCell *KWCellFactory::cellWithClass(const KWCellClass &cellClass, TableView *tableView, KWCellObject *object)
{
    if (cellClass.isNull())
        return nullptr;
    const QString identifier = reuseIdentifier(cellClass, object);
    TableViewCell *cell = tableView ? tableView->dequeueReusableCell(identifier) : nullptr;
    if (!cell) {
        // The object's style counts only when a cell is created here; a dequeued cell is not
        // checked against it.
        const TableViewCell::CellStyle style =
            object ? object->cellStyle().value_or(TableViewCell::CellStyle::Default) : TableViewCell::CellStyle::Default;
        cell = cellClass.create(style, identifier);
    }
    // KWCell is not a base of TableViewCell, so the interface is looked up at run time; a null
    // cell gives null too.
    if (auto *updating = dynamic_cast<KWCell *>(cell))
        updating->shouldUpdateCellWithObject(object);
    return cell;
}

double KWCellFactory::tableViewHeightForRow(TableView *tableView, const IndexPath &indexPath, KWTableViewModel *model)
{
    const double fallback = tableView ? tableView->rowHeight() : TableViewCell::defaultHeight;
    KWCellObject *object = model ? model->objectAtIndexPath(indexPath) : nullptr;
    if (!object)
        return fallback;
    const KWCellClass cellClass = object->cellClass();
    if (cellClass.hasHeightForObject()) {
        const double height = cellClass.heightForObject(object, indexPath, tableView);
        if (height > 0)
            return height;
    }
    return fallback;
}
