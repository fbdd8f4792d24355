#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <functional>
#include <memory>

class Button;
class GoodsModel;
class ImageView;
class Label;

// Two hot goods side by side, each a tile with its picture, name and limited-stock tag; a tap
// on a tile asks for that product's detail. The right tile is hidden when there is no
// product for it.
class ExchangeSuccessCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExchangeSuccessCell)

public:
    static constexpr double rowHeight = 123;

    explicit ExchangeSuccessCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExchangeSuccessCell() override;

    // Called with the product id of the tile tapped.
    std::function<void(qint64 productId)> showGoodsDetail;

    // Held weakly: the success screen's manager owns them.
    std::shared_ptr<GoodsModel> leftGoods() const { return m_leftGoods.lock(); }
    std::shared_ptr<GoodsModel> rightGoods() const { return m_rightGoods.lock(); }
    void configureCellWithLeftGoods(const std::shared_ptr<GoodsModel> &left, const std::shared_ptr<GoodsModel> &right);

    void actionShowLeftGoods();
    void actionShowRightGoods();

    Button *leftGoodsView() const { return m_leftGoodsView; }
    ImageView *leftGoodsImageView() const { return m_leftGoodsImageView; }
    Label *leftGoodsNameLabel() const { return m_leftGoodsNameLabel; }
    ImageView *leftIsLimitTagView() const { return m_leftIsLimitTagView; }
    Button *rightGoodsView() const { return m_rightGoodsView; }
    ImageView *rightGoodsImageView() const { return m_rightGoodsImageView; }
    Label *rightGodosNameLabel() const { return m_rightGodosNameLabel; }
    ImageView *rightIsLimitTagView() const { return m_rightIsLimitTagView; }

private:
    struct Tile
    {
        Button *view = nullptr;
        ImageView *image = nullptr;
        Label *name = nullptr;
        ImageView *limitTag = nullptr;
    };
    Tile makeTile(double left);
    static void fillTile(const Tile &tile, const GoodsModel &goods);
    void showGoods(const std::weak_ptr<GoodsModel> &goods);

    std::weak_ptr<GoodsModel> m_leftGoods;
    std::weak_ptr<GoodsModel> m_rightGoods;
    Button *m_leftGoodsView = nullptr;
    ImageView *m_leftGoodsImageView = nullptr;
    Label *m_leftGoodsNameLabel = nullptr;
    ImageView *m_leftIsLimitTagView = nullptr;
    Button *m_rightGoodsView = nullptr;
    ImageView *m_rightGoodsImageView = nullptr;
    Label *m_rightGodosNameLabel = nullptr;
    ImageView *m_rightIsLimitTagView = nullptr;
};
