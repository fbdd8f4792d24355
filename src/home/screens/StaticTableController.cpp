/*
 * Serves a table from cells built in advance and kept by section and row. A subclass makes its
 * cells, with captionRow or by hand, and hands them to addStaticRow; the table's questions about
 * counts, cells and heights are then answered from that list. The list holds guarded pointers,
 * because a cell that the table shows belongs to its parent widget and may be deleted there.
 */
#include "home/screens/StaticTableController.h"

#include "home/screens/PersonalParts.h"
#include "platform/ui/Label.h"

StaticTableController::StaticTableController(TableView::Style style, QObject *parent)
    : TableViewController(style, parent)
{
}

StaticTableController::~StaticTableController()
{
    // Rows the table never showed have no owner.
    for (const QList<QPointer<TableViewCell>> &section : std::as_const(m_rows)) {
        for (const QPointer<TableViewCell> &cell : section) {
            // A cell with a parent is left for that parent to delete; a null pointer means it is
            // already gone.
            if (cell && !cell->parentWidget())
                delete cell.data();
        }
    }
}

TableViewCell *StaticTableController::addStaticRow(int section, TableViewCell *cell)
{
    // Fills up the sections before the one asked for: a first row added to section 2 leaves
    // sections 0 and 1 empty. The section must not be negative.
    while (m_rows.size() <= section)
        m_rows.append(QList<QPointer<TableViewCell>>());
    // Gives each row an identifier of its own, such as "PersonalSignEditController.row1.0" for the
    // first row of section 1. The size is read before the append, so it equals the new row's
    // index.
    cell->setReuseIdentifier(QStringLiteral("%1.row%2.%3")
                                 .arg(QLatin1String(metaObject()->className()))
                                 .arg(section)
                                 .arg(m_rows[section].size()));
    m_rows[section].append(cell);
    return cell;
}

TableViewCell *StaticTableController::captionRow(const QString &caption, double height, Label **captionLabel)
{
    auto *cell = new TableViewCell;
    cell->setFrame(QRectF(0, 0, 375, height));
    Label *title = PersonalParts::label(QRectF(15, 0, 120, height), 16, PersonalParts::darkText());
    title->setText(caption);
    cell->contentView()->addSubview(title);
    // The label is handed out only to callers that want to change it later.
    if (captionLabel)
        *captionLabel = title;
    return cell;
}

TableViewCell *StaticTableController::staticCell(const IndexPath &indexPath) const
{
    // Answers null for an index outside the list as well as for a cell deleted meanwhile, so
    // callers have one case to test.
    if (indexPath.section < 0 || indexPath.section >= m_rows.size())
        return nullptr;
    const QList<QPointer<TableViewCell>> &section = m_rows.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < section.size() ? section.at(indexPath.row).data() : nullptr;
}

int StaticTableController::staticRowCount(int section) const
{
    return section >= 0 && section < m_rows.size() ? int(m_rows.at(section).size()) : 0;
}

int StaticTableController::numberOfSections(TableView *)
{
    return int(m_rows.size());
}

int StaticTableController::numberOfRows(TableView *, int section)
{
    return staticRowCount(section);
}

TableViewCell *StaticTableController::cellForRow(TableView *, const IndexPath &indexPath)
{
    return staticCell(indexPath);
}

std::optional<double> StaticTableController::heightForRow(TableView *, const IndexPath &indexPath)
{
    // The height comes from the frame the cell has now, so the cell must be given its frame before
    // the table asks.
    if (TableViewCell *cell = staticCell(indexPath))
        return cell->frame().height();
    return std::nullopt;
}
