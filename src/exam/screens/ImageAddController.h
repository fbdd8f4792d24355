#pragma once

#include "toolkit/picker/NewBlogPictureCell.h"
#include "toolkit/picker/NewBlogPictureController.h"

class ImageAddController;

// The grid's items are the composer's picture cells: a thumbnail and its delete button.
using ImageAddCell = NewBlogPictureCell;

// Told when a picture of the grid is tapped, with all the upload pictures.
class ImageAddControllerDelegete
{
public:
    virtual ~ImageAddControllerDelegete() = default;
    virtual void imageAddController(ImageAddController *controller, qint64 index, const QList<Image> &pictures) = 0;
};

// The scenario composer's picture grid. Pictures are prepared as for a new post: an upload
// copy of at most 204,800 bytes and 640 points a side, and a 140-point thumbnail, made off
// the main thread and added in the order chosen. It sets no limit; the page does.
class ImageAddController final : public NewBlogPictureController, private NewBlogPictureControllerDelegete
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageAddController)

public:
    explicit ImageAddController(QObject *parent = nullptr);
    ~ImageAddController() override;

    ImageAddControllerDelegete *delegate() const { return m_imageDelegate.get(); }
    void setDelegate(ImageAddControllerDelegete *delegate) { m_imageDelegate.reset(delegate); }

private:
    void newBlogPictureController(NewBlogPictureController *controller, qint64 index,
                                  const QList<Image> &pictures) override;

    GuardedRef<ImageAddControllerDelegete> m_imageDelegate;
};
