#pragma once

#include "platform/ui/View.h"

class ActivityIndicator;

// The course browser's content area: black, clipping, with a busy indicator under the
// embedded screen.
class EBContainView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBContainView)

public:
    explicit EBContainView(const QRectF &frame = QRectF());
    ~EBContainView() override;

    ActivityIndicator *indicator() const { return m_indicator; }
    void showIndicator();
    void stopIndicator();

protected:
    void layoutSubviews() override;

private:
    ActivityIndicator *m_indicator = nullptr;
};
