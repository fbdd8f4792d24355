/*
 * Receives the picture grid's taps as its delegate and passes them on to its own.
 */
#include "exam/screens/ImageAddController.h"

ImageAddController::ImageAddController(QObject *parent)
    : NewBlogPictureController(parent)
{
    // Qualified because this class's own setDelegate hides the base's and takes another type.
    NewBlogPictureController::setDelegate(this);
}

ImageAddController::~ImageAddController() = default;

void ImageAddController::newBlogPictureController(NewBlogPictureController *, qint64 index, const QList<Image> &pictures)
{
    if (ImageAddControllerDelegete *target = delegate())
        target->imageAddController(this, index, pictures);
}
