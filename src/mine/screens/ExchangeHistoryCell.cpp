/*
 * Builds the row's views once in the constructor and refills them for each record, so that a
 * reused cell takes a new picture, sentence and accessibility label together. The separator is not
 * part of the filling: whoever prepares the row must also call hideBottomLine, or a reused cell
 * keeps its earlier state.
 */
#include "mine/screens/ExchangeHistoryCell.h"

#include "mine/data/ExchangeHistoryModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/image/ImageViewLoading.h"

ExchangeHistoryCell::ExchangeHistoryCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_goodsImageView = new ImageView(QRectF(15, 8, 50, 50));
    m_goodsImageView->setContentMode(View::ContentMode::ScaleAspectFill);
    m_goodsImageView->setClipsToBounds(true);
    m_goodsImageView->setCornerRadius(4);
    m_nameLabel = MineParts::label(QRectF(77, 6, 283, 54), 14, QColor(0x33, 0x33, 0x33));
    m_nameLabel->setNumberOfLines(3);
    m_nameLabel->setAutoresizingMask(View::FlexibleWidth);
    // Half a point high and flush with the row's lower edge: 65.5 to 66.
    m_bottomLine = MineParts::line(QRectF(15, rowHeight - 0.5, 360, 0.5));
    for (View *view : {static_cast<View *>(m_goodsImageView), static_cast<View *>(m_nameLabel), m_bottomLine})
        contentView()->addSubview(view);
}

ExchangeHistoryCell::~ExchangeHistoryCell() = default;

QString ExchangeHistoryCell::sentence(const ExchangeHistoryModel &model)
{
    // One arg() call with all six values replaces the markers in a single pass, so a "%1" inside a
    // product name stays plain text. The cost is printed without decimals: 60.0 becomes "60".
    return QStringLiteral("您于%1兑换了%2%3 %4 花费 %5 %6")
        .arg(DateFormat::stringWithFormat(model.exchange_date, QStringLiteral("yyyy.MM.dd")),
             QString::number(model.exchange_num), model.unit_name, model.product_name,
             QString::asprintf("%.0f", model.cost_fee), model.cost_fee_object);
}

void ExchangeHistoryCell::setupCellWithExchangeHistoryModel(const ExchangeHistoryModel &model)
{
    ImageViewLoading::setImageWithURL(m_goodsImageView, model.product_img_url, QStringLiteral("setting_logo"));
    m_nameLabel->setText(sentence(model));
    setAccessibilityLabel(m_nameLabel->text());
}

void ExchangeHistoryCell::hideBottomLine(bool hide)
{
    m_bottomLine->setHidden(hide);
}
