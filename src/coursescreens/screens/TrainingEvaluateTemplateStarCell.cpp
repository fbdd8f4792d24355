/*
 * Shows one rated item as a caption with stars and passes touches on to a delegate. The row object
 * fills the cell through shouldUpdateCellWithObject; a touch comes back through starRatingView and
 * leaves with the cell itself, so the receiver can find the item through cellObj().
 */
#include "coursescreens/screens/TrainingEvaluateTemplateStarCell.h"

#include "course/data/records/DimensionItemModel.h"
#include "coursescreens/screens/EvaluateTemplateStarCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <algorithm>

TrainingEvaluateTemplateStarCell::TrainingEvaluateTemplateStarCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    m_lblEvaluateItem = new Label(QRectF(15, 0, 120, rowHeight));
    m_lblEvaluateItem->setFont(Font::systemFont(15));
    m_vStar = new VRStarRatingView(QRectF(140, 10, 130, 24));
    m_vStar->setDelegate(this);
    contentView()->addSubview(m_lblEvaluateItem);
    contentView()->addSubview(m_vStar);
    setSelectionStyle(SelectionStyle::None);
}

// Detaches the star view first, so it cannot call back into a cell that is already partly
// destroyed.
TrainingEvaluateTemplateStarCell::~TrainingEvaluateTemplateStarCell()
{
    m_vStar->setDelegate(nullptr);
}

// Null before the first row object and again once that object is deleted, since it is only held
// weakly.
EvaluateTemplateStarCellObj *TrainingEvaluateTemplateStarCell::cellObj() const
{
    return qobject_cast<EvaluateTemplateStarCellObj *>(m_cellObj.data());
}

bool TrainingEvaluateTemplateStarCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<EvaluateTemplateStarCellObj *>(object);
    if (!row)
        return true;
    const DimensionItemModel::Ptr item = row->dimension();
    m_lblEvaluateItem->setText(QStringLiteral("%1:").arg(item ? item->content_name : QString()));
    m_lblEvaluateItem->setAccessibilityLabel(m_lblEvaluateItem->text());
    m_vStar->setAccessibilityLabel(item ? item->content_name : QString());
    const double level = item && item->user_score.isValid() ? item->user_score.toDouble() : 0;
    // The star view takes a share of 1: a level of 4 gives 0.8, a level of 7 is cut to 5 and gives
    // 1, and an item without a score gives 0.
    m_vStar->setRating(float(std::clamp(level, 0.0, 5.0) / 5), false);
    m_cellObj = row;
    return true;
}

// Passes the level on unchanged and does not store it in the item; that is left to the delegate.
void TrainingEvaluateTemplateStarCell::starRatingView(VRStarRatingView *, float starLevel)
{
    m_delegate.tell(&TrainingEvaluateTemplateStarCellDelegate::evaluateTemplateStarCell, this, starLevel);
}
