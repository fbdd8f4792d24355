#pragma once

#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "toolkit/picker/XPAsset.h"

#include <QPointer>

#include <functional>

class Button;
class CollectionView;
class NewBlogPictureController;
class TableViewCell;

// Told when a picture of the grid is tapped.
class NewBlogPictureControllerDelegete
{
public:
    virtual ~NewBlogPictureControllerDelegete() = default;
    virtual void newBlogPictureController(NewBlogPictureController *controller, qint64 index,
                                          const QList<Image> &pictures) = 0;
};

// The composer's picture grid: each picture compressed once when added (at most 204,800
// bytes and 640 points a side) beside its thumbnail, with a delete button on each. It sets
// no limit on the number of pictures; its owner does.
class NewBlogPictureController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewBlogPictureController)

public:
    static constexpr double maxFileSize = 204800;
    static constexpr double maxSide = 640;
    static constexpr double thumbnailSide = 140;
    static constexpr double itemSide = 78;
    static constexpr double spacing = 10;
    static constexpr int columns = 4;

    explicit NewBlogPictureController(QObject *parent = nullptr);
    ~NewBlogPictureController() override;

    NewBlogPictureControllerDelegete *delegate() const { return m_delegate.get(); }
    void setDelegate(NewBlogPictureControllerDelegete *delegate) { m_delegate.reset(delegate); }

    const QList<Image> &arrayOfPictures() const { return m_pictures; }
    const QList<Image> &arrayOfThumbnailPictures() const { return m_thumbnails; }
    CollectionView *collectionView();
    // The composer table's row that shows this grid, made once by its composer.
    TableViewCell *makePictureRow(const QString &reuseIdentifier);

    // The picture is compressed off the main thread; the completion runs once it is in.
    void addImage(const Image &image, std::function<void()> completion);
    // The assets' pictures are read and compressed off the main thread, then added in the
    // given order; unreadable ones are skipped.
    void loadAssets(const QList<XPAssetPtr> &assets, std::function<void()> completion);
    void deleteAt(Button *sender);
    QSizeF contentSize() const;

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;

    // The compressed picture of an image (JPEG data decoded back); thread-safe.
    static Image compressed(const Image &image);

protected:
    void loadView() override;

private:
    void append(const QList<std::pair<Image, Image>> &added);

    GuardedRef<NewBlogPictureControllerDelegete> m_delegate;
    QPointer<CollectionView> m_collectionView;
    QList<Image> m_pictures;
    QList<Image> m_thumbnails;
};
