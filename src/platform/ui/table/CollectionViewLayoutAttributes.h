#pragma once

#include "platform/ui/table/IndexPath.h"

#include <QRectF>
#include <QString>

// Where one element of a collection view goes: a cell, a supplementary view (a section's
// header or footer) or a decoration view, and how it stacks (higher z-index in front).
struct CollectionViewLayoutAttributes
{
    enum class Category { Cell, SupplementaryView, DecorationView };

    Category representedElementCategory = Category::Cell;
    // The kind of a supplementary or decoration view; empty for cells.
    QString representedElementKind;
    IndexPath indexPath;
    QRectF frame;
    int zIndex = 0;
    double alpha = 1;
    bool hidden = false;

    static CollectionViewLayoutAttributes forCell(const IndexPath &indexPath)
    {
        CollectionViewLayoutAttributes attributes;
        attributes.indexPath = indexPath;
        return attributes;
    }
    static CollectionViewLayoutAttributes forSupplementaryView(const QString &kind, const IndexPath &indexPath)
    {
        CollectionViewLayoutAttributes attributes;
        attributes.representedElementCategory = Category::SupplementaryView;
        attributes.representedElementKind = kind;
        attributes.indexPath = indexPath;
        return attributes;
    }
    static CollectionViewLayoutAttributes forDecorationView(const QString &kind, const IndexPath &indexPath)
    {
        CollectionViewLayoutAttributes attributes;
        attributes.representedElementCategory = Category::DecorationView;
        attributes.representedElementKind = kind;
        attributes.indexPath = indexPath;
        return attributes;
    }

    bool operator==(const CollectionViewLayoutAttributes &other) const = default;
};
