#pragma once

#include "platform/ui/table/TableViewCell.h"

class ExchangeHistoryModel;
class ImageView;
class Label;

// One past exchange told as a sentence: "您于2015.03.05兑换了2个 P 花费 60 金币", beside the
// product's picture, over a separator that the last row hides.
class ExchangeHistoryCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExchangeHistoryCell)

public:
    static constexpr double rowHeight = 66;

    explicit ExchangeHistoryCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExchangeHistoryCell() override;

    // The sentence for one exchange.
    static QString sentence(const ExchangeHistoryModel &model);

    void setupCellWithExchangeHistoryModel(const ExchangeHistoryModel &model);
    void hideBottomLine(bool hide);

    ImageView *goodsImageView() const { return m_goodsImageView; }
    Label *nameLabel() const { return m_nameLabel; }
    View *bottomLine() const { return m_bottomLine; }

private:
    ImageView *m_goodsImageView = nullptr;
    Label *m_nameLabel = nullptr;
    View *m_bottomLine = nullptr;
};
