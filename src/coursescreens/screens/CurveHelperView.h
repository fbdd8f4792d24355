#pragma once

#include "platform/ui/View.h"

class Button;

// What the memory curve is and how to follow it, laid over the whole screen; its close
// button, or a tap anywhere, takes it away.
class CurveHelperView final : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurveHelperView)

public:
    explicit CurveHelperView(const QRectF &frame = QRectF());
    ~CurveHelperView() override;

    Button *btnClose() const { return m_btnClose; }
    void actionClose();

private:
    Button *m_btnClose = nullptr;
};
