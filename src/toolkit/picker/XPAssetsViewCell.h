#pragma once

#include "platform/ui/table/CollectionViewCell.h"
#include "toolkit/picker/XPAsset.h"

#include <QImage>

// A thumbnail of the grid, drawn in one pass: the picture, for a video a shade along the
// bottom with the duration and a camera mark, and the round badge that carries the asset's
// number while it is chosen.
class XPAssetsViewCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPAssetsViewCell)

public:
    explicit XPAssetsViewCell(const QRectF &frame = QRectF(0, 0, 78, 78));
    ~XPAssetsViewCell() override;

    XPAssetPtr asset() const { return m_asset; }
    // The asset with its thumbnail (null until it is made) and its number in the choice.
    void bind(const XPAssetPtr &asset, const QImage &image, qint64 index);
    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    XPAsset::Type type() const { return m_asset ? m_asset->type() : XPAsset::Type::Photo; }
    // The duration text.
    QString title() const { return m_title; }
    // Drawn only while the cell is selected.
    qint64 index() const { return m_index; }
    void setIndex(qint64 index);

    void setSelected(bool selected) override;
    void prepareForReuse() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    XPAssetPtr m_asset;
    QImage m_image;
    QString m_title;
    qint64 m_index = 0;
};
