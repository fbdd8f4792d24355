/*
 * Steps through a list of pictures on a dimmed layer, one tap at a time, and disposes of itself
 * after the last. The list has to be set before the view joins a superview, because that is when
 * the first picture is put up.
 */
#include "player/screens/GestureInstroduceView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/TapGestureRecognizer.h"

GestureInstroduceView::GestureInstroduceView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0, 0, 0, int(255 * 0.5)));
    m_imageView = new ImageView(bounds());
    m_imageView->setContentMode(ContentMode::Center);
    m_imageView->setUserInteractionEnabled(false);
    addSubview(m_imageView);
    addGestureRecognizer(new TapGestureRecognizer(this, [this](GestureRecognizer *) { handleTap(); }));
}

GestureInstroduceView::~GestureInstroduceView() = default;

void GestureInstroduceView::setImageArray(const QList<Image> &images)
{
    m_imageArray = images;
}

void GestureInstroduceView::didMoveToSuperview()
{
    View::didMoveToSuperview();
    if (superview() && !m_imageArray.isEmpty())
        m_imageView->setImage(m_imageArray.first());
}

void GestureInstroduceView::layoutSubviews()
{
    m_imageView->setFrame(bounds());
}

// With three pictures, taps one and two show indexes 1 and 2, and the third tap closes the view.
// An empty list closes on the first tap.
void GestureInstroduceView::handleTap()
{
    m_currentIndex += 1;
    if (m_currentIndex >= m_imageArray.size()) {
        removeFromSuperview();
        // Deletion is deferred because this runs inside the callback of the view's own tap
        // recognizer.
        deleteLater();
        return;
    }
    m_imageView->setImage(m_imageArray.at(m_currentIndex));
}
