#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

class QEvent;

// Tells of the pointer moving or pressing anywhere in the application's window, whatever is
// under it (a web page included), before the widget there handles it: a screen whose controls
// fade away brings them back for a mouse user as it does for a key. Watches while it lives.
class PointerActivity final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PointerActivity)

public:
    explicit PointerActivity(QObject *parent = nullptr);
    ~PointerActivity() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void acted();

private:
    // Where the last move put the pointer: Qt sends a move of its own, at the same place, when
    // what lies under the pointer changes (the very bars this brings back fading away).
    std::optional<QPointF> m_lastMove;
};
