/*
 * Answers a table's data source calls from m_sections. Lookups by index go through the range check
 * in sectionAt, so a bad index gives null, zero rows or an empty title. Cells are made by the
 * delegate, and edits are carried out by the commit hook; the model itself does not change its
 * rows here.
 */
#include "platform/ui/table/KWTableViewModel.h"

#include "platform/ui/table/KWTableViewModelDelegate.h"

KWTableViewModel::KWTableViewModel(KWTableViewModelDelegate *delegate, QObject *parent)
    : QObject(parent)
{
    setDelegate(delegate);
}

KWTableViewModel::~KWTableViewModel() = default;

void KWTableViewModel::setDelegate(KWTableViewModelDelegate *delegate)
{
    m_delegate.reset(delegate);
}

KWTableViewModelSection *KWTableViewModel::sectionAt(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return nullptr;
    return m_sections.at(section).get();
}

// The result is a bare pointer that does not keep the object alive; objectPtrAtIndexPath gives the
// owning pointer type.
KWCellObject *KWTableViewModel::objectAtIndexPath(const IndexPath &indexPath) const
{
    return objectPtrAtIndexPath(indexPath).get();
}

KWCellObjectPtr KWTableViewModel::objectPtrAtIndexPath(const IndexPath &indexPath) const
{
    const KWTableViewModelSection *section = sectionAt(indexPath.section);
    if (!section || indexPath.row < 0 || indexPath.row >= section->rows.size())
        return nullptr;
    return section->rows.at(indexPath.row);
}

// Compares addresses, not contents, and walks the sections in order. An object listed twice is
// reported at its first place.
std::optional<IndexPath> KWTableViewModel::indexPathForObject(const KWCellObject *object) const
{
    if (!object)
        return std::nullopt;
    for (int s = 0; s < m_sections.size(); ++s) {
        const QList<KWCellObjectPtr> &rows = m_sections.at(s)->rows;
        for (int r = 0; r < rows.size(); ++r) {
            if (rows.at(r).get() == object)
                return IndexPath{s, r};
        }
    }
    return std::nullopt;
}

int KWTableViewModel::numberOfSections(TableView *)
{
    return int(m_sections.size());
}

int KWTableViewModel::numberOfRows(TableView *, int section)
{
    const KWTableViewModelSection *s = sectionAt(section);
    return s ? int(s->rows.size()) : 0;
}

TableViewCell *KWTableViewModel::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    KWCellObject *object = objectAtIndexPath(indexPath);
    KWTableViewModelDelegate *maker = delegate();
    // Without an object or a delegate there is no cell, and the caller gets null.
    if (!object || !maker)
        return nullptr;
    return maker->tableViewModel(this, tableView, indexPath, object);
}

QString KWTableViewModel::titleForHeader(TableView *, int section)
{
    const KWTableViewModelSection *s = sectionAt(section);
    return s ? s->headerTitle : QString();
}

QString KWTableViewModel::titleForFooter(TableView *, int section)
{
    const KWTableViewModelSection *s = sectionAt(section);
    return s ? s->footerTitle : QString();
}

bool KWTableViewModel::canEditRow(TableView *tableView, const IndexPath &indexPath)
{
    // Without a commit hook an edit could not be carried out, so the can-edit hook is not even
    // asked.
    if (!m_commit)
        return false;
    return m_canEdit ? m_canEdit(tableView, indexPath) : true;
}

void KWTableViewModel::commitEditingStyle(TableView *tableView, TableViewCell::EditingStyle style,
                                          const IndexPath &indexPath)
{
    // Calling an empty std::function throws, hence the check.
    if (m_commit)
        m_commit(tableView, style, indexPath);
}
