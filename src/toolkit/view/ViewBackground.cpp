/*
 * Keeps two values in a view's side storage: the picture as it was given, and a shared Holder that
 * points weakly at the image view. Setting a picture stores it, gets or makes the image view,
 * gives that a resizable form of the picture and puts it behind the other subviews. The holder
 * answers for the image view only while it has no parent; after that the parent owns it.
 */
#include "toolkit/view/ViewBackground.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/SideStorage.h"

#include <QPointer>

#include <memory>

namespace {

const QString imageKey = QStringLiteral("backgroundImage");
const QString imageViewKey = QStringLiteral("bgImageView");

// Holds the image view for the view; one that never got a superview goes with the holder.
struct Holder
{
    // Turns null when the image view is deleted elsewhere, and bgImageView() then makes a new one.
    QPointer<ImageView> imageView;
    ~Holder()
    {
        if (imageView && !imageView->parentWidget())
            delete imageView.data();
    }
};

std::shared_ptr<Holder> holderOf(View *view)
{
    // The storage keeps a shared pointer, so the copies returned here refer to one Holder and a
    // change made through one is seen by the next call.
    if (auto *holder = SideStorage::find<std::shared_ptr<Holder>>(view, imageViewKey))
        return *holder;
    auto holder = std::make_shared<Holder>();
    SideStorage::setValue(view, imageViewKey, holder);
    return holder;
}

} // namespace

namespace ViewBackground {

void setBackgroundImage(View *view, const Image &image)
{
    setBackgroundImage(view, image, 0);
}

void setBackgroundImage(View *view, const Image &image, int fileMode)
{
    if (!view)
        return;
    SideStorage::setValue(view, imageKey, image);
    ImageView *imageView = bgImageView(view);
    if (fileMode == 0)
        imageView->setImage(image.resizableImage(QMarginsF(), Image::ResizingMode::Tile));
    else if (fileMode == 1)
        imageView->setImage(image.resizableImage(QMarginsF(), Image::ResizingMode::Stretch));
    // Done at each call, so an image view given through setBgImageView() gets into the view too.
    // Adding comes first, since only a subview can be sent to the back.
    view->addSubview(imageView);
    view->sendSubviewToBack(imageView);
}

Image backgroundImage(const View *view)
{
    const Image *image = SideStorage::find<Image>(view, imageKey);
    return image ? *image : Image();
}

ImageView *bgImageView(View *view)
{
    if (!view)
        return nullptr;
    std::shared_ptr<Holder> holder = holderOf(view);
    if (!holder->imageView)
        holder->imageView = new ImageView(view->bounds());
    return holder->imageView;
}

void setBgImageView(View *view, ImageView *imageView)
{
    if (!view)
        return;
    std::shared_ptr<Holder> holder = holderOf(view);
    // The test for a different view matters: setting the same image view again must not delete it.
    // One that has a parent stays where it is.
    if (holder->imageView && holder->imageView != imageView && !holder->imageView->parentWidget())
        delete holder->imageView.data();
    holder->imageView = imageView;
}

} // namespace ViewBackground
