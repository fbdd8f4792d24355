#pragma once

#include "platform/ui/table/TableViewCell.h"

class GoodsModel;
class ImageView;
class Label;

// A product of the coin store: its picture, name, price with its unit, the limited-stock tag
// and a separator that the last row hides.
class GoodsCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GoodsCell)

public:
    static constexpr double rowHeight = 66;

    explicit GoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~GoodsCell() override;

    void setupCellWithGoods(const GoodsModel &goods);
    void hideBottomLine(bool hide);

    ImageView *goodsImageView() const { return m_goodsImageView; }
    Label *goodsNameLabel() const { return m_goodsNameLabel; }
    Label *costLabel() const { return m_costLabel; }
    ImageView *limitTagView() const { return m_limitTagView; }
    View *bottomLineView() const { return m_bottomLineView; }

private:
    ImageView *m_goodsImageView = nullptr;
    Label *m_goodsNameLabel = nullptr;
    Label *m_costLabel = nullptr;
    ImageView *m_limitTagView = nullptr;
    View *m_bottomLineView = nullptr;
};
