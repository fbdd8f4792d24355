/*
 * Keeps the frame, the place and the framed widget of a list's keyboard cursor in step, and tells
 * accessibility when the focused row changes. The list passes its current state to place(), which
 * compares it with what the last call stored.
 */
#include "platform/ui/KeyboardCursor.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/KeyboardFocus.h"

#include <QFocusEvent>
#include <QWidget>

bool KeyboardCursor::place(QWidget *list, const std::optional<IndexPath> &at, QWidget *cell)
{
    const bool shown = list->hasFocus() && KeyboardFocus::isFocusShown() && at;
    QWidget *target = shown ? cell : nullptr;
    FocusFrame::place(m_frame, target);
    const bool changed = m_shown != shown || m_at != at;
    // The cell can differ while the place stays the same, as when a list swaps its row widget.
    // That is announced again but does not count as a change for the caller.
    const bool moved = target != m_framed.data();
    m_shown = shown;
    m_at = at;
    m_framed = target;
    // Told once the frame is there, so that the row reads as focused when asked.
    if (target && (moved || changed))
        AccessibleViews::itemFocused(target);
    return changed;
}

QWidget *KeyboardCursor::framed() const
{
    return m_framed;
}

std::optional<IndexPath> KeyboardCursor::start(const std::optional<IndexPath> &preferred, bool preferredOnScreen,
                                               const QList<IndexPath> &onScreen, const std::optional<IndexPath> &first)
{
    if (preferred && preferredOnScreen)
        return preferred;
    // The result is empty only when nothing is on screen and `first` is empty too.
    return onScreen.isEmpty() ? first : std::optional<IndexPath>(onScreen.first());
}

bool KeyboardCursor::byKey(const QFocusEvent *event)
{
    return event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
}
