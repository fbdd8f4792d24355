#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/KWTableViewModelSection.h"

#include <QList>
#include <QString>

#include <optional>

class KWMutableTableViewModel;

// The list screens' operations on their table models. A null model answers 0, none or an
// empty list and changes nothing.
namespace KWMutableTableViewModelKv {

int sectionCount(const KWMutableTableViewModel *model);
// Every section goes, and so every row.
void removeAllObjs(KWMutableTableViewModel *model);
// Empties a section that exists and answers the index paths its rows had (the section
// stays); none for a section that does not exist.
std::optional<QList<IndexPath>> removeObjsInSection(KWMutableTableViewModel *model, int section);
// Marks the section collapsed and empties it as above.
std::optional<QList<IndexPath>> collapseSection(KWMutableTableViewModel *model, int section);
KWTableViewModelSectionPtr sectionAtIndex(const KWMutableTableViewModel *model, int section);
// Appends each object to the section; the index paths, in order, ready for insertRows.
QList<IndexPath> addObjectsFromArray(KWMutableTableViewModel *model, const QList<KWCellObjectPtr> &objects, int section);
QString sectionHeaderTitleAtIndex(const KWMutableTableViewModel *model, int section);
int rowCountAtSectionIndex(const KWMutableTableViewModel *model, int section);

} // namespace KWMutableTableViewModelKv
