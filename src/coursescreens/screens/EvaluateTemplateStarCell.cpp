/*
 * Draws one rated item as a caption and a five-star bar, and reports touches on the bar. Data
 * comes in through shouldUpdateCellWithObject, which fills both views from the row's item; a touch
 * goes out through starRatingView to the delegate, without changing the item's score here.
 */
#include "coursescreens/screens/EvaluateTemplateStarCell.h"

#include "coursescreens/screens/EvaluateTemplateStarCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/widget/VRStarRatingView.h"

EvaluateTemplateStarCell::EvaluateTemplateStarCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 320, kRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_lblEvaluateItem = new Label(QRectF(15, 13, 110, 24));
    m_lblEvaluateItem->setFont(Font::systemFont(15));
    m_vStar = new VRStarRatingView(QRectF(135, 10, 150, 30), 5);
    m_vStar->setDelegate(this);
    contentView()->addSubview(m_lblEvaluateItem);
    contentView()->addSubview(m_vStar);
}

EvaluateTemplateStarCell::~EvaluateTemplateStarCell() = default;

EvaluateTemplateStarCellObj *EvaluateTemplateStarCell::cellObj() const
{
    return m_cellObj;
}

bool EvaluateTemplateStarCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<EvaluateTemplateStarCellObj *>(object);
    // A row of another kind leaves the cell as it was, yet still counts as handled.
    if (!row)
        return true;
    const DimensionItemModel::Ptr item = row->dimension();
    m_lblEvaluateItem->setText(item ? item->content_name : QString());
    // An item that is missing or not yet rated counts as 0, which also clears the stars a reused
    // cell showed before.
    const double score = item && item->user_score.isValid() ? item->user_score.toDouble() : 0;
    // The bar takes a fraction of its full width: a score of 4 becomes 0.8, which is four of the
    // five stars.
    m_vStar->setRating(float(score / 5), true);
    m_vStar->setAccessibilityLabel(item ? item->content_name : QString());
    m_cellObj = row;
    return true;
}

void EvaluateTemplateStarCell::starRatingView(VRStarRatingView *, float starLevel)
{
    m_delegate.tell(&EvaluateTemplateStarCellDelegate::evaluateTemplateStarCell, this, starLevel);
}
