#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableViewCell.h"

#include <QMetaObject>
#include <QString>

#include <type_traits>

class KWCellObject;
class TableView;

// A cell class as the table-model kit names it: its name, a way to make one, and what the
// class may declare about itself. A cell class is a TableViewCell subclass with a
// constructor (CellStyle, reuse identifier) that may declare
//   static bool shouldAppendObjectClassToReuseIdentifier();
//   static double heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView);
// A subclass inherits what its base declares.
class KWCellClass final
{
public:
    using Factory = TableViewCell *(*)(TableViewCell::CellStyle style, const QString &reuseIdentifier);
    using HeightFunction = double (*)(KWCellObject *object, const IndexPath &indexPath, TableView *tableView);

    KWCellClass() = default;

    template<class Cell>
    static KWCellClass of()
    {
        static_assert(std::is_base_of_v<TableViewCell, Cell>, "a cell class is a TableViewCell");
        KWCellClass cellClass;
        cellClass.m_meta = &Cell::staticMetaObject;
        cellClass.m_factory = [](TableViewCell::CellStyle style, const QString &identifier) -> TableViewCell * {
            return new Cell(style, identifier);
        };
        if constexpr (requires { { Cell::shouldAppendObjectClassToReuseIdentifier() } -> std::convertible_to<bool>; })
            cellClass.m_appendsObjectClass = Cell::shouldAppendObjectClassToReuseIdentifier();
        if constexpr (requires(KWCellObject *object, const IndexPath &path, TableView *table) {
                          { Cell::heightForObject(object, path, table) } -> std::convertible_to<double>;
                      })
            cellClass.m_height = [](KWCellObject *object, const IndexPath &path, TableView *table) -> double {
                return Cell::heightForObject(object, path, table);
            };
        return cellClass;
    }

    bool isNull() const { return m_meta == nullptr; }
    // The class's own name; empty for none.
    QString name() const;
    const QMetaObject *metaObject() const { return m_meta; }
    // Whether the class is `base` or derives from it.
    bool inherits(const QMetaObject *base) const;
    template<class T>
    bool inherits() const
    {
        return inherits(&T::staticMetaObject);
    }

    // A new cell of the class; none for the null class.
    TableViewCell *create(TableViewCell::CellStyle style, const QString &reuseIdentifier) const;
    bool shouldAppendObjectClassToReuseIdentifier() const { return m_appendsObjectClass; }
    bool hasHeightForObject() const { return m_height != nullptr; }
    // The class's height for a row; 0 when it declares none.
    double heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView) const;

    bool operator==(const KWCellClass &other) const { return m_meta == other.m_meta; }

private:
    const QMetaObject *m_meta = nullptr;
    Factory m_factory = nullptr;
    HeightFunction m_height = nullptr;
    bool m_appendsObjectClass = false;
};
