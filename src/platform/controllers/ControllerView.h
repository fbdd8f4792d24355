#pragma once

#include "platform/ui/View.h"

#include <functional>

// The view a screen makes for itself: it tells its screen when its size changes, at once
// and in fractional points.
class ControllerView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ControllerView)

public:
    explicit ControllerView(const QRectF &frame = QRectF());
    ~ControllerView() override;

    void setOnResize(std::function<void()> onResize) { m_onResize = std::move(onResize); }

protected:
    void boundsDidChange(const QRectF &old) override;

private:
    std::function<void()> m_onResize;
};
