#pragma once

#include "toolkit/picker/XPAsset.h"
#include "toolkit/picker/XPAssetsFilter.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// An album of the photo library: the pictures folder itself (the saved photos) or one of its
// subfolders, as it was when the library listed it.
class XPAssetsGroup final
{
public:
    // The kinds of album the library knows, as bits; the pictures folder has only the first two.
    enum Type : unsigned {
        Library = 1,
        Album = 2,
        Event = 4,
        Faces = 8,
        SavedPhotos = 16,
        PhotoStream = 32,
        All = 0xFFFFFFFF,
    };

    // `assets` in the folder's order; `posterPhoto`, the thumbnail of the newest photo.
    XPAssetsGroup(Type type, const QString &name, const QString &folder, const QList<XPAssetPtr> &assets,
                  const QImage &posterPhoto);

    Type type() const { return m_type; }
    // The album's name property: the folder's name.
    QString name() const { return m_name; }
    QString folder() const { return m_folder; }

    XPAssetsFilter assetsFilter() const { return m_filter; }
    void setAssetsFilter(XPAssetsFilter filter) { m_filter = filter; }
    // Under the filter.
    int numberOfAssets() const;
    // The newest asset under the filter: a photo's thumbnail, or the video tile.
    QImage posterImage() const;
    // Under the filter, in the folder's order; `stop` set to true ends the walk.
    void enumerateAssets(const std::function<void(const XPAssetPtr &asset, int index, bool *stop)> &block) const;

private:
    bool passes(const XPAsset &asset) const;

    Type m_type;
    QString m_name;
    QString m_folder;
    QList<XPAssetPtr> m_assets;
    QImage m_posterPhoto;
    XPAssetsFilter m_filter = XPAssetsFilter::AllAssets;
};

using XPAssetsGroupPtr = std::shared_ptr<XPAssetsGroup>;
