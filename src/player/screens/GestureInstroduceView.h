#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <QList>

class ImageView;

// The help over the player: one picture of a gesture after another, a tap for the next;
// the last tap removes it.
class GestureInstroduceView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GestureInstroduceView)

public:
    explicit GestureInstroduceView(const QRectF &frame = QRectF());
    ~GestureInstroduceView() override;

    QList<Image> imageArray() const { return m_imageArray; }
    void setImageArray(const QList<Image> &images);
    ImageView *imageView() const { return m_imageView; }
    int currentIndex() const { return m_currentIndex; }

    void handleTap();

protected:
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    QList<Image> m_imageArray;
    ImageView *m_imageView = nullptr;
    int m_currentIndex = 0;
};
