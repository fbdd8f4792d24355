/*
 * Answers for a cell class through the pointers that `of` filled in, so the null class, which has
 * none, gives an empty name, no cell and a height of 0.
 */
#include "platform/ui/table/KWCellClass.h"

QString KWCellClass::name() const
{
    return m_meta ? QString::fromLatin1(m_meta->className()) : QString();
}

bool KWCellClass::inherits(const QMetaObject *base) const
{
    return m_meta && base && m_meta->inherits(base);
}

TableViewCell *KWCellClass::create(TableViewCell::CellStyle style, const QString &reuseIdentifier) const
{
    return m_factory ? m_factory(style, reuseIdentifier) : nullptr;
}

double KWCellClass::heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView) const
{
    return m_height ? m_height(object, indexPath, tableView) : 0;
}
