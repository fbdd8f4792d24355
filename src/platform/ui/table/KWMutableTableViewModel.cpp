/*
 * Edits the sections and rows of a table model in place. Row edits look up the section, check the
 * object or row and return an empty list when nothing changed. Only the model is altered, so the
 * caller has to pass the returned paths on to the table. A path is right for the moment after its
 * own change; a later insertion or removal ahead of it shifts the row.
 */
#include "platform/ui/table/KWMutableTableViewModel.h"

#include <algorithm>

KWMutableTableViewModel::KWMutableTableViewModel(KWTableViewModelDelegate *delegate, QObject *parent)
    : KWTableViewModel(delegate, parent)
{
}

KWMutableTableViewModel::~KWMutableTableViewModel() = default;

QList<IndexPath> KWMutableTableViewModel::addObject(const KWCellObjectPtr &object)
{
    if (m_sections.isEmpty())
        addSectionWithTitle(QString());
    return addObject(object, int(m_sections.size()) - 1);
}

QList<IndexPath> KWMutableTableViewModel::addObjectsFromArray(const QList<KWCellObjectPtr> &objects)
{
    QList<IndexPath> paths;
    // Null objects yield no path, so the result can be shorter than the input.
    for (const KWCellObjectPtr &object : objects)
        paths += addObject(object);
    return paths;
}

QList<IndexPath> KWMutableTableViewModel::addObject(const KWCellObjectPtr &object, int section)
{
    KWTableViewModelSection *s = sectionAt(section);
    if (!s || !object)
        return {};
    s->rows.append(object);
    // Taken after the append: a section that had two rows now has three, and the new path has row
    // 2.
    return {IndexPath{section, int(s->rows.size()) - 1}};
}

QList<IndexPath> KWMutableTableViewModel::insertObject(const KWCellObjectPtr &object, const IndexPath &indexPath)
{
    KWTableViewModelSection *s = sectionAt(indexPath.section);
    // A row equal to the size is allowed and appends. With three rows, 0 to 3 can be inserted at,
    // while removal accepts only 0 to 2.
    if (!s || !object || indexPath.row < 0 || indexPath.row > s->rows.size())
        return {};
    s->rows.insert(indexPath.row, object);
    return {indexPath};
}

QList<IndexPath> KWMutableTableViewModel::removeObjectAtIndexPath(const IndexPath &indexPath)
{
    KWTableViewModelSection *s = sectionAt(indexPath.section);
    if (!s || indexPath.row < 0 || indexPath.row >= s->rows.size())
        return {};
    // Only the model's share is dropped; the object lives on while another KWCellObjectPtr holds
    // it.
    s->rows.removeAt(indexPath.row);
    return {indexPath};
}

int KWMutableTableViewModel::addSectionWithTitle(const QString &title)
{
    auto section = std::make_shared<KWTableViewModelSection>();
    section->headerTitle = title;
    m_sections.append(section);
    return int(m_sections.size()) - 1;
}

int KWMutableTableViewModel::insertSectionWithTitle(const QString &title, int index)
{
    auto section = std::make_shared<KWTableViewModelSection>();
    section->headerTitle = title;
    // An index out of range moves to the nearest end instead of being refused. With two sections,
    // -1 becomes 0 and 7 becomes 2, so callers should go by the returned index.
    const int at = std::clamp(index, 0, int(m_sections.size()));
    m_sections.insert(at, section);
    return at;
}

bool KWMutableTableViewModel::removeSectionAtIndex(int index)
{
    if (index < 0 || index >= m_sections.size())
        return false;
    m_sections.removeAt(index);
    return true;
}

void KWMutableTableViewModel::removeAllSections()
{
    m_sections.clear();
}

void KWMutableTableViewModel::setHeaderTitle(int section, const QString &title)
{
    if (KWTableViewModelSection *s = sectionAt(section))
        s->headerTitle = title;
}

void KWMutableTableViewModel::setFooterTitle(int section, const QString &title)
{
    if (KWTableViewModelSection *s = sectionAt(section))
        s->footerTitle = title;
}
