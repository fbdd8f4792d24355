#pragma once

#include <QHashFunctions>
#include <QList>
#include <QMetaType>

#include <compare>

// A row (or item) of a section: the address of one cell in a table or collection view.
struct IndexPath
{
    int section = 0;
    int row = 0;

    // Collection views call the row the item.
    int item() const { return row; }

    static IndexPath forRow(int row, int section) { return IndexPath{section, row}; }
    static IndexPath forItem(int item, int section) { return IndexPath{section, item}; }

    // Table order: by section, then by row.
    auto operator<=>(const IndexPath &other) const = default;
    bool operator==(const IndexPath &other) const = default;
};

inline size_t qHash(const IndexPath &path, size_t seed = 0)
{
    return qHashMulti(seed, path.section, path.row);
}

Q_DECLARE_METATYPE(IndexPath)
