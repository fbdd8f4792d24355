#pragma once

#include "platform/ui/table/IndexPath.h"

#include <QPointer>

#include <optional>

class FocusFrame;
class QFocusEvent;
class QWidget;

// The row or item the keyboard is on inside a list or a grid, and the frame drawn over it
// while the list has the keyboard focus. The row framed is the one screen readers are told
// has the focus, so that moving by the arrows is heard as well as seen.
class KeyboardCursor final
{
public:
    KeyboardCursor() = default;
    Q_DISABLE_COPY_MOVE(KeyboardCursor)

    // Frames `cell`, the row or item at `at`, while the list has the focus and the focus is
    // drawn; else frames nothing. Returns whether the place or the showing of the frame
    // changed since the call before.
    bool place(QWidget *list, const std::optional<IndexPath> &at, QWidget *cell);

    // The row or item framed now, or none.
    QWidget *framed() const;

    // Where the keyboard starts as the list takes the focus: `preferred` (the row the user
    // chose) while it is on screen, else the first on screen, else `first`.
    static std::optional<IndexPath> start(const std::optional<IndexPath> &preferred, bool preferredOnScreen,
                                          const QList<IndexPath> &onScreen, const std::optional<IndexPath> &first);

    // Whether the focus came by Tab or Shift+Tab: then the row is brought into view, where
    // a focus given by a tap leaves the list as it is.
    static bool byKey(const QFocusEvent *event);

private:
    QPointer<FocusFrame> m_frame;
    QPointer<QWidget> m_framed;
    bool m_shown = false;
    std::optional<IndexPath> m_at;
};
