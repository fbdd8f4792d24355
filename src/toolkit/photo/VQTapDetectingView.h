#pragma once

#include "platform/ui/View.h"

#include <functional>

// A view that reports single and double taps, with the touch's place in its coordinates.
class VQTapDetectingView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VQTapDetectingView)

public:
    using TapHandler = std::function<void(View *, const QPointF &)>;

    explicit VQTapDetectingView(const QRectF &frame = QRectF());
    ~VQTapDetectingView() override;

    void setSingleTapHandler(TapHandler handler) { m_single = std::move(handler); }
    void setDoubleTapHandler(TapHandler handler) { m_double = std::move(handler); }

    void touchesEnded(const Touch &touch) override;

private:
    TapHandler m_single;
    TapHandler m_double;
};
