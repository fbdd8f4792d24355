/*
 * Reads and edits a table model's sections without touching a table view. The calls that take one
 * section go through sectionAtIndex, apart from addObjectsFromArray, which leaves the section
 * number to the model. The row edits answer index paths, so a caller can change the model first
 * and then tell its table which rows came or went.
 */
#include "toolkit/list/KWMutableTableViewModelKv.h"

#include "platform/ui/table/KWMutableTableViewModel.h"

namespace KWMutableTableViewModelKv {

int sectionCount(const KWMutableTableViewModel *model)
{
    return model ? int(model->sections().size()) : 0;
}

void removeAllObjs(KWMutableTableViewModel *model)
{
    if (model)
        model->removeAllSections();
}

std::optional<QList<IndexPath>> removeObjsInSection(KWMutableTableViewModel *model, int section)
{
    const KWTableViewModelSectionPtr s = sectionAtIndex(model, section);
    if (!s)
        return std::nullopt;
    QList<IndexPath> paths;
    // The paths are collected before the clear, because the row count is gone afterwards. Three
    // rows in section 2 give (2,0), (2,1) and (2,2).
    for (int row = 0; row < s->rows.size(); ++row)
        paths.append(IndexPath{section, row});
    s->rows.clear();
    return paths;
}

std::optional<QList<IndexPath>> collapseSection(KWMutableTableViewModel *model, int section)
{
    // The flag is set even if the section has no rows; the answer is then an empty list, not none.
    if (const KWTableViewModelSectionPtr s = sectionAtIndex(model, section))
        s->ifCollapsed = true;
    return removeObjsInSection(model, section);
}

KWTableViewModelSectionPtr sectionAtIndex(const KWMutableTableViewModel *model, int section)
{
    if (!model || section < 0 || section >= model->sections().size())
        return nullptr;
    return model->sections().at(section);
}

QList<IndexPath> addObjectsFromArray(KWMutableTableViewModel *model, const QList<KWCellObjectPtr> &objects, int section)
{
    QList<IndexPath> paths;
    if (!model)
        return paths;
    for (const KWCellObjectPtr &object : objects) {
        const QList<IndexPath> added = model->addObject(object, section);
        // An object for which the model answers no path is skipped, so the list can be shorter
        // than the objects given.
        if (!added.isEmpty())
            paths.append(added.first());
    }
    return paths;
}

QString sectionHeaderTitleAtIndex(const KWMutableTableViewModel *model, int section)
{
    const KWTableViewModelSectionPtr s = sectionAtIndex(model, section);
    return s ? s->headerTitle : QString();
}

int rowCountAtSectionIndex(const KWMutableTableViewModel *model, int section)
{
    const KWTableViewModelSectionPtr s = sectionAtIndex(model, section);
    return s ? int(s->rows.size()) : 0;
}

} // namespace KWMutableTableViewModelKv
