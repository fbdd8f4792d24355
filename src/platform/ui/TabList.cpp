/*
 * Finds the usable tabs among a list's child widgets afresh on each call, so nothing is cached
 * when tabs are hidden, disabled or moved. Choosing and stepping both work on that sorted list.
 */
#include "platform/ui/TabList.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Control.h"

#include <algorithm>

namespace {

// The list's tabs a person can use now, left to right.
QList<Control *> usableTabs(const QWidget *list)
{
    QList<Control *> tabs;
    for (QObject *child : list->children()) {
        auto *tab = qobject_cast<Control *>(child);
        if (tab && tab->isVisible() && tab->isActionable())
            tabs.append(tab);
    }
    // Child order needn't match the layout, so position decides; tabs at the same x keep their
    // child order.
    std::stable_sort(tabs.begin(), tabs.end(), [](const Control *a, const Control *b) { return a->x() < b->x(); });
    return tabs;
}

} // namespace

namespace TabList {

bool isTab(const QWidget *control)
{
    return qobject_cast<const Control *>(control) && AccessibleViews::isTabList(control->parentWidget());
}

Control *chosenTab(Control *tab)
{
    if (!isTab(tab))
        return tab;
    for (Control *other : usableTabs(tab->parentWidget())) {
        if (other->isSelected())
            return other;
    }
    return tab;
}

Control *tabBeside(const Control *tab, int step)
{
    if (!isTab(tab))
        return nullptr;
    const QList<Control *> tabs = usableTabs(tab->parentWidget());
    const qsizetype at = tabs.indexOf(const_cast<Control *>(tab));
    const qsizetype next = at + step;
    // A tab that isn't usable itself has index -1; without the first check, a step of 1 would land
    // on tab 0.
    return at >= 0 && next >= 0 && next < tabs.size() ? tabs.at(next) : nullptr;
}

} // namespace TabList
