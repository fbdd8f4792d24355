/*
 * Stores a title, a title view and bar button items, and emits changed() so that a listener can
 * read them again. The left and right setters share replaceItems, which swaps a list and lets go
 * of items no longer used, while watch adopts an item and passes its signals on. Items are held by
 * QPointer, so one destroyed elsewhere drops out of the lists returned.
 */
#include "platform/controllers/NavigationItem.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/Ownership.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewSlot.h"

namespace {

QList<BarButtonItem *> live(const QList<QPointer<BarButtonItem>> &items)
{
    QList<BarButtonItem *> result;
    for (const QPointer<BarButtonItem> &item : items) {
        if (item)
            result.append(item);
    }
    return result;
}

} // namespace

NavigationItem::NavigationItem(const QString &title, QObject *parent)
    : QObject(parent)
    , m_title(title)
{
}

NavigationItem::~NavigationItem()
{
    // Does nothing when no title view was set or when it was destroyed elsewhere, since the
    // pointer is then null.
    delete m_titleView.data();
}

void NavigationItem::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void NavigationItem::setTitleView(View *view)
{
    if (!ViewSlot::replaceDeleting(m_titleView, view))
        return;
    emit changed();
}

BarButtonItem *NavigationItem::leftBarButtonItem() const
{
    const QList<BarButtonItem *> items = leftBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem *item, bool animated)
{
    setLeftBarButtonItems(item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{}, animated);
}

QList<BarButtonItem *> NavigationItem::leftBarButtonItems() const
{
    return live(m_leftItems);
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem *> &items, bool)
{
    replaceItems(m_leftItems, items);
}

BarButtonItem *NavigationItem::rightBarButtonItem() const
{
    const QList<BarButtonItem *> items = rightBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

void NavigationItem::setRightBarButtonItem(BarButtonItem *item, bool animated)
{
    setRightBarButtonItems(item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{}, animated);
}

QList<BarButtonItem *> NavigationItem::rightBarButtonItems() const
{
    return live(m_rightItems);
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem *> &items, bool)
{
    replaceItems(m_rightItems, items);
}

void NavigationItem::setBackBarButtonItem(BarButtonItem *item)
{
    if (item == m_backBarButtonItem)
        return;
    if (BarButtonItem *old = m_backBarButtonItem) {
        // Disconnected first, so that a release that destroys the old item does not emit changed()
        // in the middle of the swap.
        disconnect(old, nullptr, this, nullptr);
        Ownership::release(old, this);
    }
    m_backBarButtonItem = item;
    watch(item);
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides, bool)
{
    if (hides == m_hidesBackButton)
        return;
    m_hidesBackButton = hides;
    emit changed();
}

void NavigationItem::replaceItems(QList<QPointer<BarButtonItem>> &slot, const QList<BarButtonItem *> &items)
{
    const QList<BarButtonItem *> old = live(slot);
    // The new list is in place before the old items are checked. From [A, B] to [B, C], B is kept
    // and A let go; an item that now stands on the other side is kept too.
    slot.clear();
    for (BarButtonItem *item : items) {
        if (item && !slot.contains(item))
            slot.append(item);
    }
    for (BarButtonItem *item : old) {
        if (items.contains(item) || m_leftItems.contains(item) || m_rightItems.contains(item))
            continue;
        disconnect(item, nullptr, this, nullptr);
        // A custom view is taken out of the view that shows it, which would otherwise go on
        // holding it.
        if (View *view = item->customView())
            view->removeFromSuperview();
        Ownership::release(item, this);
    }
    for (BarButtonItem *item : items)
        watch(item);
    emit changed();
}

void NavigationItem::watch(BarButtonItem *item)
{
    if (!item)
        return;
    Ownership::adopt(item, this);
    connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
    // QPointers are cleared before destroyed is emitted, so a listener reading the lists then no
    // longer finds the item. Unique connections let the same item be watched again without doubled
    // signals.
    connect(item, &QObject::destroyed, this, &NavigationItem::changed, Qt::UniqueConnection);
}

View *NavigationItem::titleView() const
{
    return m_titleView;
}

BarButtonItem *NavigationItem::backBarButtonItem() const
{
    return m_backBarButtonItem;
}
