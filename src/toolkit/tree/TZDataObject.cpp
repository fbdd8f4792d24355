/*
 * Makes tree items held by shared pointers and compares them by identity, so two items with the
 * same name and children still differ.
 */
#include "toolkit/tree/TZDataObject.h"

TZDataObject::TZDataObject(const QString &name, const std::optional<QList<TZItem>> &children)
    : m_name(name)
    , m_children(children)
{
}

TZDataObject::~TZDataObject() = default;

TZItem TZDataObject::dataObjectWithName(const QString &name, const std::optional<QList<TZItem>> &children)
{
    return std::make_shared<TZDataObject>(name, children);
}

bool TZDataObject::isEqual(const TZDataObject &other) const
{
    return this == &other;
}
