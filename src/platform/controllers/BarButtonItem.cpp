/*
 * Holds what a bar draws for one item and the action a tap runs. Setters store a value and emit
 * changed, by which a bar can learn to redraw; setAction stays silent, since the action is not
 * drawn. trigger runs the stored action if the item is enabled and its target, when it had one,
 * still lives.
 */
#include "platform/controllers/BarButtonItem.h"

#include "platform/ui/View.h"
#include "platform/ui/ViewSlot.h"

BarButtonItem::BarButtonItem(View *customView, QObject *parent)
    : QObject(parent)
{
    setCustomView(customView);
}

BarButtonItem::BarButtonItem(const QString &title, Style style, QObject *target, Action action, QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_style(style)
{
    setAction(target, std::move(action));
}

BarButtonItem::BarButtonItem(const Image &image, Style style, QObject *target, Action action, QObject *parent)
    : QObject(parent)
    , m_image(image)
    , m_style(style)
{
    setAction(target, std::move(action));
}

BarButtonItem::~BarButtonItem()
{
    // The guarded pointer is null if the view was destroyed elsewhere first, and deleting null
    // does nothing.
    delete m_customView.data();
}

BarButtonItem *BarButtonItem::flexibleSpace()
{
    auto *item = new BarButtonItem(nullptr);
    item->m_systemItem = SystemItem::FlexibleSpace;
    return item;
}

BarButtonItem *BarButtonItem::fixedSpace(double width)
{
    auto *item = new BarButtonItem(nullptr);
    item->m_systemItem = SystemItem::FixedSpace;
    item->m_width = width;
    return item;
}

void BarButtonItem::setCustomView(View *view)
{
    // A false answer means the slot did not change, so there is nothing to announce.
    if (!ViewSlot::replaceDeleting(m_customView, view))
        return;
    emit changed();
}

void BarButtonItem::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void BarButtonItem::setImage(const Image &image)
{
    m_image = image;
    emit changed();
}

void BarButtonItem::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_customView)
        m_customView->setEnabled(enabled);
    emit changed();
}

void BarButtonItem::setWidth(double width)
{
    m_width = width;
    emit changed();
}

void BarButtonItem::setTintColor(const QColor &color)
{
    m_tintColor = color;
    emit changed();
}

void BarButtonItem::setAction(QObject *target, Action action)
{
    m_target = target;
    // Remembered apart because a guarded pointer reads null both when no target was given and when
    // the target has died; trigger must run the action in the first case and not in the second.
    m_hasTarget = target != nullptr;
    m_action = std::move(action);
}

void BarButtonItem::trigger()
{
    if (!m_enabled || !m_action || (m_hasTarget && !m_target))
        return;
    // Runs a copy, so the action may call setAction or delete the item without destroying the
    // function being executed.
    const Action action = m_action;
    action(this);
}

View *BarButtonItem::customView() const
{
    return m_customView;
}
