#pragma once

#include "platform/ui/ImageView.h"

#include <QPixmap>

#include <functional>

// The picture of a photo page: reports single and double taps like VQTapDetectingView, and
// draws a large picture shrunk once per zoom rather than on every paint, so that paging
// through big photos stays smooth.
class VQTapDetectingImageView : public ImageView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VQTapDetectingImageView)

public:
    using TapHandler = std::function<void(View *, const QPointF &)>;

    explicit VQTapDetectingImageView(const QRectF &frame = QRectF());
    ~VQTapDetectingImageView() override;

    void setSingleTapHandler(TapHandler handler) { m_single = std::move(handler); }
    void setDoubleTapHandler(TapHandler handler) { m_double = std::move(handler); }

    void touchesEnded(const Touch &touch) override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    TapHandler m_single;
    TapHandler m_double;
    QPixmap m_shrunk;
    qint64 m_shrunkKey = 0;
};
