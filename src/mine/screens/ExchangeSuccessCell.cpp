/*
 * Shows two products per row in tiles built alike by makeTile, whose pointers are kept in separate
 * left and right members and grouped into a Tile again for filling. A tap goes from the tile's
 * button through its action to showGoods, which passes the product id to the showGoodsDetail
 * callback. The products are held weakly, so a tap after they are gone does nothing.
 */
#include "mine/screens/ExchangeSuccessCell.h"

#include "mine/data/GoodsModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"

namespace {

// Tiles at 10 and 193 fill a 375 row with margins of 10 and a gap of 11: 10 to 182 and 193 to 365.
// With the top offset of 8, the height of 115 ends at the row height of 123.
constexpr double kTileWidth = 172;
constexpr double kTileHeight = 115;

} // namespace

ExchangeSuccessCell::ExchangeSuccessCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(MineParts::tableBackground());
    const Tile left = makeTile(10);
    m_leftGoodsView = left.view;
    m_leftGoodsImageView = left.image;
    m_leftGoodsNameLabel = left.name;
    m_leftIsLimitTagView = left.limitTag;
    const Tile right = makeTile(193);
    m_rightGoodsView = right.view;
    m_rightGoodsImageView = right.image;
    m_rightGodosNameLabel = right.name;
    m_rightIsLimitTagView = right.limitTag;
    m_leftGoodsView->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowLeftGoods(); });
    m_rightGoodsView->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowRightGoods(); });
}

ExchangeSuccessCell::~ExchangeSuccessCell() = default;

ExchangeSuccessCell::Tile ExchangeSuccessCell::makeTile(double left)
{
    Tile tile;
    tile.view = new Button(QRectF(left, 8, kTileWidth, kTileHeight));
    tile.view->setBackgroundColor(Qt::white);
    tile.view->setCornerRadius(4);
    // Centred across the tile: 46 + 80 + 46 = 172.
    tile.image = new ImageView(QRectF(46, 8, 80, 72));
    tile.image->setContentMode(View::ContentMode::ScaleAspectFit);
    tile.name = MineParts::label(QRectF(8, 86, kTileWidth - 16, 20), 13, QColor(0x33, 0x33, 0x33));
    tile.name->setTextAlignment(Qt::AlignCenter);
    // Ends 6 short of the tile's right edge, as far as it lies from the top.
    tile.limitTag = new ImageView(QRectF(kTileWidth - 38, 6, 32, 16));
    tile.limitTag->setImage(Image::named(QStringLiteral("store_limit_tag")));
    // The tile takes the taps; what it shows only draws.
    const QList<View *> parts{tile.image, tile.name, tile.limitTag};
    for (View *part : parts) {
        part->setUserInteractionEnabled(false);
        tile.view->addSubview(part);
    }
    contentView()->addSubview(tile.view);
    return tile;
}

void ExchangeSuccessCell::fillTile(const Tile &tile, const GoodsModel &goods)
{
    ImageViewLoading::setImageWithURL(tile.image, goods.product_img_url, QStringLiteral("setting_logo"));
    tile.name->setText(goods.product_name);
    // Set both ways, because a reused tile may still show or hide the tag for its earlier product.
    tile.limitTag->setHidden(!goods.is_num_limit);
    tile.view->setAccessibilityLabel(goods.product_name);
}

void ExchangeSuccessCell::configureCellWithLeftGoods(const std::shared_ptr<GoodsModel> &left,
                                                     const std::shared_ptr<GoodsModel> &right)
{
    // Replaced even when null, so that a reused cell's tap cannot open the product of its earlier
    // row.
    m_leftGoods = left;
    m_rightGoods = right;
    if (left)
        fillTile(Tile{m_leftGoodsView, m_leftGoodsImageView, m_leftGoodsNameLabel, m_leftIsLimitTagView}, *left);
    // Also brings the tile back when a cell that showed an odd last product is reused for a full
    // pair.
    m_rightGoodsView->setHidden(!right);
    if (right)
        fillTile(Tile{m_rightGoodsView, m_rightGoodsImageView, m_rightGodosNameLabel, m_rightIsLimitTagView}, *right);
}

void ExchangeSuccessCell::showGoods(const std::weak_ptr<GoodsModel> &goods)
{
    // The locked pointer keeps the product alive through the call; an unset callback is passed
    // over.
    const std::shared_ptr<GoodsModel> product = goods.lock();
    if (product && showGoodsDetail)
        showGoodsDetail(product->product_id);
}

void ExchangeSuccessCell::actionShowLeftGoods()
{
    showGoods(m_leftGoods);
}

void ExchangeSuccessCell::actionShowRightGoods()
{
    showGoods(m_rightGoods);
}
