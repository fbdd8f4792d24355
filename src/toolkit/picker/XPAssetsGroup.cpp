/*
 * Counts, walks and picks a poster from an album's asset list through one shared filter test, so
 * the three agree whatever filter is set.
 */
#include "toolkit/picker/XPAssetsGroup.h"

#include "toolkit/picker/XPThumbnailLoader.h"

XPAssetsGroup::XPAssetsGroup(Type type, const QString &name, const QString &folder, const QList<XPAssetPtr> &assets,
                             const QImage &posterPhoto)
    : m_type(type)
    , m_name(name)
    , m_folder(folder)
    , m_assets(assets)
    , m_posterPhoto(posterPhoto)
{
}

bool XPAssetsGroup::passes(const XPAsset &asset) const
{
    switch (m_filter) {
    case XPAssetsFilter::AllPhotos: return asset.type() == XPAsset::Type::Photo;
    case XPAssetsFilter::AllVideos: return asset.type() == XPAsset::Type::Video;
    default: return true;
    }
}

int XPAssetsGroup::numberOfAssets() const
{
    int count = 0;
    for (const XPAssetPtr &asset : m_assets)
        count += passes(*asset) ? 1 : 0;
    return count;
}

QImage XPAssetsGroup::posterImage() const
{
    XPAssetPtr newest;
    for (const XPAssetPtr &asset : m_assets) {
        // Strictly newer, so among assets of equal date the first in folder order wins.
        if (passes(*asset) && (!newest || asset->date() > newest->date()))
            newest = asset;
    }
    if (!newest)
        return {};
    // The stored poster fits whichever photo is newest, since the filter lets through either all
    // photos or none.
    return newest->type() == XPAsset::Type::Video ? XPThumbnailLoader::videoTile() : m_posterPhoto;
}

void XPAssetsGroup::enumerateAssets(const std::function<void(const XPAssetPtr &, int, bool *)> &block) const
{
    int index = 0;
    bool stop = false;
    for (const XPAssetPtr &asset : m_assets) {
        if (!passes(*asset))
            continue;
        // The index counts passing assets only: under AllVideos, a photo followed by two videos
        // gives 0 and 1.
        block(asset, index++, &stop);
        if (stop)
            return;
    }
}
