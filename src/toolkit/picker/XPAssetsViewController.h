#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "toolkit/picker/XPAssetsGroup.h"

#include <QList>
#include <QPointer>

class Button;
class CollectionView;
class View;
class XPAssetsPickerController;

// The thumbnails of one album, newest first, chosen by taps up to the picker's maximum. The
// chosen ones carry their numbers in the order of choice, without gaps; the confirm button
// shows how many of the maximum are chosen and hands them back in that order.
//
// The album is read and the confirm bar built the first time the screen comes into view;
// coming back to it (from a screen pushed above) keeps the choice.
class XPAssetsViewController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPAssetsViewController)

public:
    explicit XPAssetsViewController(const XPAssetsGroupPtr &group, QObject *parent = nullptr);
    ~XPAssetsViewController() override;

    XPAssetsGroupPtr assetsGroup() const { return m_group; }
    QList<XPAssetPtr> assets() const { return m_assets; }
    CollectionView *collectionView() const;
    Button *confirmButton() const;
    // The chosen items in the order of choice.
    QList<IndexPath> choice() const { return m_choice; }
    // As a tap on the confirm button.
    void finishPickingAssets();

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    std::optional<bool> shouldSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didDeselectItem(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    XPAssetsPickerController *picker() const;
    qint64 maximum() const;
    void loadAssets();
    void buildConfirmBar();
    void updateConfirmTitle();
    // Thumbnails for the screenful around what is shown, made before they scroll in.
    void prefetchAround();

    XPAssetsGroupPtr m_group;
    QList<XPAssetPtr> m_assets;
    QList<IndexPath> m_choice;
    QPointer<CollectionView> m_collectionView;
    QPointer<Button> m_confirmButton;
    bool m_built = false;
};
