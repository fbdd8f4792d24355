/*
 * Lays out one product row at fixed positions for a 375-point width and fills it from a
 * GoodsModel. The constructor makes the subviews once; setupCellWithGoods then replaces what they
 * show each time the cell is used, and hideBottomLine switches the separator separately.
 */
#include "mine/screens/GoodsCell.h"

#include "mine/data/GoodsModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"

GoodsCell::GoodsCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setAccessoryType(AccessoryType::DisclosureIndicator);
    m_goodsImageView = new ImageView(QRectF(15, 8, 50, 50));
    m_goodsImageView->setContentMode(View::ContentMode::ScaleAspectFill);
    m_goodsImageView->setClipsToBounds(true);
    m_goodsImageView->setCornerRadius(4);
    m_goodsNameLabel = MineParts::label(QRectF(77, 11, 220, 20), 15, QColor(0x33, 0x33, 0x33));
    m_costLabel = MineParts::label(QRectF(77, 36, 180, 18), 14, QColor(0xfd, 0xb3, 0x2e));
    m_limitTagView = new ImageView(QRectF(300, 13, 32, 16));
    m_limitTagView->setImage(Image::named(QStringLiteral("store_limit_tag")));
    // The flexible left margin keeps the tag at its distance from the right edge when the row is
    // wider than 375.
    m_limitTagView->setAutoresizingMask(View::FlexibleLeftMargin);
    m_bottomLineView = MineParts::line(QRectF(15, rowHeight - 0.5, 360, 0.5));
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (View *view : {static_cast<View *>(m_goodsImageView), static_cast<View *>(m_goodsNameLabel),
                       static_cast<View *>(m_costLabel), static_cast<View *>(m_limitTagView), m_bottomLineView})
        contentView()->addSubview(view);
}

GoodsCell::~GoodsCell() = default;

void GoodsCell::setupCellWithGoods(const GoodsModel &goods)
{
    ImageViewLoading::setImageWithURL(m_goodsImageView, goods.product_img_url, QStringLiteral("setting_logo"));
    m_goodsNameLabel->setText(goods.product_name);
    m_costLabel->setText(MineParts::priceText(goods.cost_fee, goods.cost_fee_object));
    // Set both ways, so a reused cell doesn't keep the previous product's tag.
    m_limitTagView->setHidden(!goods.is_num_limit);
    // An unlimited product adds an empty last part, whose joining space trimmed() removes: "Cup
    // 120 " becomes "Cup 120".
    setAccessibilityLabel(QStringList{goods.product_name, m_costLabel->text(),
                                      goods.is_num_limit ? QStringLiteral("限量") : QString()}
                              .join(QLatin1Char(' '))
                              .trimmed());
}

void GoodsCell::hideBottomLine(bool hide)
{
    m_bottomLineView->setHidden(hide);
}
