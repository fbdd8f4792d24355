#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

// A view that draws a picture by its content mode. A template picture takes the view's tint.
class ImageView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageView)

public:
    explicit ImageView(const QRectF &frame = QRectF());
    // Framed at the origin with the picture's size.
    explicit ImageView(const Image &image);
    ~ImageView() override;

    Image image() const { return m_image; }
    void setImage(const Image &image);
    // Drawn darker, as the picture of a pressed button.
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

    // Where a picture of `imageSize` lies in `bounds` for a content mode.
    static QRectF imageRect(const QSizeF &imageSize, const QRectF &bounds, ContentMode mode);

private:
    Image m_image;
    bool m_dimmed = false;
};
