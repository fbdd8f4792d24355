#pragma once

#include <QPointer>
#include <QWidget>

// The frame drawn over the row or cell that the keyboard is on inside a list or grid. It
// lies on top of the row's own views, as a row is made of views that paint over their
// parent, and lets every touch through.
class FocusFrame final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusFrame)

public:
    // Puts the frame of the slot over the target (made at first use), or hides it when there
    // is no target. The frame lives inside the target, so a row given back for reuse or
    // released takes it along and it never stays behind on screen.
    static void place(QPointer<FocusFrame> &slot, QWidget *target);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FocusFrame();
};
